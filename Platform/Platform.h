#pragma once

#include <string>

/// Where the game finds its peers.
struct PlatformSettings
{
    std::string serverHost = "127.0.0.1";
    int serverPort = 21000;
    /// "host" or "host:port", as are the hosts below.
    std::string webHost = "127.0.0.1:21080";
    /// The social network's graph service, which has the friends' pictures.
    std::string graphHost;
    /// The 16 bytes with which frames are enciphered.
    std::string cipherKey;
};

/// What the platform tells the game. Always called on the UI thread, in a later frame than the request.
class PlatformListener
{
public:
    virtual ~PlatformListener() = default;
    virtual void onPushTokenReceived(const std::string& token) = 0;
    virtual void onSignInSucceeded(const std::string& email, const std::string& token) = 0;
    virtual void onSignInFailed() = 0;
};

/// Everything that a phone supplies beside the engine.
class Platform
{
public:
    explicit Platform(PlatformSettings settings) : m_settings(std::move(settings)) {}
    virtual ~Platform() = default;

    const PlatformSettings& settings() const { return m_settings; }

    /// The indicator takes all touches until it is stopped or, if `milliseconds` is above 0, its time is up.
    virtual void startLoading(int milliseconds) = 0;
    virtual void stopLoading() = 0;

    /// Answered through `onPushTokenReceived`.
    virtual void requestRegistered() = 0;

    /// Opens a store page or a web page.
    virtual void getMarketView(const std::string& url) = 0;
    virtual void sendKakaoLink(const std::string& link, const std::string& text) = 0;

    /// Such as "ko" or "en".
    virtual std::string getLanguageCode() = 0;
    virtual std::string getPushTokenId() = 0;
    virtual std::string getOsName() = 0;
    virtual std::string getOsVersion() = 0;
    virtual std::string getLocal() = 0;
    virtual std::string getMacAdress() = 0;
    virtual bool getBackKey() { return true; }

    /// The game services. `signIn` is answered through `onSignInSucceeded` or `onSignInFailed`.
    virtual bool isSignedIn() = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;

    /// The player's id on the social network, or the empty text.
    virtual std::string socialId() = 0;

    /// The protected store. A credential that is not there reads as the empty text.
    virtual std::string readCredential(const std::string& name) = 0;
    virtual void storeCredential(const std::string& name, const std::string& secret) = 0;
    virtual void clearCredential(const std::string& name) = 0;

    /// Not owned.
    static void setListener(PlatformListener* listener);

    /// Hand an answer to the listener. Safe on any thread.
    static void announcePushToken(std::string token);
    static void announceSignIn(std::string email, std::string token);
    static void announceSignInFailure();

private:
    PlatformSettings m_settings;
};

/// The program sets its platform before it launches the game, and keeps it alive until the game has ended.
void setPlatform(Platform* platform);
Platform& platform();
