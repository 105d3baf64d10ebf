#pragma once

#include "Combat/Effects.h"

// The steps of a swing's damage that hold against monsters and warriors alike.

namespace combat {

inline constexpr int CRITICAL_CHANCE = 10;
/// Which of a warrior's two attacks is shown makes no difference to the damage.
inline constexpr int SECOND_ATTACK_CHANCE = 50;

struct Damage
{
    int points = 0;
    int poison = 0; ///< For each tick. The strongest poison of a fight stays to its end.

    bool operator==(const Damage&) const = default;
};

/// Power, sword, effect, critical and the attack options. Costume, chaos and the target's armour come after it.
Damage rollBaseDamage(const Fighter& fighter, Blow blow, int targetElement, const Rolls& rolls);

/// With a chaos option, each point of chaos adds a tenth, up to double.
int withChaos(const Fighter& fighter, int points);

/// What is left of a blow on that armour: at least 1.
int throughArmor(ITEM_ID armor, int points);

} // namespace combat
