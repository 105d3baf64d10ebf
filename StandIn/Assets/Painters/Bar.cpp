/*
 * Paints a bar as a sunken well when it is flagged empty, otherwise as a glossy coloured fill.
 */
#include "StandIn/Assets/Drawing/Materials.h"
#include "StandIn/Assets/Painters/Painters.h"

#include <algorithm>

namespace pack {

void paintBar(Canvas& canvas, const Layer& layer)
{
    const Rect box = layer.box();
    // By default a bar 4 high gets radius 2, not 3, since corners cannot exceed half the height.
    const double radius = layer.number("radius", std::min(3.0, box.height / 2));
    if (layer.flag("empty")) {
        drawWell(canvas, box, radius, layer.color("color", 0x170e09));
        return;
    }
    const Color color = layer.color("color", RED);
    canvas.rect(box, radius)
        .fill(Paint::vertical(0, box.height,
                              {color.lighter(0.15), color.lighter(0.45), color, color, color.darker(0.45)}));
}

} // namespace pack
