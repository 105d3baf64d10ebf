#pragma once

#include "StandIn/Assets/Drawing/Canvas.h"

namespace pack {

struct GlyphStyle
{
    /// Recolours the glyph and keeps its shading; the alpha is the share of the new colour.
    Color tint = NONE;
    /// Laid flat over the glyph: haze, night, a flash, or at full alpha a silhouette.
    Color wash = NONE;
    Color outline = INK;
    double outlineWidth = 0;
    bool mirrored = false;
    double degrees = 0; ///< clockwise, about the middle of the box
    double opacity = 1;
    bool standing = false; ///< on the box's lower edge rather than in its middle
};

/// Draws a colour emoji as large as fits the box, its outline included. The font's bitmaps are about 128 pixels
/// wide and turn soft beyond twice that.
void drawGlyph(Canvas& canvas, const std::string& emoji, const Rect& box, const GlyphStyle& style = {});

} // namespace pack
