#pragma once

#include "StandIn/Assets/Drawing/Canvas.h"
#include "StandIn/Assets/Drawing/Dice.h"

namespace pack {

/// Scenery is drawn for the whole screen and scaled to the layer.
constexpr Rect SCREEN{0, 0, 800, 480};
constexpr double HORIZON = 236;

void drawClouds(Canvas& canvas, double lowest, Color color, Dice& dice);
void drawMountains(Canvas& canvas, double foot, double height, Color color, Color cap, Color haze, Dice& dice);
void drawHills(Canvas& canvas, double foot, double height, Color color, Color haze, Dice& dice);

// The sky and the far distance of each land, down to the horizon, where they meet the colour `haze`.
void drawForestHorizon(Canvas& canvas, Color haze, Dice& dice);
void drawGraveyardHorizon(Canvas& canvas, Color haze, Dice& dice);
void drawDesertHorizon(Canvas& canvas, Color haze, Dice& dice);
void drawSnowHorizon(Canvas& canvas, Color haze, Dice& dice);
void drawVolcanoHorizon(Canvas& canvas, Color haze, Dice& dice);
void drawArenaHorizon(Canvas& canvas, Color haze, Dice& dice);
void drawCastleHorizon(Canvas& canvas, Color haze, Dice& dice);
void drawDuskHorizon(Canvas& canvas, Color haze, Dice& dice);

} // namespace pack
