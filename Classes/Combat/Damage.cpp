/*
 * Works out a swing's damage in steps that the monster and player rules put together in their own
 * order. The base roll draws the random numbers and fills in both points and poison, while the
 * chaos and armour steps are plain arithmetic on points.
 */
#include "Combat/Damage.h"

#include "Combat/Options.h"

namespace combat {
namespace {

constexpr int DRAGON_ARMOR_DEFENCE = 10;
constexpr int BEAST_KING_DEFENCE = 5;
constexpr int FULL_CHAOS = 10;

/// A grade above 6 is no better than none, on purpose.
int criticalFactor(const Fighter& fighter)
{
    // The set's extra grade can help or hurt: 3 becomes 4 and triples the blow, but 6 becomes 7
    // and falls back to double.
    int grade = fighter.sword ? lastOption(fighter.sword->options_all, OPTION_CRITICAL_DAMAGE) : 0;
    if (wearsBeastKingSet(fighter))
        ++grade;
    return grade >= 4 && grade <= 6 ? 3 : 2;
}

} // namespace

Damage rollBaseDamage(const Fighter& fighter, Blow blow, int targetElement, const Rolls& rolls)
{
    Damage damage{fighter.power};
    if (fighter.sword) {
        const auto [low, high] = attackRange(*fighter.sword, 0);
        damage.points += rolls.getRandomDamage(low, high);
        damage.points += effectBonus(*fighter.sword, blow.code, targetElement, rolls);
        damage.poison = poisonStrength(*fighter.sword, blow.code, rolls);
    }
    // The factor covers power, sword roll and effect bonus, but not the attack options added
    // below. Power 20, a roll of 30, factor 2 and an option of 5 give (20 + 30) * 2 + 5 = 105.
    if (blow.hit == EFFECT_CRITICAL)
        damage.points *= criticalFactor(fighter);
    if (fighter.sword)
        damage.points += sumOfOptions(fighter.sword->options_all, OPTION_ATTACK_POWER);
    return damage;
}

int withChaos(const Fighter& fighter, int points)
{
    if (!fighter.sword || lastOption(fighter.sword->options_all, OPTION_CHAOS_INCREASE) <= 0 || fighter.chaos <= 0)
        return points;
    // Single precision is part of the rule: it decides where the product is cut off.
    const float factor = 1.0f + static_cast<float>(std::min(fighter.chaos, FULL_CHAOS) * 10) / 100.0f;
    // The fraction is cut off, not rounded: chaos 5 gives a factor of 1.5, so 41 points become 61.
    return static_cast<int>(factor * static_cast<float>(points));
}

int throughArmor(ITEM_ID armor, int points)
{
    if (armor == ITEM_DRAGON_ARMOUR)
        points -= DRAGON_ARMOR_DEFENCE;
    else if (armor == ITEM_BEAST_KING_COSTUME)
        points -= BEAST_KING_DEFENCE;
    // A blow of 8 on dragon armour would come to -2 and is raised to 1.
    return std::max(points, 1);
}

} // namespace combat
