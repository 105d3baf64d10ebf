#pragma once

#include "StandIn/Assets/Figures/Rig.h"

namespace pack {

/// `look` indexes WARRIOR_LOOK_TABLE. The sword hand is empty.
void drawWarrior(Canvas& canvas, int look, const Pose& pose);

/// The smith's hammer that he holds in portraits, for drawHeld.
void drawHammer(Canvas& canvas);

} // namespace pack
