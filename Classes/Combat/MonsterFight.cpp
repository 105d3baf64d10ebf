/*
 * Applies the shared damage steps to fights between a warrior and a monster, in both directions.
 * The warrior's side builds on the base roll, while the monster's side rolls between its own power
 * limits and then goes through the target's armour.
 */
#include "Combat/MonsterFight.h"

#include "Model/Monster.h"

namespace combat {
namespace {

/// The viking's furs take off one part in this many.
constexpr int VIKING_SHARE = 20;

// Both ids belong to the range, and the ranges in the table do not overlap.
struct Caster
{
    int firstId;
    int lastId;
    EFFECT_TYPE spell;
    EFFECT_TYPE heavySpell;
};

constexpr Caster CASTERS[] = {
    {47, 48, EFFECT_F, EFFECT_F},
    {49, 50, EFFECT_I, EFFECT_S},
    {51, 52, EFFECT_P, EFFECT_P},
};

} // namespace

Damage rollWarriorDamage(const Fighter& fighter, Blow blow, const CMonster& target, const Rolls& rolls)
{
    Damage damage = rollBaseDamage(fighter, blow, target.getAttribute(), rolls);
    // Costume points go in before chaos and grow with it: with a chaos option and chaos 5, 40 + 10
    // points become 75. No armour step follows for a monster.
    damage.points = withChaos(fighter, damage.points + fighter.costumePoints);
    return damage;
}

int rollMonsterDamage(const CMonster& attacker, bool heavy, ITEM_ID targetArmor, const Rolls& rolls)
{
    int points = heavy ? rolls.getRandomDamage(attacker.getType2_power_min(), attacker.getType2_power_max())
                       : rolls.getRandomDamage(attacker.getType1_power_min(), attacker.getType1_power_max());
    if (targetArmor == ITEM_VIKING_COSTUME)
        points -= points / VIKING_SHARE;
    return throughArmor(targetArmor, points);
}

double attackDelay(const CMonster& attacker, bool heavy)
{
    return (heavy ? attacker.getType2_delay() : attacker.getType1_delay()) / 1000.0;
}

std::optional<EFFECT_TYPE> spellOf(const CMonster& attacker, bool heavy)
{
    for (const Caster& caster : CASTERS) {
        if (attacker.getMonster_id() >= caster.firstId && attacker.getMonster_id() <= caster.lastId)
            return heavy ? caster.heavySpell : caster.spell;
    }
    // Monsters with ids outside the table show no spell.
    return std::nullopt;
}

} // namespace combat
