#pragma once

#include <optional>
#include <string>

/// What the game remembers of the last login, so that the next start needs no typing. The password is kept in the
/// platform's protected store, everything else among the plain preferences.
namespace savedLogin {

struct Credentials
{
    std::string email;
    std::string password;
};

/// Nothing unless both parts are there.
std::optional<Credentials> credentials();
void remember(const Credentials& login);
void forget();

/// While this holds, the login dialog signs in through the game services by itself.
bool hasGoogleAccount();
/// While this holds, the credentials are not offered in the login dialog's boxes.
bool usesGoogle();
void rememberGoogleAccount();

/// Ends the automatic login of either kind. The e-mail stays.
void logOut();

} // namespace savedLogin
