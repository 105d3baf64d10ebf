#pragma once

#include "StandIn/Assets/Builder/Manifest.h"

namespace pack {

/// Plays a sound's layers, each an instrument with its notes, and returns the bytes of an MP3 file.
std::string synthesizeMp3(const Asset& sound);

} // namespace pack
