/*
 * Paints a panel in one of five styles: a face, an optional head strip, a rim, corner plates and a
 * caption. The style supplies defaults, which the layer's options override. The order matters, as
 * the rim has to cover the edges of the face and the head, and the plates the corners of the rim.
 */
#include "StandIn/Assets/Drawing/Materials.h"
#include "StandIn/Assets/Drawing/Text.h"
#include "StandIn/Assets/Painters/Painters.h"

#include <algorithm>

namespace pack {
namespace {

void drawGlass(Canvas& canvas, const Rect& rect, double radius, Color color)
{
    canvas.rect(rect, radius).fill(Paint::vertical(rect.y, rect.bottom(), {color.lighter(0.08), color}));
}

struct Style
{
    std::string_view name;
    void (*drawFace)(Canvas&, const Rect&, double radius, Color);
    Color color;
    double border;
    Color captionColor;
};

constexpr Style STYLES[] = {
    {"wood", drawWood, WOOD, 4, GOLD},
    {"parchment", drawParchment, PARCHMENT, 2, INK},
    {"glass", drawGlass, {0x140c08, 0.82}, 1.5, CREAM},
    {"well", drawWell, {0x170e09, 0.85}, 0, CREAM},
    {"title", drawWood, 0x6e2a20, 2.5, GOLD},
};

void drawCornerPlates(Canvas& canvas, const Rect& box, Color metal)
{
    for (const double x : {0, 1}) {
        for (const double y : {0, 1}) {
            const auto saved = canvas.place({x * box.width, y * box.height});
            // Flips the axes at the far sides: at x 1 the factor is -1, so the plate still grows
            // inwards and its bright end stays at the outer corner.
            canvas.scale(1 - 2 * x, 1 - 2 * y);
            canvas.path("M1 6 Q1 1 6 1 L26 1 Q25 7 18 7 Q17 17 7 18 Q7 25 1 26 Z")
                .fill(Paint::linear({0, 0}, {18, 18}, {metal.lighter(0.5), metal, metal.darker(0.4)}))
                .stroke(INK, 1.2);
            drawStud(canvas, {8.5, 8.5}, 2.4, metal);
        }
    }
}

void drawHead(Canvas& canvas, const Rect& head)
{
    drawWood(canvas, head, 3, 0x6e2a20);
    canvas.line({{head.x, head.bottom()}, {head.right(), head.bottom()}}).stroke(INK, 4).stroke(BRASS, 2);
}

} // namespace

void paintPanel(Canvas& canvas, const Layer& layer)
{
    const Style& style = layer.choice("style", STYLES);
    const Rect box = layer.box();
    // Small wooden panels are no windows: they get a border of at most 2.5 and neither plates nor
    // a head by default.
    const bool isWindow = style.name == "wood" && std::min(box.width, box.height) >= 110;
    const double border = layer.number("border", isWindow ? style.border : std::min(style.border, 2.5));
    const double radius = layer.number("radius", style.border > 0 ? 7 : 4);
    const Color metal = layer.color("rim", BRASS);
    style.drawFace(canvas, box.inset(border > 0 ? 1 : 0), radius, layer.color("color", style.color));

    Rect captionBox = box.inset(border + 5, border);
    const double head = layer.number("head", isWindow && !layer.caption.empty() ? 40 : 0);
    if (head > 0) {
        drawHead(canvas, {2, 2, box.width - 4, head - 2});
        // The 28 at each side keeps the caption clear of the corner plates, which are 26 wide.
        // With a head of 40 and a border of 4 the box is 34 high, and the font is held at 21.
        captionBox = {28, border + 1, box.width - 56, head - border - 2};
    }
    drawRim(canvas, box, radius, border, metal);
    if (isWindow && border > 0 && metal.alpha > 0)
        drawCornerPlates(canvas, box, metal);

    const Color color = head > 0 ? GOLD : style.captionColor;
    const bool isDark = color.red < 0.5;
    // Dark captions go without an outline. The metallic look needs a style border above 2, which
    // only wood and title have, whatever border the layer asks for.
    drawText(canvas, layer.caption, captionBox,
             {.size = layer.number("font", std::min(21.0, captionBox.height * 0.64)),
              .color = color,
              .outline = isDark ? NONE : INK,
              .metallic = !isDark && style.border > 2});
}

} // namespace pack
