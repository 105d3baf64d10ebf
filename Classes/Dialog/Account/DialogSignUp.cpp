/*
 * Collects an address and a password typed twice, and asks the server to open the account. The
 * reply leads to one of two notices: success closes the form along with the notice, failure leaves
 * the form open with its input.
 */
#include "Dialog/Account/DialogSignUp.h"

#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Manager/TwUtils.h"
#include "Network/ClientInfo.h"
#include "Network/CommandHandler.h"
#include "Network/proto/UserCommand.pb.h"

#include <Poco/Environment.h>

CDialog* CDialogManager::ShowSignUpDialog()
{
    return show(engine::create<CDialogSignUp>());
}

bool CDialogSignUp::init()
{
    if (!initForm("login_win02.png", {224, 146}))
        return false;
    m_passwordBox = addPasswordBox("Password:", {224, 109});
    m_passwordConfirmBox = addPasswordBox("Confirm Password:", {224, 72});
    return true;
}

void CDialogSignUp::onOK()
{
    // The repeated password is compared only here; `reqSignUp` sends just the one.
    if (check({{CTwUtils::isValidEmail(getEmail()), "STR_NOT_AVAIL_EMAIL"},
               {CTwUtils::isValidPassword(getPassword()), "STR_NOT_AVAIL_PASS"},
               {getPassword() == getPasswordConfirm(), "STR_NOT_PAIR_PASS"}}))
        reqSignUp();
}

void CDialogSignUp::reqSignUp()
{
    // Set before the command goes out, so that the reply finds its handler.
    awaitReply(&CDialogSignUp::onHandleSignUpResponse);
    commands().sendCommand_ReqSignUp(getEmail(), getPassword(), CLIENT_OS_TYPE, Poco::Environment::osVersion(),
                                     Poco::Environment::osArchitecture(), tarnwick::GOOGLE, CLIENT_VERSION);
}

void CDialogSignUp::onHandleSignUpResponse(const tarnwick::ResSignUp& reply)
{
    // A reply without a verdict counts as a failure, since an unset field would read as its
    // default value.
    if (reply.has_signup_result() && reply.signup_result() == tarnwick::ResSignUp::SIGNUP_SUCCESS)
        onPopUpSignUpSuccess();
    else
        onPopUpSignUpFail();
}

void CDialogSignUp::onPopUpSignUpSuccess()
{
    // `hide` runs when the notice exits, so the player gets to read it before the form goes.
    showMessage(mainText("STR_SIGNUP_SUCCESS"), {this, &CDialogSignUp::hide});
}

void CDialogSignUp::onPopUpSignUpFail()
{
    showMessage(mainText("STR_ALREADY_SIGN_UP"));
}
