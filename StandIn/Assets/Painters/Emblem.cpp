/*
 * Paints a badge: a named outline with a metal rim, then a glyph and a caption. The outlines and
 * their rooms are given in a square of 100 and stretched to the layer, so one entry serves every
 * size and proportion.
 */
#include "StandIn/Assets/Drawing/Glyph.h"
#include "StandIn/Assets/Drawing/Materials.h"
#include "StandIn/Assets/Drawing/Text.h"
#include "StandIn/Assets/Painters/Painters.h"

#include <algorithm>

namespace pack {
namespace {

struct Shape
{
    std::string_view name;
    const char* outline; ///< in a square of 100
    Rect room;           ///< for the glyph or the caption, likewise
};

constexpr Shape SHAPES[] = {
    {"round", "M50 0 C78 0 100 22 100 50 C100 78 78 100 50 100 C22 100 0 78 0 50 C0 22 22 0 50 0 Z", {14, 14, 72, 72}},
    {"shield", "M50 0 Q72 11 98 9 C100 55 88 82 50 100 C12 82 0 55 2 9 Q28 11 50 0 Z", {17, 16, 66, 60}},
    {"diamond", "M50 0 L100 50 L50 100 L0 50 Z", {24, 24, 52, 52}},
    {"ribbon", "M0 0 L100 0 L94 50 L100 100 L0 100 L6 50 Z", {10, 8, 80, 84}},
    {"plate", "M6 0 L94 0 L100 50 L94 100 L6 100 L0 50 Z", {8, 8, 84, 84}},
    {"burst",
     "M50 0 L61 13 L77 8 L80 24 L95 29 L89 44 L100 57 L86 66 L88 83 L71 84 L64 99 L50 90 L36 99 L29 84 L12 83 L14 66 "
     "L0 57 L11 44 L5 29 L20 24 L23 8 L39 13 Z",
     {16, 22, 68, 60}},
    {"coin", "M50 0 C78 0 100 22 100 50 C100 78 78 100 50 100 C22 100 0 78 0 50 C0 22 22 0 50 0 Z", {18, 18, 64, 64}},
};

} // namespace

void paintEmblem(Canvas& canvas, const Layer& layer)
{
    const Shape& shape = layer.choice("shape", SHAPES);
    const bool isCoin = shape.name == "coin";
    const Color color = layer.color("color", isCoin ? 0xf2b632 : RED);
    const double rim = std::clamp(std::min(layer.width, layer.height) / 18, 1.0, 5.0);
    // The dark stroke is rim + 2 wide and half of it falls outside the path, so this inset makes
    // it end just at the edge of the box.
    const Rect body = layer.box().inset(rim / 2 + 1);
    const Point unit{body.width / 100, body.height / 100};
    {
        // The stretch ends with the block, before the strokes, so the rim is equally thick on all
        // sides of an oblong emblem.
        const auto saved = canvas.place({body.x, body.y});
        canvas.scale(unit.x, unit.y);
        canvas.path(shape.outline);
    }
    // Dark first, then metal 2 narrower, which leaves a dark line of 1 on either side of the rim.
    canvas.fill(Paint::vertical(0, layer.height, {color.lighter(0.25), color, color.darker(0.45)}))
        .stroke(INK, rim + 2)
        .stroke(metalPaint(body, layer.color("rim", isCoin ? GOLD : BRASS)), rim);

    const Rect room{body.x + shape.room.x * unit.x, body.y + shape.room.y * unit.y, shape.room.width * unit.x,
                    shape.room.height * unit.y};
    if (isCoin)
        canvas.star(room.centre(), 4, room.width / 2, room.width / 5).fill(HOLY).stroke(BROWN, rim / 2);
    // Glyph and caption share the same room, and the caption is painted on top.
    if (!layer.text("glyph").empty())
        drawGlyph(canvas, layer.text("glyph"), room, {.outlineWidth = rim / 2});
    drawText(
        canvas, layer.caption, room,
        {.size = layer.number("font", room.height * 0.7), .outlineWidth = std::max(1.2, rim / 2), .metallic = true});
}

} // namespace pack
