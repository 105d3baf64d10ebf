#pragma once

#include "Combat/Fighter.h"
#include "Combat/Rolls.h"
#include "Data/EffectType.h"

// What a sword's options and gems add to a swing.

namespace combat {

/// A monster's attribute. A warrior counts as plain: the elements do their face value, and holy never strikes.
enum Element : int
{
    ELEMENT_FIRE = 1,
    ELEMENT_COLD = 2,
    ELEMENT_PLAIN = 3,
    ELEMENT_UNDEAD = 4,
};

/// The option or gem behind a swing's effect, which decides its bonus. A stun has none.
enum class EffectCode
{
    None,
    ColdOption,
    FireOption,
    DefaultPoison,
    HolyOption,
    ColdGem1,
    FireGem1,
    PoisonGem1,
    HolyGem1,
    ColdGem2,
    FireGem2,
    PoisonGem2,
    HolyGem2,
    ColdGem3,
    FireGem3,
    RandomPoison,
    BothPoisons,
};

/// The kind of one swing. A critical one carries no other effect.
struct Blow
{
    EFFECT_TYPE hit = EFFECT_NORMAL;
    EffectCode code = EffectCode::None;

    bool operator==(const Blow&) const = default;
};

/// In percent.
struct StunChances
{
    int option;
    int gem1;
    int gem2;
};

/// The first of the sword's options that fires, or else the first of its gems.
Blow chooseBlow(const Fighter& fighter, bool critical, int targetElement, StunChances stun, const Rolls& rolls);

/// The extra damage of a cold, fire or holy blow.
int effectBonus(const user_sword_info& sword, EffectCode code, int targetElement, const Rolls& rolls);

/// The damage of a poison tick that this blow is worth; 0 if it is not poisoned. Each poison gem is rolled either way.
int poisonStrength(const user_sword_info& sword, EffectCode code, const Rolls& rolls);

inline constexpr double POISON_INTERVAL = 1.5;
inline constexpr float BASE_STUN_SECONDS = 1;

/// Each stun of a fight is longer than the one before, by half a second for every stun gem.
float nextStunSeconds(const Fighter& fighter, float previous);

} // namespace combat
