#pragma once

#include "Platform/Desktop/Keyring.h"
#include "Platform/Desktop/Options.h"

/// A Linux desktop in the role of the phone.
class DesktopPlatform : public Platform
{
public:
    explicit DesktopPlatform(const Options& options);

    /// Links come from the server, so only http, https and market ones are handed to the desktop.
    static bool isSafeLink(const std::string& url);

    void startLoading(int milliseconds) override;
    void stopLoading() override;
    void requestRegistered() override { announcePushToken(getPushTokenId()); }
    void getMarketView(const std::string& url) override;

    /// Puts the invitation on the clipboard.
    void sendKakaoLink(const std::string& link, const std::string& text) override;

    std::string getLanguageCode() override { return getLocal().starts_with("ko") ? "ko" : "en"; }
    std::string getPushTokenId() override { return "desktop"; }
    std::string getOsName() override;
    std::string getOsVersion() override;
    std::string getLocal() override;
    std::string getMacAdress() override;

    bool isSignedIn() override { return m_signedIn; }
    void signIn() override;
    void signOut() override { m_signedIn = false; }
    std::string socialId() override { return m_socialId; }

    std::string readCredential(const std::string& name) override { return m_keyring.read(name); }
    void storeCredential(const std::string& name, const std::string& secret) override { m_keyring.store(name, secret); }
    void clearCredential(const std::string& name) override { m_keyring.clear(name); }

private:
    std::string m_gameServicesAccount;
    std::string m_socialId;
    Keyring m_keyring;
    bool m_signedIn = false;
};
