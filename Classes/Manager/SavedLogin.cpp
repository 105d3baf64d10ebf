/*
 * Splits the saved login between two stores: the e-mail and the Google flags go to the key-value
 * store, the password to the platform. credentials() joins the halves again, while logOut() drops
 * the flags and the password.
 */
#include "Manager/SavedLogin.h"

#include "Engine/KeyValueStore.h"
#include "Engine/Log.h"
#include "Platform/Platform.h"

using engine::keyValues;

namespace savedLogin {
namespace {

constexpr const char* EMAIL = "setEmail";
constexpr const char* PASSWORD = "setPassword";
constexpr const char* GOOGLE_SIGNED_UP = "GPGSignUp";
constexpr const char* GOOGLE_LOGIN = "GPGLogin";

// The two flags are written together here, so signing up and logging out move both.
void setGoogleFlags(bool value)
{
    keyValues().setBool(GOOGLE_SIGNED_UP, value);
    keyValues().setBool(GOOGLE_LOGIN, value);
}

} // namespace

std::optional<Credentials> credentials()
{
    Credentials login{keyValues().getString(EMAIL), platform().readCredential(PASSWORD)};
    // One half is no use for a login, so an e-mail that outlived logOut() yields nothing.
    if (login.email.empty() || login.password.empty())
        return std::nullopt;
    return login;
}

void remember(const Credentials& login)
{
    keyValues().setString(EMAIL, login.email);
    platform().storeCredential(PASSWORD, login.password);
}

void forget()
{
    keyValues().setString(EMAIL, "");
    platform().clearCredential(PASSWORD);
}

bool hasGoogleAccount()
{
    return keyValues().getBool(GOOGLE_SIGNED_UP);
}

bool usesGoogle()
{
    return keyValues().getBool(GOOGLE_LOGIN);
}

void rememberGoogleAccount()
{
    setGoogleFlags(true);
}

void logOut()
{
    setGoogleFlags(false);
    // Asked once, so that the log line and the sign-out agree.
    const bool signedIn = platform().isSignedIn();
    engine::logDebug(signedIn ? "Signing out of the game services" : "Not signed in to the game services");
    if (signedIn)
        platform().signOut();
    platform().clearCredential(PASSWORD);
}

} // namespace savedLogin
