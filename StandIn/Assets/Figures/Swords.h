#pragma once

#include "StandIn/Assets/Drawing/Cartoon.h"

namespace pack {

/// The origin is the middle of the grip and the blade points up. `number` is the sword number of SWORD_TABLE.
void drawSword(Canvas& canvas, int number);

/// The arc that the sword leaves behind in a swing, in the same coordinates.
void drawSmear(Canvas& canvas, int number);

/// From the grip to the point.
double swordReach(int number);

} // namespace pack
