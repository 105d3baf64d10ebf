/*
 * Checks the typed passwords, asks the server for the change and reports the outcome. The popup's
 * exit callback decides what becomes of the form: after a success it closes, after a refusal it
 * stays for another try.
 */
#include "Dialog/Account/DialogPasswordChange.h"

#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/Texts.h"
#include "Manager/TwUtils.h"
#include "Network/CommandHandler.h"
#include "Network/proto/UserCommand.pb.h"

CDialog* CDialogManager::ShowPasswordChangeDialog()
{
    return show(engine::create<CDialogPasswordChange>());
}

bool CDialogPasswordChange::init()
{
    // The getters read the boxes made below, so they may be used only after `init` has succeeded.
    if (!initForm("login_win04.png", {241, 166}))
        return false;
    m_passwordBox = addPasswordBox("Password:", {241, 137});
    m_newPasswordBox = addPasswordBox("New Password:", {241, 106});
    m_newPasswordConfirmBox = addPasswordBox("Confirm New Password:", {241, 78});
    return true;
}

void CDialogPasswordChange::onOK()
{
    // The last test compares the new password with the old one: the same text typed into all three
    // boxes passes the pair test and fails here.
    if (check({{CTwUtils::isValidEmail(getEmail()), "STR_NOT_AVAIL_EMAIL"},
               {CTwUtils::isValidPassword(getPassword()), "STR_NOT_AVAIL_PASS1"},
               {CTwUtils::isValidPassword(getNewPassword()), "STR_NOT_AVAIL_PASS1"},
               {getNewPassword() == getNewPasswordConfirm(), "STR_NOT_PAIR_PASS"},
               {getNewPassword() != getPassword(), "STR_CHANGE_PASS"}}))
        reqChangePassword(getEmail(), getNewPassword(), getPassword());
}

// The new password comes before the old one. Both are plain strings, so the compiler would not
// notice a swap.
void CDialogPasswordChange::reqChangePassword(const std::string& email, const std::string& newPassword,
                                              const std::string& oldPassword)
{
    startLoading(2);
    awaitReply(&CDialogPasswordChange::onHandleChangePasswordResponse);
    commands().sendCommand_ReqChangePassword(email, newPassword, oldPassword);
}

void CDialogPasswordChange::onHandleChangePasswordResponse(const tarnwick::ResChangePassword& reply)
{
    if (reply.result_id() == tarnwick::SUCCESS) {
        dialogs().ShowOneButtonDialog(mainText("STR_SUCCESS_CHANGE_PASS"),
                                      {this, &CDialogPasswordChange::onPasswordChangeDone});
    } else {
        dialogs().ShowOneButtonDialog(mainText("STR_CONFIRM_EMAIL_OR_PASS"),
                                      {this, &CDialogPasswordChange::onPasswordChangeFailDone});
    }
    // Reached on both outcomes, so the indicator never outlasts the reply.
    stopLoading();
}
