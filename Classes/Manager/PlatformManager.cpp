/*
 * Stands between the game and the platform layer: it registers itself as the platform's listener,
 * stores what arrives and posts a notification. The single instance is made on demand and can be
 * destroyed and made again, which also moves the listener registration.
 */
#include "Manager/PlatformManager.h"

#include "Engine/Files.h"
#include "Engine/Notifications.h"
#include "Model/User.h"

namespace {

std::unique_ptr<CPlatformManager>& instance()
{
    // The slot itself is never freed, so no static destructor takes the manager down at exit; only
    // release() does.
    static auto& slot = *new std::unique_ptr<CPlatformManager>;
    return slot;
}

} // namespace

CPlatformManager* CPlatformManager::getInstance()
{
    if (!instance())
        instance() = std::unique_ptr<CPlatformManager>(new CPlatformManager);
    return instance().get();
}

void CPlatformManager::release()
{
    // This destroys the very object that the call runs on, so nothing may touch a member
    // afterwards, and earlier references dangle.
    instance().reset();
}

CPlatformManager::CPlatformManager()
{
    Platform::setListener(this);
}

CPlatformManager::~CPlatformManager()
{
    Platform::setListener(nullptr);
}

void CPlatformManager::startLoading(float seconds)
{
    // While loading is not allowed, the flag stays untouched, so a later stop does not reach the
    // platform either. The platform takes milliseconds: 1.5 seconds become 1500.
    if (m_loadingAllowed && !std::exchange(m_loading, true))
        platform().startLoading(static_cast<int>(seconds * 1000));
}

void CPlatformManager::stopLoading()
{
    if (std::exchange(m_loading, false))
        platform().stopLoading();
}

std::string CPlatformManager::getHttpDownloadPath() const
{
    const std::string folder = engine::files().writablePath();
    return folder.empty() ? "/sdcard/" : folder + "/";
}

std::string CPlatformManager::gameResourceUrl(const std::string& fileName) const
{
    return "http://" + platform().settings().webHost + "/game_resources/" + fileName;
}

void CPlatformManager::onPushTokenReceived(const std::string& token)
{
    // Stored before the post, because observers get no payload and come back to ask for the token.
    onRegisteredOk(token);
    engine::notifications().post(TOKEN_NOTIFICATION);
}

void CPlatformManager::onSignInSucceeded(const std::string& email, const std::string& token)
{
    user().setResGPGSignIn(1, email, token);
    engine::notifications().post(SIGN_IN_NOTIFICATION);
}

void CPlatformManager::onSignInFailed()
{
    // Failure posts the same notification as success, so observers can tell them apart only by
    // this result.
    user().setResGPGSignIn(0, "", "");
    engine::notifications().post(SIGN_IN_NOTIFICATION);
}
