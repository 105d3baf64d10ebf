#pragma once

#include "Model/Items.h"

#include <optional>

class CWarrior;

namespace combat {

/// What a warrior brings to a fight.
struct Fighter
{
    int power = 0; ///< Of the bare hands.
    int costumePoints = 0;
    int chaos = 0;
    ITEM_ID armor = ITEM_NONE;
    std::optional<user_sword_info> sword;

    ITEM_ID swordItem() const { return sword ? sword->item_id : ITEM_NONE; }
};

Fighter fighterOf(const CWarrior& character, std::optional<user_sword_info> sword);

/// A worn sword whose details the character lacks counts as none.
Fighter fighterOf(const CWarrior& character);

/// Seconds from a landing to the next swing.
double swingDelay(const Fighter& fighter);

bool wearsBeastKingSet(const Fighter& fighter);

} // namespace combat
