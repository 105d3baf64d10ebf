#pragma once

#include "StandIn/Assets/Drawing/Canvas.h"
#include "StandIn/Assets/Drawing/Dice.h"

namespace pack {

/// Something that stands in a landscape: on the origin, at most 110 high and 130 wide. The dice vary its shape.
using Prop = void (*)(Canvas& canvas, Color color, Dice& dice);

void drawOak(Canvas& canvas, Color color, Dice& dice);
void drawFir(Canvas& canvas, Color color, Dice& dice);
void drawSnowyFir(Canvas& canvas, Color color, Dice& dice);
void drawDeadTree(Canvas& canvas, Color color, Dice& dice);
void drawPalm(Canvas& canvas, Color color, Dice& dice);
void drawBush(Canvas& canvas, Color color, Dice& dice);
void drawTuft(Canvas& canvas, Color color, Dice& dice);
void drawFlowers(Canvas& canvas, Color color, Dice& dice);
void drawRock(Canvas& canvas, Color color, Dice& dice);
void drawSpire(Canvas& canvas, Color color, Dice& dice);
void drawCrystals(Canvas& canvas, Color color, Dice& dice);
void drawGrave(Canvas& canvas, Color color, Dice& dice);
void drawColumn(Canvas& canvas, Color color, Dice& dice);
void drawBrazier(Canvas& canvas, Color color, Dice& dice);
void drawLavaPool(Canvas& canvas, Color color, Dice& dice);

} // namespace pack
