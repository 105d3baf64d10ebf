#pragma once

#include <string>
#include <vector>

/// The picture of a monster's element, then those of how it takes fire, cold, poison and stun. None for a value that
/// is no element.
std::vector<std::string> elementIconsOf(int element);
