/*
 * Draws text line by line in a box. Whenever the text or box changes, layOut wraps and measures it
 * again and drops the old lines with their textures; draw then renders a texture for each line
 * that is in view and lacks one.
 */
#include "Engine/Label.h"

#include "Engine/Canvas.h"
#include "Engine/Font.h"

#include <algorithm>

namespace engine {
namespace {

// Light text gets a shadow, which keeps it legible on a light picture.
constexpr Vec2 SHADOW_OFFSET{1, -1};
constexpr Color SHADOW_COLOR{0, 0, 0, 210};

// Compares the channel sum with 384: yellow (255, 255, 0) gives 510 and is light, pure red gives
// 255 and is not.
bool isLight(Color color)
{
    return color.red + color.green + color.blue > 3 * 128;
}

/// 0, 1/2 or 1: how much of the spare room comes before the text.
template <class Alignment>
float share(Alignment alignment)
{
    return static_cast<float>(alignment) / 2;
}

} // namespace

// The font is looked up through m_style, since the argument has been moved from by then; this
// relies on m_style being declared before m_font.
Label::Label(std::string text, TextStyle style)
    : m_text(std::move(text)), m_style(std::move(style)), m_font(Font::get(m_style.font, m_style.size))
{
    setAnchor(ANCHOR_CENTER);
    setColor(m_style.color);
    layOut();
}

void Label::setText(const std::string& text)
{
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

void Label::setBox(Size box)
{
    m_style.box = box;
    layOut();
}

void Label::layOut()
{
    m_lines.clear();
    float widest = 0;
    if (m_font) {
        for (const std::string& line : m_font->wrap(m_text, m_style.box.width)) {
            m_lines.push_back({line, static_cast<float>(m_font->widthOf(line)), nullptr});
            widest = std::max(widest, m_lines.back().width);
        }
    }
    Node::setSize({m_style.box.width > 0 ? m_style.box.width : widest,
                   m_style.box.height > 0 ? m_style.box.height : textHeight()});
}

float Label::textHeight() const
{
    return m_font ? static_cast<float>(m_lines.size() * m_font->lineHeight()) : 0;
}

// With size 18 and three lines of 20, the text is 60 high: a box of 54 still passes, as 60 is not
// above 54 + 6, but one of 53 overflows.
bool Label::overflows() const
{
    // A line is taller than its letters, so a little of it may stand out.
    return m_lines.size() > 1 && textHeight() > height() + m_style.size / 3;
}

void Label::draw(Canvas& canvas, const Transform& toWorld, Color tint)
{
    // y grows upwards, so this is the upper edge of the first line. For height 100, text 60 and
    // centring it is 100 - 40 / 2 = 80.
    float top = height() - (height() - textHeight()) * share(m_style.valign);
    for (Line& line : m_lines) {
        const Size size{line.width, m_font->lineHeight()};
        const Vec2 corner{(width() - line.width) * share(m_style.align), top - size.height};
        // Moved on before the checks below, so that a skipped line still takes its room.
        top = corner.y;
        if (!canvas.shows(toWorld.apply(Rect{corner, size})))
            continue;
        if (!line.texture)
            line.texture = m_font->render(line.text);
        if (!line.texture)
            continue;
        const Rect pixels{{}, line.texture->size()};
        if (isLight(tint))
            canvas.copy(*line.texture, pixels, {corner + SHADOW_OFFSET, pixels.size}, toWorld, tint * SHADOW_COLOR);
        canvas.copy(*line.texture, pixels, {corner, pixels.size}, toWorld, tint);
    }
}

} // namespace engine
