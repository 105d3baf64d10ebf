#pragma once

#include "Tests/Support/Player.h"

namespace support {

/// Expects that text in a message with one button, and presses the button.
void dismiss(Player& player, const std::string& text);

} // namespace support
