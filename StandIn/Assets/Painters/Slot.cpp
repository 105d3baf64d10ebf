/*
 * Paints a slot in one of two ways: a layer flagged "hollow" gets only edge shading and a rim, any
 * other an inked box with a radial fill under its rim.
 */
#include "StandIn/Assets/Drawing/Materials.h"
#include "StandIn/Assets/Painters/Painters.h"

namespace pack {

void paintSlot(Canvas& canvas, const Layer& layer)
{
    const Rect box = layer.box();
    if (layer.flag("hollow")) {
        const Color metal = layer.color("rim", GOLD);
        shadeEdges(canvas, box.inset(3), 2, 6, metal.faded(0.7));
        drawRim(canvas, box, 5, 2.5, metal);
        return;
    }
    const Color color = layer.color("color", 0x33231a);
    canvas.rect(box).fill(INK);
    // The inset leaves 2 units of ink showing as a border.
    canvas.rect(box.inset(2), 4).fill(Paint::radial(box.centre(), box.width * 0.7, {color, color.darker(0.6)}));
    drawRim(canvas, box, 5, 1.5, layer.color("rim", BRASS.darker(0.35)));
}

} // namespace pack
