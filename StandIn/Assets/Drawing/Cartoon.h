#pragma once

#include "StandIn/Assets/Drawing/Canvas.h"

#include <string_view>

// The look that fighters, swords and items share: flat shapes with a shaded rim and a dark outline.

namespace pack {

constexpr Color SILVER = 0xc5d0dc;
constexpr Color LEATHER = 0x8a5630;
constexpr Color BONE = 0xf1e8cf;
constexpr Color SCARLET = 0xd9392e;
constexpr Color AZURE = 0x3a70d0;

enum Finish
{
    Shaded, ///< filled, lit from the upper right and outlined
    Flat,   ///< only filled
    Inked,  ///< only stroked
};

struct Piece
{
    std::string_view path; ///< as for Canvas::path
    Color color;
    Finish finish = Shaded;
};

using Cartoon = std::vector<Piece>;

/// Gives the canvas's current shape the finish Shaded.
void shade(Canvas& canvas, Color color);

void draw(Canvas& canvas, const Piece& piece);
void draw(Canvas& canvas, const Cartoon& cartoon);

} // namespace pack
