/*
 * Paints textured surfaces and metal trim from layers of gradients and thin strokes. Wood and
 * parchment clip to their rounded outline, scatter marks over it and darken the edges last, so the
 * shading lies over the marks. Their dice start from fixed seeds, so the same rectangle gets the
 * same pattern; adding or reordering rolls changes everything rolled after them.
 */
#include "StandIn/Assets/Drawing/Materials.h"

#include "StandIn/Assets/Drawing/Dice.h"

#include <algorithm>

namespace pack {

void drawWood(Canvas& canvas, const Rect& rect, double radius, Color color)
{
    const auto saved = canvas.save();
    canvas.rect(rect, radius).fill(Paint::vertical(rect.y, rect.bottom(), {color.lighter(0.04), color.darker(0.35)}));
    canvas.clip();

    Dice dice(1);
    for (double y = rect.y; y < rect.bottom(); y += dice.roll(2, 6)) {
        const double wave = dice.roll(0, TURN);
        std::vector<Point> grain;
        // Runs past the right edge so that the last segment crosses it: a width of 100 gets points
        // up to 112, and the clip cuts the rest.
        for (double x = rect.x; x < rect.right() + 16; x += 16)
            grain.push_back({x, y + 1.5 * std::sin(wave + x / 47)});
        const Color tone = dice.roll() < 0.65 ? BLACK.faded(0.09) : GOLD.faded(0.03);
        canvas.line(grain).stroke(tone, dice.roll(0.6, 1.8));
    }
    shadeEdges(canvas, rect, radius, std::min(14.0, rect.height / 4), BLACK.faded(0.5));
}

void drawParchment(Canvas& canvas, const Rect& rect, double radius, Color color)
{
    const auto saved = canvas.save();
    canvas.rect(rect, radius).fill(Paint::vertical(rect.y, rect.bottom(), {color.lighter(0.25), color})).clip();

    Dice dice(2);
    // One stain per 2500 square units, so 300 by 200 gets 24.
    for (int i = 0; i < rect.width * rect.height / 2500; ++i) {
        const Point at{dice.roll(rect.x, rect.right()), dice.roll(rect.y, rect.bottom())};
        const double size = dice.roll(12, 50);
        canvas.circle(at, size).fill(Paint::radial(at, size, {BROWN.faded(0.06), BROWN.faded(0)}));
    }
    shadeEdges(canvas, rect, radius, std::min(18.0, rect.height / 4), BROWN.faded(0.55));
}

void drawWell(Canvas& canvas, const Rect& rect, double radius, Color color)
{
    canvas.rect(rect, radius).fill(color);
    shadeEdges(canvas, rect, radius, 4, BLACK.faded(0.5));
    // Half a unit inwards keeps the stroke, 1 wide, inside the rectangle.
    canvas.rect(rect.inset(0.5), radius).stroke(Paint::vertical(rect.y, rect.bottom(), {INK, BRASS.darker(0.4)}), 1);
}

void drawRim(Canvas& canvas, const Rect& rect, double radius, double width, Color metal)
{
    if (width <= 0 || metal.alpha == 0)
        return;
    // The dark stroke shows 1 unit on both sides of the metal. With width 4 the centre line lies 3
    // inside, the dark band covers 0 to 6 and the metal 1 to 5.
    const double middle = width / 2 + 1;
    canvas.rect(rect.inset(middle), radius - middle).stroke(INK, width + 2).stroke(metalPaint(rect, metal), width);
    if (width >= 3)
        canvas.rect(rect.inset(1.6), radius - 1.6).stroke(metal.lighter(0.7).faded(0.5), 1);
}

void drawStud(Canvas& canvas, Point centre, double radius, Color metal)
{
    const Point light{centre.x - radius / 3, centre.y - radius / 3};
    canvas.circle(centre, radius)
        .stroke(INK, 1.5)
        .fill(Paint::radial(light, radius * 1.5, {metal.lighter(0.8), metal, metal.darker(0.6)}));
}

void shadeEdges(Canvas& canvas, const Rect& rect, double radius, double depth, Color color)
{
    // Nested rings 1 wide, fading with the square of the remaining depth: depth 4 gives strengths
    // 1, 0.5625, 0.25 and 0.0625. A depth of 0 or less draws nothing.
    for (int step = 0; step < depth; ++step) {
        const double rest = 1 - step / depth;
        canvas.rect(rect.inset(step + 0.5), radius - step).stroke(color.faded(rest * rest), 1);
    }
}

Paint metalPaint(const Rect& rect, Color metal)
{
    return Paint::vertical(rect.y, rect.bottom(),
                           {metal.lighter(0.5), metal, metal.darker(0.15), metal, metal.darker(0.4)});
}

} // namespace pack
