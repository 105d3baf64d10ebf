#pragma once

#include "Engine/Frames.h"
#include "Engine/Node.h"

namespace engine {

/// Shows one frame, or none, and has its size. Anchored at its centre.
class Sprite : public Node
{
public:
    Sprite() { setAnchor(ANCHOR_CENTER); }
    explicit Sprite(const Frame& frame) : Sprite() { setFrame(frame); }

    /// Null when the picture is missing.
    static Ptr<Sprite> fromFrame(const std::string& frameName);
    static Ptr<Sprite> fromFile(const std::string& fileName);

    const Frame& frame() const { return m_frame; }
    void setFrame(const Frame& frame);

    /// Keeps the present picture when the frame is missing.
    void setFrame(const std::string& frameName);

    /// Mirrors the picture within the sprite's box, and none of its children.
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedX(bool flipped) { m_flippedX = flipped; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld, Color tint) override;

private:
    Frame m_frame;
    bool m_flippedX = false;
};

/// A picture file that fits any size: it is cut into thirds both ways, and the corners are not stretched.
class NinePatch : public Node
{
public:
    explicit NinePatch(const std::string& fileName);

protected:
    void draw(Canvas& canvas, const Transform& toWorld, Color tint) override;

private:
    Ptr<Texture> m_texture;
};

} // namespace engine
