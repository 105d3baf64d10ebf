#pragma once

#include "Combat/Damage.h"

// The rules that hold only between two warriors. They are the same for both sides, and for honour and chaos fights.

namespace combat {

inline constexpr StunChances PLAYER_STUN_CHANCES{.option = 3, .gem1 = 3, .gem2 = 5};

/// An opponent's record holds no sword but the worn one, so the uids are not compared.
Fighter opponentOf(const CWarrior& opponent);

Blow chooseBlowAtPlayer(const Fighter& attacker, bool critical, const Rolls& rolls);

Damage rollDamageToPlayer(const Fighter& attacker, Blow blow, ITEM_ID targetArmor, const Rolls& rolls);

} // namespace combat
