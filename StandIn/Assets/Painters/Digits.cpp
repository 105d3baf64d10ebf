#include "StandIn/Assets/Drawing/Text.h"
#include "StandIn/Assets/Painters/Painters.h"

namespace pack {

void paintDigits(Canvas& canvas, const Layer& layer)
{
    const std::string text = layer.caption.empty() ? std::to_string(layer.frame) : layer.caption;
    const Color color = layer.color("color", CREAM);
    const double outlineWidth = layer.height / 15;
    // One character may fill its narrow box to the edge; a word has to fit with its outline.
    const Rect box = layer.box().inset(text.size() == 1 ? -layer.height : outlineWidth + 1, 0);
    drawText(canvas, text, box,
             {.size = layer.height * 0.95,
              .color = color,
              .outline = layer.color("outline", color.darker(0.88)),
              .outlineWidth = outlineWidth,
              .metallic = true});
}

} // namespace pack
