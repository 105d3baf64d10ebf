#pragma once

#include "StandIn/Assets/Drawing/Canvas.h"

namespace pack {

constexpr Color STONE = 0xa39a8c;
constexpr Color IRON = 0x474b57;
constexpr Color TIMBER = 0x5e3a20;
constexpr Color LAMPLIGHT = 0xffb347;

// Each of these fills and outlines the canvas's current shape, lit from the left.
void fillShaded(Canvas& shape, Color color, double outline = 1.4);
void fillStones(Canvas& shape, Color color, double course);
void fillShingles(Canvas& shape, Color color, double course);
void fillPlanks(Canvas& shape, Color color, double width);

/// A plastered wall with its beams showing.
void drawTimberFrame(Canvas& canvas, const Rect& wall, int bays);
void drawBattlements(Canvas& canvas, const Rect& wall, Color color, double course);
void drawWindow(Canvas& canvas, const Rect& rect, Color light = LAMPLIGHT);
void drawDoor(Canvas& canvas, const Rect& rect, Color color = BROWN);

/// `time` counts flickers: whole numbers look alike.
void drawFlame(Canvas& canvas, Point foot, double height, double time, Color color = FIRE);
void drawTorch(Canvas& canvas, Point at, double height, double time, Color color = FIRE);
void drawBanner(Canvas& canvas, const Rect& rect, Color color, double sway = 0);
void drawBarrel(Canvas& canvas, Point foot, double height);
void drawCrate(Canvas& canvas, Point foot, double height);
void drawAnvil(Canvas& canvas, Point foot, double height);
void drawCrystal(Canvas& canvas, Point centre, double height, Color color);

} // namespace pack
