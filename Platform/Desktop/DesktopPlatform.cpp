/*
 * Answers the platform's requests with what a Linux desktop offers: xdg-open for links, the
 * clipboard for invitations, environment variables for the locale and a Keyring for credentials.
 * Signing in contacts no service: it succeeds when the options name an account.
 */
#include "Platform/Desktop/DesktopPlatform.h"

#include "Engine/Log.h"
#include "Engine/View.h"
#include "Platform/LoadingIndicator.h"

#include <Poco/Environment.h>
#include <Poco/Exception.h>
#include <Poco/Process.h>

#include <thread>

// The absolute data folder is the keyring profile, so one relative path used from two working
// directories gives two sets of secrets.
DesktopPlatform::DesktopPlatform(const Options& options)
    : Platform(options.settings), m_gameServicesAccount(options.gameServicesAccount), m_socialId(options.socialId),
      m_keyring(std::filesystem::absolute(options.dataFolder))
{}

bool DesktopPlatform::isSafeLink(const std::string& url)
{
    return url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market://");
}

void DesktopPlatform::startLoading(int milliseconds)
{
    LoadingIndicator::show(milliseconds);
}

void DesktopPlatform::stopLoading()
{
    LoadingIndicator::hide();
}

void DesktopPlatform::getMarketView(const std::string& url)
{
    if (!isSafeLink(url)) {
        engine::logError("not opening a link of an unknown kind");
        return;
    }
    // The process is launched while the closure is built, still on this thread, so a failed launch
    // is caught below.
    try {
        // The opener may stay for as long as the browser does.
        std::thread([opener = Poco::Process::launch("xdg-open", {url})] { opener.wait(); }).detach();
    } catch (const Poco::Exception& error) {
        engine::logError("cannot open ", url, ": ", error.displayText());
    }
}

void DesktopPlatform::sendKakaoLink(const std::string& link, const std::string& text)
{
    engine::setClipboardText(text + '\n' + link);
}

std::string DesktopPlatform::getOsName()
{
    return Poco::Environment::osName();
}

std::string DesktopPlatform::getOsVersion()
{
    return Poco::Environment::osVersion();
}

std::string DesktopPlatform::getLocal()
{
    // The first variable that is not empty wins: with LC_ALL empty and LANG "ko_KR.UTF-8" the
    // result is the latter, and getLanguageCode says "ko".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = Poco::Environment::get(variable, ""); !locale.empty())
            return locale;
    }
    return "C";
}

std::string DesktopPlatform::getMacAdress()
{
    try {
        return Poco::Environment::nodeId();
    } catch (const Poco::Exception&) {
        return {};
    }
}

void DesktopPlatform::signIn()
{
    m_signedIn = !m_gameServicesAccount.empty();
    if (m_signedIn)
        announceSignIn(m_gameServicesAccount, "desktop");
    else
        announceSignInFailure();
}
