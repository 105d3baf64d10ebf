/*
 * Applies the shared damage steps to a blow between two warriors, with the target treated as a
 * plain element. The PvP option, the costume, chaos and the target's armour follow the base roll
 * in that order.
 */
#include "Combat/PlayerFight.h"

#include "Combat/Options.h"
#include "Model/Warrior.h"

namespace combat {
namespace {

constexpr ITEM_ID ITEM_GLADIATOR_COSTUME = 94;

/// Only whole hundreds of percent count, on purpose.
int withPvpOption(const Fighter& fighter, int points)
{
    const int percent = fighter.sword ? lastOption(fighter.sword->options_all, OPTION_PVP_INCREASE) : 0;
    // The division drops the rest: 99 leaves the points as they are, 150 doubles them and 200
    // triples them.
    return percent > 0 ? points * (percent / 100 + 1) : points;
}

int withCostume(const Fighter& fighter, int points)
{
    const bool addsATenth = fighter.armor == ITEM_GLADIATOR_COSTUME || fighter.armor == ITEM_DRAGON_ARMOUR;
    // The tenth takes the place of the costume points and is cut to a whole number: 57 becomes 62.
    return points + (addsATenth ? points / 10 : fighter.costumePoints);
}

} // namespace

Fighter opponentOf(const CWarrior& opponent)
{
    const std::vector<user_sword_info> swords = opponent.getUser_detail_sword();
    // The check for an empty list has to come before front().
    const bool armed = opponent.getWear_sword() > 0 && !swords.empty() && swords.front().item_id != ITEM_NONE;
    return fighterOf(opponent, armed ? std::optional(swords.front()) : std::nullopt);
}

Blow chooseBlowAtPlayer(const Fighter& attacker, bool critical, const Rolls& rolls)
{
    return chooseBlow(attacker, critical, ELEMENT_PLAIN, PLAYER_STUN_CHANCES, rolls);
}

Damage rollDamageToPlayer(const Fighter& attacker, Blow blow, ITEM_ID targetArmor, const Rolls& rolls)
{
    Damage damage = rollBaseDamage(attacker, blow, ELEMENT_PLAIN, rolls);
    // Each step works on the result of the one before, so the order matters. A base of 50 with a
    // PvP option of 100 makes 100, dragon armour 110, chaos 5 with its option 165, and a target in
    // the beast king costume leaves 160. The poison is not changed.
    damage.points = withPvpOption(attacker, damage.points);
    damage.points = withCostume(attacker, damage.points);
    damage.points = withChaos(attacker, damage.points);
    damage.points = throughArmor(targetArmor, damage.points);
    return damage;
}

} // namespace combat
