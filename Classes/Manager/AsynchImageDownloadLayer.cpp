/*
 * Fetches a picture and passes it on in stages. The task's result is posted to the UI thread,
 * where onDownloaded keeps the path and schedules complete, which sets the sprite's frame and
 * calls both callbacks.
 */
#include "Manager/AsynchImageDownloadLayer.h"

#include "Engine/Director.h"
#include "Manager/DownloadTask.h"

using namespace engine;

void AsynchImageDownloadLayer::startDownload(const std::string& url, Sprite* sprite)
{
    m_sprite = sprite;
    const Callback<const std::string&> onDone{this, &AsynchImageDownloadLayer::onDownloaded};
    DownloadTask::start(Poco::makeAuto<ImageDownloadTask>(url, [onDone](const DownloadTask::Result& result) {
        director().runOnUiThread([onDone, path = result.localPath] { onDone(path); });
    }));
}

void AsynchImageDownloadLayer::onDownloaded(const std::string& localPath)
{
    m_localPath = localPath;
    scheduleOnce(&AsynchImageDownloadLayer::complete, 0);
}

void AsynchImageDownloadLayer::complete()
{
    const bool success = !m_localPath.empty();
    // Without a path or a sprite no texture is loaded, yet both callbacks below still run.
    if (const auto texture = success && m_sprite ? Texture::load(m_localPath) : nullptr)
        m_sprite->setFrame(Frame::whole(texture));
    m_onSprite(m_sprite.get());
    m_onPath(m_localPath, success ? 1 : 0);
}
