#pragma once

#include "Combat/Damage.h"

class CMonster;

// The rules that hold only between a warrior and a monster.

namespace combat {

inline constexpr StunChances MONSTER_STUN_CHANCES{.option = 5, .gem1 = 5, .gem2 = 7};

Damage rollWarriorDamage(const Fighter& fighter, Blow blow, const CMonster& target, const Rolls& rolls);

/// `heavy` is the monster's second kind of attack.
int rollMonsterDamage(const CMonster& attacker, bool heavy, ITEM_ID targetArmor, const Rolls& rolls);

/// Seconds from the landing of that attack to the monster's next.
double attackDelay(const CMonster& attacker, bool heavy);

/// What a spell caster shows with its attack. It does no harm of its own.
std::optional<EFFECT_TYPE> spellOf(const CMonster& attacker, bool heavy);

} // namespace combat
