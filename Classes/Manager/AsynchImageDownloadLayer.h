#pragma once

#include "Engine/Sprite.h"

/// Fetches a picture, or takes it from the picture cache, and can put it on a sprite. It finishes only while it is on
/// stage, so add it to the scene.
class AsynchImageDownloadLayer : public engine::ColorLayer
{
public:
    static auto create() { return engine::create<AsynchImageDownloadLayer>(); }

    /// Gets the sprite that `startDownload` was given, whatever the outcome.
    template <class Target>
    void setOperationFinishedCallback(Target* target, void (Target::*member)(engine::Sprite*))
    {
        m_onSprite = {target, member};
    }

    /// Gets the local path and 1, or the empty text and 0.
    template <class Target>
    void setOperationFinishedCallback(Target* target, void (Target::*member)(const std::string&, int))
    {
        m_onPath = {target, member};
    }

    /// The sprite may be null.
    void startDownload(const std::string& url, engine::Sprite* sprite);

private:
    void onDownloaded(const std::string& localPath);
    void complete();

    engine::Ptr<engine::Sprite> m_sprite;
    /// Empty after a failure.
    std::string m_localPath;
    engine::Callback<engine::Sprite*> m_onSprite;
    engine::Callback<const std::string&, int> m_onPath;
};
