/*
 * Builds the login form and carries out the login by e-mail. `onLogin` checks the input,
 * `reqVersionChk` asks whether this client may still be used, and `reqLogin` sends the
 * credentials; the Google login joins at that last step. `onEnter` starts either way by itself
 * when `savedLogin` holds what it needs. After a success the user's data is stored, and the chain
 * goes on with the invited friends or straight with the news.
 */
#include "Dialog/Account/DialogLogin.h"

#include "Dialog/Account/DialogLoginSocial.h"
#include "Engine/Director.h"
#include "Engine/KeyValueStore.h"
#include "Engine/Log.h"
#include "Manager/AudioManager.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/SavedLogin.h"
#include "Manager/Texts.h"
#include "Manager/TwUtils.h"
#include "Model/User.h"
#include "Network/Base64.h"
#include "Network/ClientInfo.h"
#include "Network/CommandHandler.h"
#include "Network/proto/DataCommand.pb.h"
#include "Network/proto/UserCommand.pb.h"

#include <Poco/Environment.h>

using tarnwick::ResLogin;

namespace {

// The default also serves a reply without a verdict: that reads as `SUCCESS`, which has no case of
// its own.
const char* refusalKey(ResLogin::RESULT_LOGIN verdict)
{
    switch (verdict) {
    case ResLogin::WRONG_PASSWORD: return "STR_NOT_AVAIL_PASS";
    case ResLogin::NOT_FOUND_EMAIL: return "STR_NOT_SEARCH_EMAIL";
    case ResLogin::BLOCK_USER: return "STR_STOP_ACC";
    default: return "STR_MISS_EMAIL_OR_PASS";
    }
}

} // namespace

CDialog* CDialogManager::ShowLoginDialog()
{
    return show(engine::create<CDialogLogin>(), [](auto& dialog) {
        // `reqLogin` remembers the credentials of a Google login too, and those do not belong in
        // the boxes.
        if (const auto saved = savedLogin::credentials(); saved && !savedLogin::usesGoogle()) {
            dialog.setDefaultEmail(saved->email);
            dialog.setDefaultPassword(saved->password);
        }
    });
}

bool CDialogLogin::init()
{
    if (!CDialog::init())
        return false;
    // The buttons below are placed on `m_window`, so the window is added before them.
    addWindow("login_win01.png", {0, 30});
    addEmailBox({167, 129});
    m_passwordBox = addPasswordBox("Password:", {167, 74});
    addButton(m_window, {"login_bt_05.png", "login_bt_06.png"}, {343, 109}, {this, &CDialogLogin::onLogin});
    addButton(m_window, {"bt_sign.png", "bt_sign1.png"}, {74, 30}, {this, &CDialogLogin::onSignUp});
    addButton(m_window, {"bt_passf.png", "bt_passf1.png"}, {198, 30}, {this, &CDialogLogin::onPasswordFind});
    addButton(m_window, {"bt_passc.png", "bt_passc1.png"}, {324, 30}, {this, &CDialogLogin::onPasswordChange});
    addButton(m_window, GOOGLE_BUTTON, {198, -40}, {this, &CDialogLogin::onTryGoogleSignIn});
    return true;
}

void CDialogLogin::onEnter()
{
    engine::logDebug("Signed up through Google: ", savedLogin::hasGoogleAccount());
    // Looked at first, because a Google login leaves saved credentials as well and would otherwise
    // be taken for one by e-mail.
    if (savedLogin::hasGoogleAccount()) {
        startLoading(0);
        m_emailBox->setMasked(true);
        signInWithGoogle();
    } else if (const auto saved = savedLogin::credentials()) {
        // The boxes must be filled before `onLogin`, which reads them and runs the same checks as
        // a click.
        setDefaultEmail(saved->email);
        setDefaultPassword(saved->password);
        onLogin();
    }
}

