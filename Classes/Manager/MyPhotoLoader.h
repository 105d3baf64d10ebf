#pragma once

#include "Engine/Http.h"
#include "Engine/Notifications.h"
#include "Engine/Texture.h"

#include <set>

inline constexpr const char* MyPhotoLoaderLoadedNotification = "MyPhotoLoaderLoadedNotification";

/// A friend's picture has been stored.
class MyPhotoLoaderEvent : public engine::CustomEvent
{
public:
    explicit MyPhotoLoaderEvent(std::string id) : CustomEvent(MyPhotoLoaderLoadedNotification), m_id(std::move(id)) {}
    const std::string& getId() const { return m_id; }

private:
    std::string m_id;
};

/// The profile pictures of social-network friends, one file each. An id that could lead out of their folder has no
/// picture and is never asked for. UI thread only.
class MyPhotoLoader : public engine::Object
{
public:
    using ReplyHandler = std::function<void(const engine::HttpResponse&)>;

    static MyPhotoLoader* getInstance();

    bool isPhotoExist(const std::string& id) const;

    /// A new texture, or the shared stand-by picture.
    engine::Ptr<engine::Texture> loadTexture(const std::string& id) const;

    // These do nothing while a request for that friend is pending.
    void download(const std::string& id, int size);
    void download_friend_picture(const std::string& url, const std::string& id);

    /// The reply goes to `onReply` alone, so on purpose the friend stays pending for good.
    void download_friend_picture(const std::string& url, const std::string& id, ReplyHandler onReply);

    void httpCallback(const engine::HttpResponse& response);

private:
    MyPhotoLoader();

    std::set<std::string> m_pending;
};
