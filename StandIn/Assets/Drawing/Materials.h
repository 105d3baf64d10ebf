#pragma once

#include "StandIn/Assets/Drawing/Canvas.h"

namespace pack {

void drawWood(Canvas& canvas, const Rect& rect, double radius, Color color = WOOD);
void drawParchment(Canvas& canvas, const Rect& rect, double radius, Color color = PARCHMENT);

/// A sunken field for a figure or a list.
void drawWell(Canvas& canvas, const Rect& rect, double radius, Color color);

/// A metal band along the inside of the rectangle, edged with ink.
void drawRim(Canvas& canvas, const Rect& rect, double radius, double width, Color metal = BRASS);

void drawStud(Canvas& canvas, Point centre, double radius, Color metal = BRASS);

/// Darkens the inside of the rectangle towards its edges.
void shadeEdges(Canvas& canvas, const Rect& rect, double radius, double depth, Color color);

/// Polished metal, lit from above.
Paint metalPaint(const Rect& rect, Color metal);

} // namespace pack
