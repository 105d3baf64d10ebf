#pragma once

#include "Engine/Actions.h"
#include "Engine/Frames.h"

#include <string>
#include <string_view>

/// The prefix, the number in at least two digits and the extension: "char_lv1_stn_03.png".
std::string numberedFrame(std::string_view prefix, int number, std::string_view extension = ".png");

/// The cached frames 01 to `count` of a prefix, each shown for `delay` seconds. One that is not cached is left out.
engine::Animation numberedAnimation(std::string_view prefix, int count, double delay,
                                    std::string_view extension = ".png");

/// Plays such an animation once.
engine::Action animateFrames(std::string_view prefix, int count, double delay, std::string_view extension = ".png");

/// The same with the JPEG files 01 to `count` of a path's beginning.
engine::Action animateFiles(std::string_view prefix, int count, double delay);
