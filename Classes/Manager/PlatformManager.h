#pragma once

#include "Platform/Platform.h"

#include <string>

/// The game's side of the platform: it passes requests on, and announces the answers. UI thread only.
class CPlatformManager : private PlatformListener
{
public:
    /// Both are posted without a payload: ask getRegisteredToken(), or CUser for the sign-in.
    static constexpr const char* TOKEN_NOTIFICATION = "onResGetDeviceToken";
    static constexpr const char* SIGN_IN_NOTIFICATION = "onResGooglePlaySignIn";

    /// From its first use on, the manager is the platform's listener.
    static CPlatformManager* getInstance();
    /// Destroys the manager; the next getInstance makes a new one.
    void release();
    ~CPlatformManager() override;

    /// A flag and no counter: further starts do nothing until the first stop, even once the indicator's time is up.
    /// With 0 seconds it stays until it is stopped.
    void startLoading(float seconds);
    void stopLoading();
    bool isLoading() const { return m_loading; }
    /// While it is not allowed, starting does nothing.
    void setLoadingAllowed(bool allowed) { m_loadingAllowed = allowed; }

    void requestRegistered() { platform().requestRegistered(); }
    void onRegisteredOk(const std::string& token) { m_registeredToken = token; }
    std::string getRegisteredToken() const { return m_registeredToken; }

    void getMarketView(const std::string& url) { platform().getMarketView(url); }
    void sendKakaoLink(const std::string& link, const std::string& text) { platform().sendKakaoLink(link, text); }

    std::string getLanguageCode() const { return platform().getLanguageCode(); }
    std::string getPushTokenId() const { return platform().getPushTokenId(); }
    std::string getOsName() const { return platform().getOsName(); }
    std::string getOsVersion() const { return platform().getOsVersion(); }
    std::string getLocal() const { return platform().getLocal(); }
    std::string getMacAdress() const { return platform().getMacAdress(); }
    bool getBackKey() const { return platform().getBackKey(); }
    int getPlatform() const { return 0; }

    /// The folder for downloaded pictures, ending in "/".
    std::string getHttpDownloadPath() const;

    /// The address of one of the game's files on the web host.
    std::string gameResourceUrl(const std::string& fileName) const;

private:
    CPlatformManager();

    void onPushTokenReceived(const std::string& token) override;
    void onSignInSucceeded(const std::string& email, const std::string& token) override;
    void onSignInFailed() override;

    bool m_loading = false;
    bool m_loadingAllowed = true;
    std::string m_registeredToken;
};

inline CPlatformManager& platformManager()
{
    return *CPlatformManager::getInstance();
}

// The two calls around nearly every request.

inline void startLoading(float seconds)
{
    platformManager().startLoading(seconds);
}

inline void stopLoading()
{
    platformManager().stopLoading();
}
