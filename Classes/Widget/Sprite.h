#pragma once

#include "Engine/Sprite.h"

namespace tw {

/// The game's own sprite class. It is made from a texture, a frame or a file just as the engine's is.
class Sprite : public engine::Sprite
{
public:
    using engine::Sprite::Sprite;

    /// A plain engine sprite of a cached frame; null when there is no such frame.
    static engine::Ptr<engine::Sprite> createWithSpriteFrameName(const std::string& name) { return fromFrame(name); }
};

} // namespace tw
