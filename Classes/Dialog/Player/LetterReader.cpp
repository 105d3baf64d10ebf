/*
 * Shows a letter and its rewards, and reports reading and taking to the server. Opening sends the
 * read mark if anything is still unconfirmed. Take sends the reward confirmation, and a success
 * starts a re-sync whose end closes the reader. The result is set when a button is pressed and
 * handed to the opener in close.
 */
#include "Dialog/Player/LetterReader.h"

#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/ColosseumCommand.pb.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

bool LetterReader::initReader(const std::string& window, Rect textBox)
{
    if (!initWithColor(DIMMED))
        return false;
    addWindow(window);
    addRewards();
    addContent(textBox);
    addButton(m_window, TAKE_BUTTON, {128, 37}, {this, &LetterReader::onTake});
    addButton(m_window, {"bt_clos.png", "bt_clos1.png"}, {268, 37}, {this, &LetterReader::onNo});

    // The arguments 1 and 0 confirm the reading but not the reward, which onTake confirms with 1
    // and 1.
    if (m_letter.receiver_confirm == 0 || m_letter.reward_receiver_confirm == 0)
        reqColosseumLetterConfirm(m_letter.uid, 1, 0);
    return true;
}

void LetterReader::addRewards()
{
    // The counter lives through the whole loop and puts the icons at x = 62, 132, 202 and so on.
    for (int place = 0; const reward_info& reward : m_letter.reward) {
        Sprite* icon = addThumbnail(m_window, reward.item_id);
        icon->setPosition({62 + 70 * place++, 98});
        addCountLabel(icon, std::to_string(reward.count));
    }
}

void LetterReader::addContent(Rect box)
{
    TextStyle style = popupMessageStyle();
    style.box = box.size;
    style.align = Align::Left;
    style.valign = VAlign::Top;
    addLabel(m_window, m_letter.content, style, box.center(), 1);
}

void LetterReader::onTake()
{
    setPopupResult(POPUP_CONFIRM);
    // The letter is a constant copy, so these flags are those from the opening. An unread letter
    // without rewards therefore still sends a request here.
    const bool wasRead = m_letter.receiver_confirm == 1;
    if (wasRead && m_letter.reward_receiver_confirm == 1) {
        showMessage(mainText("STR_ALREADY_TAKE"));
    } else if (wasRead && m_letter.reward.empty()) {
        close();
    } else {
        m_takePending = true;
        reqColosseumLetterConfirm(m_letter.uid, 1, 1);
    }
}

void LetterReader::onNo()
{
    setPopupResult(POPUP_CANCEL);
    close();
}

void LetterReader::close()
{
    // The opener is told before the reader hides, and gets the reader itself along with the
    // result.
    m_onResult(this, m_popupResult);
    hide();
}

void LetterReader::reqColosseumLetterConfirm(int uid, int letterConfirm, int rewardConfirm)
{
    startLoading(2);
    awaitReply(&LetterReader::onHandleColosseumLetterConfirmResponse);
    commands().sendCommand_getReqColosseumLetterConfirm(uid, letterConfirm, rewardConfirm, user().getUser_email(),
                                                        warrior().getNickName(), m_type);
}

void LetterReader::onHandleColosseumLetterConfirmResponse(const tarnwick::ResColosseumLetterConfirm& reply)
{
    stopLoading();
    // The reply to the read mark sent on opening also arrives here, and must not close the letter.
    if (!m_takePending)
        return;
    // After a success the reader stays open until the re-sync is done. A refusal closes it at
    // once, still with the confirm set in onTake.
    if (reply.result_id() == tarnwick::SUCCESS)
        updateSyncServerData(false);
    else
        close();
}

void LetterReader::onEventCharacterUpdateDone()
{
    // The bag's own update comes first, as close hides the reader.
    CDialogInventory::onEventCharacterUpdateDone();
    close();
}
