/*
 * Stores friends' profile pictures as PNG files named after the friend's id, and loads them as
 * textures. A download goes through the overloads down to the one that checks the id and marks it
 * pending; the reply then clears the mark, writes the file and dispatches an event. Since ids
 * become file names, they are checked both before a request and before a file is touched.
 */
#include "Manager/MyPhotoLoader.h"

#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Platform/Platform.h"

#include <Poco/URI.h>

#include <sys/stat.h>

using namespace engine;
using namespace std::string_view_literals;

namespace {

// The literal needs its sv suffix: as a plain C string the list would end before the null
// character, which would then pass. Two dots are refused anywhere, so "a..b" fails as well.
bool isSafeId(const std::string& id)
{
    return !id.empty() && id.find_first_of("/\\\0"sv) == std::string::npos && id.find("..") == std::string::npos;
}

std::string pictureFolder()
{
    return files().writablePath() + "facebook-images";
}

std::string pictureFile(const std::string& id)
{
    return pictureFolder() + '/' + id + ".png";
}

} // namespace

MyPhotoLoader* MyPhotoLoader::getInstance()
{
    static const Ptr<MyPhotoLoader> instance(new MyPhotoLoader);
    return instance.get();
}

MyPhotoLoader::MyPhotoLoader()
{
    // Open to everyone on purpose. If this fails, so does each write, which is logged.
    mkdir(pictureFolder().c_str(), S_IRWXU | S_IRWXG | S_IRWXO);
}

bool MyPhotoLoader::isPhotoExist(const std::string& id) const
{
    return isSafeId(id) && files().exists(pictureFile(id));
}

Ptr<Texture> MyPhotoLoader::loadTexture(const std::string& id) const
{
    // A file that exists but does not load as a texture also ends in the stand-by picture.
    const Ptr<Texture> texture = isPhotoExist(id) ? Texture::load(pictureFile(id)) : nullptr;
    return texture ? texture : textures().get("fb-default.png");
}

void MyPhotoLoader::download(const std::string& id, int size)
{
    std::string escaped;
    // Escapes "?" and "#", so that an id cannot begin the query early: "12?x" becomes "12%3Fx".
    // The tag and the file name keep the plain id.
    Poco::URI::encode(id, "?#", escaped);
    download_friend_picture(
        concat("http://", platform().settings().graphHost, '/', escaped, "/picture?width=", size, "&height=", size),
        id);
}

void MyPhotoLoader::download_friend_picture(const std::string& url, const std::string& id)
{
    download_friend_picture(url, id, [this](const HttpResponse& response) { httpCallback(response); });
}

void MyPhotoLoader::download_friend_picture(const std::string& url, const std::string& id, ReplyHandler onReply)
{
    if (!isSafeId(id))
        logError("refusing a friend's id that is no file name");
    else if (m_pending.insert(id).second)
        httpGetInBackground({.url = url, .tag = id}, std::move(onReply));
}

void MyPhotoLoader::httpCallback(const HttpResponse& response)
{
    const std::string& id = response.tag;
    // Cleared whatever the outcome, so that a failed picture can be asked for again.
    m_pending.erase(id);
    // The event goes out only once the file is in place, so a listener can load the texture at
    // once.
    if (response.isOk() && isSafeId(id) && writeFileAtomically(pictureFile(id), response.body))
        notifications().dispatch(*make<MyPhotoLoaderEvent>(id));
}
