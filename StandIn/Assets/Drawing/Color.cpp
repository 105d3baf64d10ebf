/*
 * Blends colours and reads them from text. Blending returns a new colour and leaves the operands
 * alone, and text that is neither a known name nor well-formed hex gives an empty result instead
 * of an exception.
 */
#include "StandIn/Assets/Drawing/Color.h"

#include <cmath>
#include <map>

namespace pack {

Color Color::mixed(Color other, double share) const
{
    // `other` is a copy, so it can hold the result. Share 0 gives this colour and 1 the other,
    // alpha included.
    other.red = std::lerp(red, other.red, share);
    other.green = std::lerp(green, other.green, share);
    other.blue = std::lerp(blue, other.blue, share);
    other.alpha = std::lerp(alpha, other.alpha, share);
    return other;
}

Color Color::faded(double opacity) const
{
    Color result = *this;
    result.alpha *= opacity;
    return result;
}

std::optional<Color> parseColor(const std::string& text)
{
    static const std::map<std::string, Color> NAMED = {
        {"none", NONE},   {"black", BLACK},  {"white", WHITE},   {"ink", INK},       {"cream", CREAM},
        {"wood", WOOD},   {"brown", BROWN},  {"brass", BRASS},   {"gold", GOLD},     {"parchment", PARCHMENT},
        {"steel", STEEL}, {"grey", GREY},    {"red", RED},       {"orange", ORANGE}, {"green", GREEN},
        {"teal", TEAL},   {"blue", BLUE},    {"purple", PURPLE}, {"fire", FIRE},     {"ice", ICE},
        {"holy", HOLY},   {"poison", POISON}};
    if (const auto named = NAMED.find(text); named != NAMED.end())
        return named->second;

    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return std::nullopt;
    // The checks above leave six or eight hex digits, which fit 32 bits. "#ff000080" splits into
    // 0xff0000 and an alpha of 128 / 255, about 0.5.
    const uint32_t value = std::stoul(text.substr(1), nullptr, 16);
    return hasAlpha ? Color(value >> 8, (value & 255) / 255.0) : Color(value);
}

} // namespace pack
