#pragma once

#include "Platform/Platform.h"

#include <filesystem>
#include <vector>

namespace support {

/// A platform that records what it is asked to open. It is the game's platform for as long as it exists.
class TestPlatform : public Platform
{
public:
    /// Credentials are files in `keyring`, so that they survive a restart.
    TestPlatform(PlatformSettings settings, std::filesystem::path keyring);
    ~TestPlatform() override;

    std::string language = "ko";
    /// Signing in fails while this is empty.
    std::string gameServicesAccount;
    std::string socialNetworkId;
    /// While this is false, asking for the push token gets no answer.
    bool grantsPushToken = true;

    std::vector<std::string> openedLinks;
    /// Link and text.
    std::vector<std::pair<std::string, std::string>> invitations;
    /// The time of each indicator that was started, in milliseconds.
    std::vector<int> loadingTimes;

    void startLoading(int milliseconds) override;
    void stopLoading() override;
    void requestRegistered() override;
    void getMarketView(const std::string& url) override { openedLinks.push_back(url); }
    void sendKakaoLink(const std::string& link, const std::string& text) override;

    std::string getLanguageCode() override { return language; }
    std::string getPushTokenId() override { return "test-push-token"; }
    std::string getOsName() override { return "test"; }
    std::string getOsVersion() override { return "1"; }
    std::string getLocal() override { return language; }
    std::string getMacAdress() override { return "00:00:00:00:00:00"; }

    bool isSignedIn() override { return m_signedIn; }
    void signIn() override;
    void signOut() override { m_signedIn = false; }
    std::string socialId() override { return socialNetworkId; }

    std::string readCredential(const std::string& name) override;
    void storeCredential(const std::string& name, const std::string& secret) override;
    void clearCredential(const std::string& name) override;

private:
    std::filesystem::path m_keyring;
    bool m_signedIn = false;
};

} // namespace support
