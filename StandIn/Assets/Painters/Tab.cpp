/*
 * Paints a tab whose pressed state sets its top edge, colours, rim and caption: pressed it starts
 * at 0, otherwise 4 lower.
 */
#include "StandIn/Assets/Drawing/Materials.h"
#include "StandIn/Assets/Drawing/Text.h"
#include "StandIn/Assets/Painters/Painters.h"

#include <algorithm>

namespace pack {

void paintTab(Canvas& canvas, const Layer& layer)
{
    constexpr double RADIUS = 9;
    const bool selected = layer.pressed();
    const double top = selected ? 0 : 4;
    const Color color = selected ? layer.color("color", 0xa8692c) : WOOD;

    // The lower corners lie outside the box, so the tab grows out of the window below it.
    const Rect body{0, top, layer.width, layer.height - top + RADIUS};
    // The clip must come before any painting, as it cuts off the RADIUS of body below the box.
    canvas.rect(layer.box()).clip();
    canvas.rect(body.inset(1), RADIUS)
        .fill(Paint::vertical(top, layer.height, {color.lighter(selected ? 0.25 : 0.06), color, color.darker(0.4)}));
    drawRim(canvas, body, RADIUS, selected ? 2 : 1.4, selected ? GOLD : BRASS.darker(0.35));
    // A height of 40 gives size 16; heights below 30 stay at 12 and above 47.5 at 19.
    drawText(canvas, layer.caption, {5, top + 3, layer.width - 10, layer.height - top - 3},
             {.size = layer.number("font", std::clamp(layer.height * 0.4, 12.0, 19.0)),
              .color = selected ? CREAM : PARCHMENT.darker(0.2)});
}

} // namespace pack
