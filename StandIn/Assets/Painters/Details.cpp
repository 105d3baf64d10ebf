/*
 * Paints the simple layers: text, glyphs, boxes, free shapes, holes and glows. Options that a
 * layer leaves out get defaults, some of which depend on other options. paintBox and paintShape
 * only set a path, and fillAndStroke then colours whatever path is current, so it has to come
 * after them.
 */
#include "StandIn/Assets/Drawing/Glyph.h"
#include "StandIn/Assets/Drawing/Materials.h"
#include "StandIn/Assets/Drawing/Text.h"
#include "StandIn/Assets/Painters/Painters.h"

namespace pack {
namespace {

void fillAndStroke(Canvas& canvas, const Layer& layer)
{
    // A layer with only a line stays hollow; one with neither line nor colour gets a faint black.
    const Color color = layer.color("color", layer.has("line") ? NONE : BLACK.faded(0.4));
    const Rect bounds = canvas.bounds();
    canvas.fill(layer.has("to") ? Paint::vertical(bounds.y, bounds.bottom(), {color, layer.color("to", color)})
                                : Paint(color));
    canvas.stroke(layer.color("line", NONE), layer.number("stroke", 1));
}

} // namespace

void paintText(Canvas& canvas, const Layer& layer)
{
    const bool isTitle = layer.flag("title");
    TextStyle style{.size = layer.number("font", 14), .color = layer.color("color", isTitle ? GOLD : CREAM)};
    const bool isDark = style.color.red + style.color.green + style.color.blue < 1.3;
    style.outline = layer.color("outline", isDark ? NONE : INK);
    style.outlineWidth = layer.number("stroke", std::max(1.1, style.size / 13));
    style.align = layer.flag("left") ? Align::Left : layer.flag("right") ? Align::Right : Align::Centre;
    style.serif = layer.flag("serif");
    style.wrap = layer.flag("wrap");
    style.metallic = isTitle;

    // Without a box of its own, aligned text starts or ends at its position.
    Rect box = layer.box();
    // The formula counts on Left, Centre and Right being 0, 1 and 2: a box 100 wide moves by 50, 0
    // or -50.
    if (layer.has("at") && !layer.has("size"))
        box.x += (1 - static_cast<int>(style.align)) * box.width / 2;
    drawText(canvas, layer.caption, box, style);
}

void paintGlyph(Canvas& canvas, const Layer& layer)
{
    if (layer.caption.empty())
        return;
    drawGlyph(canvas, layer.caption, layer.box(),
              {.tint = layer.color("tint", NONE),
               .wash = layer.color("wash", NONE),
               .outline = layer.color("outline", INK),
               .outlineWidth = layer.number("stroke", 1),
               .standing = layer.flag("standing")});
}

void paintBox(Canvas& canvas, const Layer& layer)
{
    // Half the line's width, so that the stroke stays inside the box.
    const double margin = layer.has("line") ? layer.number("stroke", 1) / 2 : 0;
    canvas.rect(layer.box().inset(margin), layer.number("radius", 0));
    fillAndStroke(canvas, layer);
}

void paintShape(Canvas& canvas, const Layer& layer)
{
    {
        // Shape paths have y pointing up from the lower edge. The flip ends with the block, so the
        // gradient in fillAndStroke still runs from top to bottom.
        const auto saved = canvas.place({0, layer.height});
        canvas.scale(1, -1);
        canvas.path(layer.text("path"));
    }
    fillAndStroke(canvas, layer);
}

void paintHole(Canvas& canvas, const Layer& layer)
{
    const double radius = layer.number("radius", 0);
    canvas.rect(layer.box(), radius).erase();
    drawRim(canvas, layer.box().inset(-3), radius + 3, 2, layer.color("rim", NONE));
}

void paintGlow(Canvas& canvas, const Layer& layer)
{
    const auto saved = canvas.place(layer.box().centre());
    canvas.scale(layer.width / 2, layer.height / 2);
    canvas.glow({}, 1, layer.color("color", GOLD));
}

} // namespace pack