void CDialogLogin::onLogin()
{
    sounds().playButtonEffect();
    const bool looksUsable = CTwUtils::isValidEmail(getEmail()) && CTwUtils::isValidPassword(getPassword());
    if (check({{looksUsable, "STR_MISS_EMAIL_OR_PASS"}}))
        reqVersionChk();
}

// Runs ahead of the login, so an outdated client sends the address but not the password.
void CDialogLogin::reqVersionChk()
{
    startLoading(0);
    awaitReply(&CDialogLogin::onHandleVersionChkResponse);
    commands().sendCommand_ReqVersionChk(getEmail(), tarnwick::GOOGLE, CLIENT_VERSION);
}

void CDialogLogin::onHandleVersionChkResponse(const tarnwick::ResVersionChk& reply)
{
    stopLoading();
    if (reply.result_id() != tarnwick::SUCCESS)
        return;
    // `result_id` tells whether the check itself worked, `result_msg` whether this version will
    // do.
    if (reply.result_msg() == tarnwick::REQUEST_SUCCESS) {
        reqLogin(getEmail(), getPassword());
    } else {
        // Kept in a member, since the player answers after the reply is gone.
        m_marketUrl = wire::fromBase64OrSame(reply.url());
        dialogs().ShowYesNoDialog(mainText("STR_NEW_VERSION"), {this, &CDialogLogin::onVersionErrorDone});
    }
}

// There is no way past an outdated version: the player goes to the market or the game ends.
void CDialogLogin::onVersionErrorDone(enumPopupResult answer)
{
    if (answer == POPUP_CONFIRM)
        platformManager().getMarketView(m_marketUrl);
    else
        engine::director().end();
}

void CDialogLogin::reqLogin(const std::string& email, const std::string& password)
{
    startLoading(0);
    awaitReply(&CDialogLogin::onHandleLoginResponse);
    // `tarnwick::GOOGLE` goes along with e-mail logins too, so it does not tell the two ways
    // apart.
    commands().sendCommand_ReqLogin(email, password, CLIENT_OS_TYPE, Poco::Environment::osVersion(),
                                    Poco::Environment::osArchitecture(), tarnwick::GOOGLE, CLIENT_VERSION,
                                    user().getTokenID());
    // Ahead of the verdict on purpose; a refusal forgets it again.
    savedLogin::remember({email, password});
}

void CDialogLogin::onHandleLoginResponse(const ResLogin& reply)
{
    stopLoading();
    // A verdict that is left out would read as its first value, which is success.
    if (!reply.has_result_login() || reply.result_login() != ResLogin::SUCCESS) {
        // Undoes what `reqLogin` remembered. Otherwise the next `onEnter` would send the refused
        // credentials again.
        savedLogin::forget();
        showMessage(mainText(refusalKey(reply.result_login())));
        return;
    }

    // The request for the invited friends reads the address from here, so it is set before the
    // chain goes on.
    user().setUser_email(reply.email());
    user().setCash(static_cast<int>(reply.cash()));
    user().setInning(reply.inning());
    user().setLimit_date(reply.limit_date());

    // The store keeps the social id under the account's address, so each account on the device has
    // its own.
    const std::string socialId = engine::keyValues().getString(reply.email());
    // Both branches reach the news: the handler for the invited friends calls `reqNews` itself.
    if (socialId.empty())
        reqNews();
    else
        reqFacebookInvitedFriendsList(socialId);
}

void CDialogLogin::onSignUp()
{
    // Asked at each sign-up, without a look at the consent that the Google login stores.
    dialogs().ShowAgreementDialog({this, &CDialogLogin::onAgreementDone});
}

void CDialogLogin::onAgreementDone()
{
    dialogs().ShowSignUpDialog();
}

void CDialogLogin::onPasswordFind()
{
    dialogs().ShowPasswordFindDialog();
}

void CDialogLogin::onPasswordChange()
{
    dialogs().ShowPasswordChangeDialog();
}
