/*
 * Paints a button, raised or pressed, with an optional symbol and a caption. paintButton places
 * the body for its state, drawFace fills and rims it, and drawContent divides the room inside
 * between symbol and caption. The calls go from back to front, so their order matters.
 */
#include "StandIn/Assets/Drawing/Glyph.h"
#include "StandIn/Assets/Drawing/Materials.h"
#include "StandIn/Assets/Drawing/Text.h"
#include "StandIn/Assets/Painters/Painters.h"

#include <algorithm>

namespace pack {
namespace {

struct Icon
{
    std::string_view name;
    const char* strokes; ///< within 1 of the origin
};

constexpr Icon ICONS[] = {
    {"close", "M-.8 -.8 L.8 .8 M.8 -.8 L-.8 .8"},
    {"check", "M-.9 0 L-.3 .7 L.9 -.7"},
    {"plus", "M-.9 0 L.9 0 M0 -.9 L0 .9"},
    {"minus", "M-.9 0 L.9 0"},
    {"left", "M.4 -.9 L-.5 0 L.4 .9"},
    {"right", "M-.4 -.9 L.5 0 L-.4 .9"},
    {"up", "M-.9 .4 L0 -.5 L.9 .4"},
    {"down", "M-.9 -.4 L0 .5 L.9 -.4"},
    {"back", "M-.3 -1 L-1 -.4 L-.3 .2 M-1 -.4 L.3 -.4 C1.2 -.4 1.2 .9 .3 .9 L-.2 .9"},
};

void drawFace(Canvas& canvas, const Rect& body, double radius, Color color, bool pressed)
{
    // A pressed face runs from dark to less dark, the reverse of a raised one, so it looks sunken.
    const std::vector<Color> shades = pressed ? std::vector{color.darker(0.6), color.darker(0.3)}
                                              : std::vector{color.lighter(0.22), color, color.darker(0.4)};
    canvas.rect(body.inset(1), radius).fill(Paint::vertical(body.y, body.bottom(), shades));
    if (pressed) {
        shadeEdges(canvas, body.inset(3), radius - 3, 5, BLACK.faded(0.5));
    } else {
        const Rect gloss{body.x + 4, body.y + 4, body.width - 8, body.height / 2 - 4};
        canvas.rect(gloss, radius - 4)
            .fill(Paint::vertical(gloss.y, gloss.bottom(), {WHITE.faded(0.2), WHITE.faded(0.03)}));
    }
    drawRim(canvas, body, radius, body.height < 32 ? 1.4 : 2, pressed ? GOLD : BRASS);
}

void drawSymbol(Canvas& canvas, const Layer& layer, const Rect& box, Color color)
{
    if (layer.has("icon")) {
        const auto saved = canvas.place(box.centre(), std::min(box.width, box.height) * 0.3);
        // The wider dark stroke goes first and remains as an outline around the coloured one. Both
        // widths are in icon units and grow with the scale set above.
        canvas.path(layer.choice("icon", ICONS).strokes).stroke(INK, 0.85).stroke(color, 0.5);
    } else {
        drawGlyph(canvas, layer.text("glyph"), box, {.outlineWidth = 1});
    }
}

/// A symbol stands beside the caption on a wide button, above it on a square one.
void drawContent(Canvas& canvas, const Layer& layer, Rect room, Color color)
{
    double fontSize = std::clamp(room.height * 0.55, 12.0, 22.0);
    if (layer.has("icon") || !layer.text("glyph").empty()) {
        Rect symbol = room;
        // A room of 100 by 40 is wider than 68, so the symbol takes a square of 40 on the left and
        // the caption the rest. A room of 60 by 40 puts the caption below.
        if (!layer.caption.empty() && room.width > 1.7 * room.height) {
            symbol = Rect{room.x + 2, room.y, room.height, room.height}.inset(room.height * 0.08);
            room = {symbol.right() + 2, room.y, room.right() - symbol.right() - 2, room.height};
        } else if (!layer.caption.empty()) {
            fontSize = std::max(11.0, room.height * 0.24);
            symbol.height -= fontSize;
            room = {room.x - 2, room.bottom() - fontSize, room.width + 4, fontSize + 1};
        }
        drawSymbol(canvas, layer, symbol, color);
    }
    drawText(canvas, layer.caption, room.inset(2, 0), {.size = layer.number("font", fontSize), .color = color});
}

} // namespace

void paintButton(Canvas& canvas, const Layer& layer)
{
    constexpr double TRAVEL = 2;
    const bool pressed = layer.pressed();
    const double radius = layer.number("radius", 8);
    // The body is 2 shorter than the layer in both states. At a height of 40 it covers 0 to 38
    // when raised and 2 to 40 when pressed, exactly where its shadow lay.
    const Rect body{0, pressed ? TRAVEL : 0, layer.width, layer.height - TRAVEL};
    if (!pressed)
        canvas.rect(body.moved(0, TRAVEL), radius).fill(BLACK.faded(0.55));
    drawFace(canvas, body, radius, layer.color("color", BROWN), pressed);
    drawContent(canvas, layer, body.inset(4), pressed ? GOLD : CREAM);
}

} // namespace pack
