/*
 * Picks the reward in the constructor, draws it in init and, when a run is over, sends it off on
 * confirmation. The opener calls setStep after init, because that writes to the label and stores
 * the step number that the report carries. A single step, won or lost, is answered at once, while
 * a finished run is answered from the handler of the server's reply.
 */
#include "Dialog/Fight/DialogInfiFightResult.h"

#include "Data/ItemFactory.h"
#include "Dialog/Fight/RunReports.h"
#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/proto/DataCommand.pb.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

namespace {

user_items rewardThatCounts(const std::vector<user_items>& rewards, InfiResult kind)
{
    // With three rewards, Retreated takes index 3 - 2 = 1 and Cleared takes index 3 - 1 = 2.
    const std::size_t fromEnd = kind == InfiResult::Retreated ? 2 : 1;
    // The size check also keeps the unsigned subtraction below from wrapping. Retreating with one
    // reward gives 1 < 2, so nothing counts.
    if (kind == InfiResult::StepLost || rewards.size() < fromEnd)
        return {};
    return rewards[rewards.size() - fromEnd];
}

} // namespace

CDialog* CDialogManager::ShowDialogInfiFightResult(int step, const std::vector<user_items>& rewards,
                                                   ResultCallback onResult, InfiResult kind)
{
    return show(CDialogInfiFightResult::create(rewards, kind), [&](auto& dialog) {
        dialog.setPopupResultHandler(onResult);
        dialog.setStep(step);
    });
}

CDialogInfiFightResult::CDialogInfiFightResult(const std::vector<user_items>& rewards, InfiResult kind)
    : m_kind(kind), m_reward(rewardThatCounts(rewards, kind))
{}

bool CDialogInfiFightResult::init()
{
    if (!initPopup())
        return false;
    m_messageLabel = addLabel(m_window, "", popupMessageStyle(), {m_window->width() / 2, m_window->height() - 50});
    // If the catalogue does not know the item, only the picture is left out; the reward is still
    // reported.
    if (item_info reward; m_reward.item_id != ITEM_NONE && itemFactory().getItem(m_reward.item_id, reward))
        addCountLabel(addSprite(m_window, reward.image, m_window->center()), std::to_string(m_reward.count));
    addYesButton();
    return true;
}

void CDialogInfiFightResult::setStep(int step)
{
    m_infiStep = step;
    const std::string place = m_kind == InfiResult::StepWon ? fightText("STR_INFI") + ' ' : "";
    const std::string outcome = fightText(m_kind == InfiResult::StepLost ? "STR_DEFEAT_INFI" : "STR_CLEAR_INFI");
    m_messageLabel->setText(place + std::to_string(step) + outcome);
}

void CDialogInfiFightResult::onYes()
{
    if (m_kind == InfiResult::StepWon || m_kind == InfiResult::StepLost)
        answer(POPUP_CONFIRM);
    else if (!m_requestPending)
        reqInfiDungeonExploreDone();
}

void CDialogInfiFightResult::reqInfiDungeonExploreDone()
{
    // Until the reply clears this, onYes ignores further presses, so the gold is not added and the
    // run not sent a second time.
    m_requestPending = true;
    awaitReply(&CDialogInfiFightResult::onHandleInfiDungeonExploreDoneResponse);
    // Gold is added to the character here and sent as the last argument. Everything else goes by
    // id and count, and a run without a reward is still reported that way.
    if (m_reward.item_id == ITEM_GOLD) {
        warrior().setMoney(warrior().getMoney() + m_reward.count);
        sendInfiniteRun(m_infiStep, ITEM_NONE, 0, m_reward.count);
    } else {
        sendInfiniteRun(m_infiStep, m_reward.item_id, m_reward.count, 0);
    }
}

void CDialogInfiFightResult::onHandleInfiDungeonExploreDoneResponse(const tarnwick::ResInfiDungeonExploreDone&)
{
    m_requestPending = false;
    answer(POPUP_CONFIRM);
}
