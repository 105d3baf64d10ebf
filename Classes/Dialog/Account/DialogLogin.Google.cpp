/*
 * Takes a player in through Google. The button asks for the terms of service unless consent is
 * already stored, then signs in to the game services. The outcome arrives as a notification: a
 * device with a remembered Google account logs in at once, any other signs up first. Both ways end
 * in `reqLogin`, which the e-mail login shares, so what follows the login is common to both.
 */
#include "Dialog/Account/DialogLogin.h"

#include "Engine/KeyValueStore.h"
#include "Engine/Log.h"
#include "Engine/Notifications.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/SavedLogin.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/ClientInfo.h"
#include "Network/CommandHandler.h"
#include "Network/proto/UserCommand.pb.h"

#include <Poco/Environment.h>

using namespace engine;
using tarnwick::ResSignUpGoogle;

namespace {

constexpr const char* AGREED_TO_TERMS = "AgreedToTheTermsOfService";

/// How the server knows a Google player. The address doubles as the password, so it must stay out of the log.
savedLogin::Credentials googleAccount()
{
    return {.email = user().getGPGEmail() + "#velmorant", .password = user().getGPGEmail()};
}

} // namespace

void CDialogLogin::onTryGoogleSignIn()
{
    if (keyValues().getBool(AGREED_TO_TERMS))
        reqGooglePlusSignIn();
    else
        dialogs().ShowAgreementDialog({this, &CDialogLogin::onAgreementDoneGoogle});
}

void CDialogLogin::onAgreementDoneGoogle()
{
    // Stored before the sign-in, so that one that fails does not bring the terms up again.
    keyValues().setBool(AGREED_TO_TERMS, true);
    reqGooglePlusSignIn();
}

void CDialogLogin::reqGooglePlusSignIn()
{
    if (platform().isSignedIn())
        logDebug("Already signed in to the game services");
    else
        signInWithGoogle();
}

void CDialogLogin::signInWithGoogle()
{
    // Observed before the call, so that an outcome posted from within it is not missed.
    notifications().observe(this, CPlatformManager::SIGN_IN_NOTIFICATION, &CDialogLogin::onResGooglePlaySignIn);
    platform().signIn();
}

void CDialogLogin::onResGooglePlaySignIn()
{
    notifications().remove(this, CPlatformManager::SIGN_IN_NOTIFICATION);
    logDebug("Google sign-in succeeded: ", user().isGPGSignInSuccess());

    // `onEnter` has the loading indicator up when it signs in by itself, so a failure must take it
    // down.
    if (!user().isGPGSignInSuccess())
        stopLoading();
    else if (savedLogin::hasGoogleAccount())
        reqLoginGPG();
    else
        reqSignUpGoogle();
}

void CDialogLogin::reqSignUpGoogle()
{
    const auto [email, password] = googleAccount();
    awaitReply(&CDialogLogin::onHandleSignUpGoogleResponse);
    commands().sendCommand_ReqSignUpGoogle(email, password, CLIENT_OS_TYPE, Poco::Environment::osVersion(),
                                           Poco::Environment::osArchitecture(), tarnwick::GOOGLE, CLIENT_VERSION,
                                           user().getGPGEmail(), user().getGPGAuthToken());
}

void CDialogLogin::onHandleSignUpGoogleResponse(const ResSignUpGoogle& reply)
{
    stopLoading();
    const auto verdict = reply.has_signup_result() ? reply.signup_result() : ResSignUpGoogle::SIGNUP_FAIL;
    logDebug("Google sign-up: result ", reply.result_id(), ", verdict ", verdict);

    // An account that exists already will do as well: the device may have lost its mark, and the
    // login that follows uses the same credentials.
    if (verdict == ResSignUpGoogle::SIGNUP_SUCCESS || verdict == ResSignUpGoogle::SIGNUP_ALREADY_EXIST) {
        savedLogin::rememberGoogleAccount();
        reqLoginGPG();
    } else {
        showMessage(mainText("STR_ALREADY_SIGN_UP"));
    }
}

void CDialogLogin::reqLoginGPG()
{
    // Must be the same pair that `reqSignUpGoogle` registered.
    const auto [email, password] = googleAccount();
    reqLogin(email, password);
}
