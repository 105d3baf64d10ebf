/*
 * Holds colours as doubles with straight alpha, so they can be mixed and faded without the
 * rounding of 8-bit channels. The palette constants rely on the implicit constructor from a
 * number, which makes them opaque.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pack {

/// Components from 0 to 1, not premultiplied.
struct Color
{
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    // Black with alpha 0, so a default colour draws nothing under normal blending.
    constexpr Color() = default;
    /// From 0xRRGGBB.
    constexpr Color(uint32_t rgb, double opacity = 1)
        : red((rgb >> 16 & 255) / 255.0), green((rgb >> 8 & 255) / 255.0), blue((rgb & 255) / 255.0), alpha(opacity)
    {}

    Color mixed(Color other, double share) const;
    // The target takes this colour's alpha, so mixing changes the tone but not the opacity. A
    // share of 0 changes nothing and 1 gives the target itself.
    Color lighter(double share) const { return mixed({0xfffbee, alpha}, share); }
    Color darker(double share) const { return mixed({0x0c0612, alpha}, share); }
    // Multiplies the alpha instead of setting it: fading 0.5 by 0.5 gives 0.25.
    Color faded(double opacity) const;
};

/// "#rrggbb", "#rrggbbaa", or a name from the palette in lower case.
std::optional<Color> parseColor(const std::string& text);

// The palette.
constexpr Color NONE;
constexpr Color BLACK = 0x000000;
constexpr Color WHITE = 0xffffff;
constexpr Color INK = 0x1e120b;
constexpr Color CREAM = 0xfff3d9;
constexpr Color PARCHMENT = 0xe9d5a7;
constexpr Color WOOD = 0x4a2f1d;
constexpr Color BROWN = 0x86552c;
constexpr Color BRASS = 0xc99a48;
constexpr Color GOLD = 0xffd25e;
constexpr Color STEEL = 0xaab6c4;
constexpr Color GREY = 0x6b6763;
constexpr Color RED = 0xb23a2e;
constexpr Color ORANGE = 0xe07f26;
constexpr Color GREEN = 0x4c8a3a;
constexpr Color TEAL = 0x2c8a86;
constexpr Color BLUE = 0x356cae;
constexpr Color PURPLE = 0x7648a8;
constexpr Color FIRE = 0xff6a2a;
constexpr Color ICE = 0x72d2ff;
constexpr Color POISON = 0x8fdc3c;
constexpr Color HOLY = 0xfff0a0;

} // namespace pack
