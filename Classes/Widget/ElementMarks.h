#pragma once

#include "Engine/Node.h"

#include <array>

struct user_sword_info;

/// Critical, cold, fire, bleed, undead and stun, in the order in which every screen shows them.
using Elements = std::array<bool, 6>;
using ElementMarks = std::array<std::string, 6>;

/// The picture of each element that the sword has, and `unlit` for the others.
ElementMarks elementMarks(const user_sword_info& sword, const std::string& unlit = {});

/// The lit marks of a fighter's status panel: two rows of three, at the given x.
void addElementMarks(engine::Node* panel, const user_sword_info& sword, const std::array<float, 3>& columns, int z);

/// The same where only the elements are known, with the rows at the given y.
void addElementMarks(engine::Node* panel, const Elements& lit, const std::array<float, 3>& columns,
                     const std::array<float, 2>& rows, int z);
