#pragma once

#include "StandIn/Assets/Drawing/Canvas.h"

#include <filesystem>

namespace pack {

enum class Align
{
    Left,
    Centre,
    Right
};

struct TextStyle
{
    double size = 16; ///< as a label's font size in the game
    Color color = CREAM;
    Color outline = INK;
    double outlineWidth = 1.3;
    Align align = Align::Centre;
    bool serif = false;
    bool wrap = false;
    bool metallic = false; ///< lit from above, for titles and numbers
};

/// Centred vertically in the box, and made smaller if it would not fit.
void drawText(Canvas& canvas, const std::string& text, const Rect& box, const TextStyle& style = {});

/// A glyph (or a joined sequence) of the colour emoji font at the size of its bitmap. Throws if the font lacks it.
Image renderEmoji(const std::string& emoji);

/// The installed file of the font that captions and the game's labels share.
std::filesystem::path gameFontFile();

} // namespace pack
