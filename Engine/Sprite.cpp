/*
 * Draws pictures as nodes. A sprite copies the region of one frame and takes over the frame's
 * size, while a nine-patch cuts its texture into nine pieces and fits them to whatever size the
 * node has. Without a texture, both draw nothing.
 */
#include "Engine/Sprite.h"

#include "Engine/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

Ptr<Sprite> spriteOf(const std::optional<Frame>& frame)
{
    return frame ? make<Sprite>(*frame) : nullptr;
}

/// The four edges of three strips along `length`, the outer two `border` wide if there is room.
std::array<float, 4> cuts(float length, float border)
{
    // On a node too small for two borders, they shrink to half the length each and the middle
    // strip vanishes: a length of 30 with a border of 20 gives 0, 15, 15, 30.
    border = std::min(border, length / 2);
    return {0, border, length - border, length};
}

} // namespace

Ptr<Sprite> Sprite::fromFrame(const std::string& frameName)
{
    return spriteOf(frames().find(frameName));
}

Ptr<Sprite> Sprite::fromFile(const std::string& fileName)
{
    return spriteOf(Frame::fromFile(fileName));
}

void Sprite::setFrame(const Frame& frame)
{
    m_frame = frame;
    Node::setSize(frame.size);
}

void Sprite::setFrame(const std::string& frameName)
{
    if (const auto frame = frames().find(frameName))
        setFrame(*frame);
}

void Sprite::draw(Canvas& canvas, const Transform& toWorld, Color tint)
{
    if (!m_frame.texture)
        return;
    // Maps x to width - x over the whole frame, so the offset of the region is mirrored too. In a
    // frame 40 wide, a left edge at 5 lands at 35. Since the mirror is applied for this copy
    // alone, children stay as they are.
    const Transform mirror{{-1, 0}, {0, 1}, {m_frame.size.width, 0}};
    canvas.copy(*m_frame.texture, m_frame.region, {m_frame.offset, m_frame.region.size},
                m_flippedX ? toWorld * mirror : toWorld, tint);
}

NinePatch::NinePatch(const std::string& fileName) : m_texture(textures().get(fileName))
{
    setAnchor(ANCHOR_CENTER);
    if (m_texture)
        Node::setSize(m_texture->size());
}

void NinePatch::draw(Canvas& canvas, const Transform& toWorld, Color tint)
{
    if (!m_texture)
        return;
    const Size source = m_texture->size();
    // Rounding down keeps the cuts on whole texture pixels; the middle strip takes the rest. A
    // width of 32 is cut into 10, 12 and 10.
    const Size border{std::floor(source.width / 3), std::floor(source.height / 3)};
    const auto fromX = cuts(source.width, border.width);
    const auto fromY = cuts(source.height, border.height);
    const auto toX = cuts(width(), border.width);
    const auto toY = cuts(height(), border.height);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Texture rows count from the top and node rows from the bottom, so the strips are
            // taken in reverse: row 0, the lowest, reads from `fromY[2]` to `fromY[3]`.
            const Rect region{{fromX[column], fromY[2 - row]},
                              {fromX[column + 1] - fromX[column], fromY[3 - row] - fromY[2 - row]}};
            const Rect target{{toX[column], toY[row]}, {toX[column + 1] - toX[column], toY[row + 1] - toY[row]}};
            canvas.copy(*m_texture, region, target, toWorld, tint);
        }
    }
}

} // namespace engine
