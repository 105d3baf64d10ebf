#pragma once

#include "Tests/Support/PopupSteps.h"

namespace support {

/// Waits for the hammer screen and keeps a finger on its button for that long.
void holdHammer(Player& player, double seconds);

/// Holds it until the gauge is full, and waits until the verdict has played.
void hammer(Player& player);

/// With a recipe open and its materials at hand: presses Craft and confirms both messages.
void craft(Player& player);

} // namespace support
