/*
 * Builds a window with four short text boxes, joins them into one code and has the server redeem
 * it. The confirm button sends only a code of full length. The reply to it, or a cancel, ends in
 * close(), which hands the rewards to the opener's handler and then hides the dialog. A code of
 * the wrong length, or a reply whose result_id is not SUCCESS, leaves the dialog open for another
 * try.
 */
#include "Dialog/Player/DialogCouponInput.h"

#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/Texts.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Widget/Placing.h"
#include "Widget/TextField.h"

using namespace engine;

bool CDialogCouponInput::init()
{
    if (!initWithColor(DIMMED))
        return false;
    addWindow("sett_coup_win.png");
    // The boxes stand 92 apart, at x = 60, 152, 244 and 336. The array keeps them from left to
    // right, the order in which getStringInput joins them.
    for (std::size_t i = 0; i < PARTS; ++i)
        m_parts[i] = addTextField(m_window, "", PART_LENGTH, {60 + 92 * i, 123}, {83, 29});
    addButton(m_window, CONFIRM_BUTTON, {m_window->width() * 0.25, 36}, {this, &CDialogCouponInput::onOK});
    addButton(m_window, CANCEL_BUTTON, {m_window->width() * 0.75, 36}, {this, &CDialogCouponInput::onCancel});
    return true;
}

std::string CDialogCouponInput::getStringInput() const
{
    std::string code;
    for (const EditBox* part : m_parts)
        code += part->text();
    return code;
}

void CDialogCouponInput::onOK()
{
    // Complete means 4 * 4 = 16. size() counts bytes, so a character that takes several bytes
    // counts more than once.
    if (const std::string code = getStringInput(); code.size() == PARTS * PART_LENGTH)
        reqUseCoupon(code);
    else
        dialogs().ShowOneButtonDialog(mainText("STR_COUPON_NOT_AVAIL"));
}

void CDialogCouponInput::close(const std::vector<user_items>& rewards)
{
    m_onResult(this, rewards);
    hide();
}

void CDialogCouponInput::reqUseCoupon(const std::string& code)
{
    startLoading(2);
    awaitReply(&CDialogCouponInput::onHandleUseCouponResponse);
    commands().sendCommand_ReqUseCoupon(user().getUser_email(), warrior().getNickName(), code);
}

void CDialogCouponInput::onHandleUseCouponResponse(const tarnwick::ResUseCoupon& reply)
{
    // Before the opener hears of it, whose re-sync starts the indicator again.
    stopLoading();
    if (reply.result_id() != tarnwick::SUCCESS)
        return;

    std::vector<user_items> rewards;
    if (reply.result_msg() == tarnwick::REQUEST_SUCCESS) {
        rewards = toRewards(reply.rewarditems());
    } else {
        // A refusal for another reason than a used coupon gets the general text. In both cases the
        // list stays empty and the dialog closes.
        const bool used = reply.result_msg() == tarnwick::ALREADY_USED_COUPON;
        dialogs().ShowOneButtonDialog(mainText(used ? "STR_COUPON_ALREADY_USE" : "STR_COUPON_NOT_AVAIL"));
    }
    close(rewards);
}
