/*
 * Spells a number with glyph pictures, one child sprite for each character that has one. setText()
 * throws the old glyphs away, looks up a frame name by family and character, and sets the glyphs
 * side by side while m_total grows. A row that grows left is built like the other and then moved
 * back by its whole width.
 */
#include "Widget/Text.h"

#include "Widget/Placing.h"

#include <algorithm>

using namespace engine;

namespace {

struct GlyphFamily
{
    EFFECT_TYPE type;
    std::string_view prefix;
    bool hasComma;
    bool hasPlus;
};

constexpr GlyphFamily FAMILIES[] = {
    {EFFECT_NORMAL, "batt_num_nor", true, false},    {EFFECT_CRITICAL, "batt_num_cri", true, false},
    {EFFECT_POISON_HIT, "batt_num_poi", true, true}, {EFFECT_FIRE_HIT, "batt_num_fire", true, true},
    {EFFECT_ICE_HIT, "batt_num_ice", true, true},    {EFFECT_LIGHT_HIT, "batt_num_holy", true, true},
    {EFFECT_COLOSSEUM, "col_num_", false, false},
};

constexpr float COMMA_DROP = 7;

/// Empty if the family has no picture for the character.
std::string glyphFrame(EFFECT_TYPE type, char character)
{
    const auto* family = std::ranges::find(FAMILIES, type, &GlyphFamily::type);
    if (family == std::end(FAMILIES))
        return {};
    const std::string prefix(family->prefix);
    // Digits are numbered with a leading zero: 7 in the normal family is batt_num_nor07.png.
    if (character >= '0' && character <= '9')
        return prefix + '0' + character + ".png";
    if (character == ',' && family->hasComma)
        return prefix + "com.png";
    return character == '+' && family->hasPlus ? prefix + "plus.png" : "";
}

} // namespace

Ptr<CText> CText::create(const std::string& text, EFFECT_TYPE family, bool growLeft)
{
    auto number = make<CText>();
    return number->init(text, family, growLeft) ? number : nullptr;
}

bool CText::init(const std::string& text, EFFECT_TYPE family, bool growLeft)
{
    m_growLeft = growLeft;
    m_family = family;
    // Family and direction have to be set first, as setText() builds the glyphs from them.
    setText(text);
    return true;
}

void CText::setText(const std::string& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_total = {};
    removeAllChildren();

    for (const char character : text) {
        const std::string frame = glyphFrame(m_family, character);
        if (frame.empty())
            continue;
        Node* glyph = addSprite(this, frame, {m_total.width, character == ',' ? -COMMA_DROP : 0});
        glyph->setAnchor({0, 0.5});
        m_total = {m_total.width + glyph->width(), m_total.height + glyph->height()};
    }
    // Two glyphs of width 20 stand at 0 and 20; less the total of 40 they stand at -40 and -20,
    // and the row ends at 0.
    if (m_growLeft) {
        for (const auto& glyph : children())
            glyph->setPosition(glyph->position() - Vec2{m_total.width, 0});
    }
}
