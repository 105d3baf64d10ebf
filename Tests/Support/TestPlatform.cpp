/*
 * Takes the platform's place in tests. The constructor registers the object and the destructor
 * leaves no platform registered, so lifetimes should not overlap. Requests are recorded in public
 * lists, and the answers to sign-in and push token requests follow public fields that a test sets
 * beforehand.
 */
#include "Tests/Support/TestPlatform.h"

#include "Engine/Files.h"
#include "Platform/LoadingIndicator.h"
#include "Tests/Support/TempFolder.h"

namespace support {

TestPlatform::TestPlatform(PlatformSettings settings, std::filesystem::path keyring)
    : Platform(std::move(settings)), m_keyring(std::move(keyring))
{
    setPlatform(this);
}

TestPlatform::~TestPlatform()
{
    setPlatform(nullptr);
}

void TestPlatform::startLoading(int milliseconds)
{
    loadingTimes.push_back(milliseconds);
    LoadingIndicator::show(milliseconds);
}

void TestPlatform::stopLoading()
{
    LoadingIndicator::hide();
}

void TestPlatform::requestRegistered()
{
    // The answer comes within the call itself, not in a later frame.
    if (grantsPushToken)
        announcePushToken(getPushTokenId());
}

void TestPlatform::sendKakaoLink(const std::string& link, const std::string& text)
{
    invitations.emplace_back(link, text);
}

void TestPlatform::signIn()
{
    // Set before the announcement, so a listener that asks isSignedIn gets the new state.
    m_signedIn = !gameServicesAccount.empty();
    if (m_signedIn)
        announceSignIn(gameServicesAccount, "test-sign-in-token");
    else
        announceSignInFailure();
}

std::string TestPlatform::readCredential(const std::string& name)
{
    // A credential that was never stored reads as an empty string.
    return readFile(m_keyring / name);
}

void TestPlatform::storeCredential(const std::string& name, const std::string& secret)
{
    std::filesystem::create_directories(m_keyring);
    engine::writeFileAtomically(m_keyring / name, secret);
}

void TestPlatform::clearCredential(const std::string& name)
{
    // Removing a file that does not exist is no error.
    std::filesystem::remove(m_keyring / name);
}

} // namespace support
