/*
 * Decides which effect a swing carries and what that effect is worth. chooseBlow tries the sword's
 * options and then its gems, and returns a Blow whose code remembers the source. That code later
 * goes to effectBonus and poisonStrength, which look up the strength again on the same sword.
 * Random numbers are drawn along the way, so the order of the checks decides which draw belongs to
 * which effect.
 */
#include "Combat/Effects.h"

#include "Combat/Options.h"

namespace combat {
namespace {

using enum EffectCode;

constexpr int EFFECT_CHANCE = 20;
constexpr float STUN_SECONDS_PER_GEM = 0.5f;

// Ties a socketed item to the blow it causes. The stun gems share one blow without a code, so only
// the item tells them apart.
struct Gem
{
    ITEM_ID item;
    Blow blow;
    int points = 0; ///< Of a poison tick, or against the undead.
};

// Searched by item in gemsOf and by blow in poisonStrength. The second search needs each poison
// gem to keep a code of its own.
constexpr Gem GEMS[] = {
    {ITEM_COLD_GEM_1, {EFFECT_ICE_HIT, ColdGem1}},
    {ITEM_COLD_GEM_2, {EFFECT_ICE_HIT, ColdGem2}},
    {ITEM_COLD_GEM_3, {EFFECT_ICE_HIT, ColdGem3}},
    {ITEM_FIRE_GEM_1, {EFFECT_FIRE_HIT, FireGem1}},
    {ITEM_FIRE_GEM_2, {EFFECT_FIRE_HIT, FireGem2}},
    {ITEM_FIRE_GEM_3, {EFFECT_FIRE_HIT, FireGem3}},
    {ITEM_POISON_GEM_1, {EFFECT_POISON_HIT, PoisonGem1}, 5},
    {ITEM_POISON_GEM_2, {EFFECT_POISON_HIT, PoisonGem2}, 10},
    {ITEM_HOLY_GEM_1, {EFFECT_LIGHT_HIT, HolyGem1}, 5},
    {ITEM_HOLY_GEM_2, {EFFECT_LIGHT_HIT, HolyGem2}, 8},
    {ITEM_STUN_GEM_1, {EFFECT_STUN}},
    {ITEM_STUN_GEM_2, {EFFECT_STUN}},
};

/// What a cold or fire gem of one grade adds, by how the target takes its element.
struct GemDamage
{
    // Both ends of a range can be rolled.
    AttackRange weak;
    AttackRange resistant;
    AttackRange neutral;
};

constexpr GemDamage GRADE_1{{10, 20}, {3, 5}, {5, 10}};
constexpr GemDamage GRADE_2{{20, 40}, {5, 10}, {10, 20}};
constexpr GemDamage GRADE_3{{40, 60}, {10, 15}, {20, 30}};

/// In socket order, without the items that do nothing in a fight.
std::vector<Gem> gemsOf(const user_sword_info& sword)
{
    std::vector<Gem> gems;
    // Two gems of the same kind give two entries, and each is tried and counted by itself.
    for (const ITEM_ID item : sword.socket_items) {
        if (const auto* gem = std::ranges::find(GEMS, item, &Gem::item); gem != std::end(GEMS))
            gems.push_back(*gem);
    }
    return gems;
}

// The order of the checks is the priority: cold, fire, poison, stun, holy. The first that fires
// ends the search, so later options are not rolled.
std::optional<Blow> blowOfOptions(const user_sword_info& sword, int target, StunChances stun, const Rolls& rolls)
{
    // A missing option takes no number from the source, because the roll is reached only if the
    // option is there.
    const auto fires = [&](const Options& options, SwordOption kind, int percent = EFFECT_CHANCE) {
        return hasOption(options, kind) && rolls.isJewelryEffect(percent);
    };
    if (fires(sword.options_all, OPTION_COLD_DAMAGE))
        return Blow{EFFECT_ICE_HIT, ColdOption};
    if (fires(sword.options_all, OPTION_FIRE_DAMAGE))
        return Blow{EFFECT_FIRE_HIT, FireOption};

    // The default poison is rolled first but not returned yet, because the random one gets its own
    // roll and the two can fire together as BothPoisons.
    const bool defaultPoison = fires(sword.options_default, OPTION_BLEED_DAMAGE);
    if (fires(sword.options_random, OPTION_BLEED_DAMAGE))
        return Blow{EFFECT_POISON_HIT, defaultPoison ? BothPoisons : RandomPoison};
    if (defaultPoison)
        return Blow{EFFECT_POISON_HIT, DefaultPoison};

    if (fires(sword.options_all, OPTION_STUN, stun.option))
        return Blow{EFFECT_STUN};
    // No roll here: against the undead this option strikes whenever none of the checks above has
    // fired.
    if (hasOption(sword.options_all, OPTION_UNDEAD_DAMAGE) && target == ELEMENT_UNDEAD)
        return Blow{EFFECT_LIGHT_HIT, HolyOption};
    return std::nullopt;
}

bool gemFires(const Gem& gem, int target, StunChances stun, const Rolls& rolls)
{
    // A holy gem needs no roll either, so against the undead the gems in later sockets are not
    // reached.
    if (gem.blow.hit == EFFECT_LIGHT_HIT)
        return target == ELEMENT_UNDEAD;
    if (gem.blow.hit == EFFECT_STUN)
        return rolls.isJewelryEffect(gem.item == ITEM_STUN_GEM_1 ? stun.gem1 : stun.gem2);
    return rolls.isJewelryEffect(EFFECT_CHANCE);
}

// Cold and fire are each other's weakness. Only these two may be passed as the element, since
// anything but cold is treated as fire.
bool isWeakAgainst(int target, Element element)
{
    return target == (element == ELEMENT_COLD ? ELEMENT_FIRE : ELEMENT_COLD);
}

/// Unlike the gems, the options do nothing to the undead.
int optionDamage(int value, Element element, int target)
{
    // An option of 7 adds 14 to a weak target, 3 to one of the same element, 7 to a plain one and
    // 0 to the undead.
    if (isWeakAgainst(target, element))
        return 2 * value;
    if (target == element)
        return value / 2;
    return target == ELEMENT_PLAIN ? value : 0;
}

int gemDamage(const GemDamage& grade, Element element, int target, const Rolls& rolls)
{
    // Plain and undead targets both fall to the neutral range.
    const AttackRange& range = isWeakAgainst(target, element) ? grade.weak
                               : target == element            ? grade.resistant
                                                              : grade.neutral;
    return rolls.getRandomDamage(range.low, range.high);
}

/// Every holy gem joins in, whichever option or gem made the blow holy.
int holyDamage(const user_sword_info& sword, EffectCode code)
{
    // The option's own value counts only if the option made the blow. A value of 6 with holy gems
    // of 5 and 8 gives 19, while a blow made by one of the gems gives 13.
    int damage = code == HolyOption ? lastOption(sword.options_all, OPTION_UNDEAD_DAMAGE) : 0;
    for (const Gem& gem : gemsOf(sword))
        damage += gem.blow.hit == EFFECT_LIGHT_HIT ? gem.points : 0;
    return damage;
}

} // namespace

Blow chooseBlow(const Fighter& fighter, bool critical, int targetElement, StunChances stun, const Rolls& rolls)
{
    // A critical swing returns before any option or gem is rolled.
    if (critical)
        return {EFFECT_CRITICAL};
    if (!fighter.sword)
        return {};
    if (const auto blow = blowOfOptions(*fighter.sword, targetElement, stun, rolls))
        return *blow;
    for (const Gem& gem : gemsOf(*fighter.sword)) {
        if (gemFires(gem, targetElement, stun, rolls))
            return gem.blow;
    }
    return {};
}

int effectBonus(const user_sword_info& sword, EffectCode code, int targetElement, const Rolls& rolls)
{
    switch (code) {
    case ColdOption:
        // If the sword has the option more than once, the last one counts and the values are not
        // added up.
        return optionDamage(lastOption(sword.options_all, OPTION_COLD_DAMAGE), ELEMENT_COLD, targetElement);
    case FireOption:
        return optionDamage(lastOption(sword.options_all, OPTION_FIRE_DAMAGE), ELEMENT_FIRE, targetElement);
    case ColdGem1: return gemDamage(GRADE_1, ELEMENT_COLD, targetElement, rolls);
    case ColdGem2: return gemDamage(GRADE_2, ELEMENT_COLD, targetElement, rolls);
    case ColdGem3: return gemDamage(GRADE_3, ELEMENT_COLD, targetElement, rolls);
    case FireGem1: return gemDamage(GRADE_1, ELEMENT_FIRE, targetElement, rolls);
    case FireGem2: return gemDamage(GRADE_2, ELEMENT_FIRE, targetElement, rolls);
    case FireGem3: return gemDamage(GRADE_3, ELEMENT_FIRE, targetElement, rolls);
    case HolyOption:
    case HolyGem1:
    case HolyGem2: return targetElement == ELEMENT_UNDEAD ? holyDamage(sword, code) : 0;
    // Poison, stun, critical and normal blows add no points. The worth of poison comes from
    // poisonStrength.
    default: return 0;
    }
}

int poisonStrength(const user_sword_info& sword, EffectCode code, const Rolls& rolls)
{
    // These rolls are separate from the one that chose the blow. They come before the switch, so
    // they use up numbers even when the result is 0.
    int fromGems = 0;
    for (const Gem& gem : gemsOf(sword)) {
        if (gem.blow.hit == EFFECT_POISON_HIT && rolls.isJewelryEffect(EFFECT_CHANCE))
            fromGems += gem.points;
    }
    const int fromDefault = lastOption(sword.options_default, OPTION_BLEED_DAMAGE);
    const int fromRandom = lastOption(sword.options_random, OPTION_BLEED_DAMAGE);

    switch (code) {
    case DefaultPoison: return fromDefault + fromGems;
    case RandomPoison: return fromRandom + fromGems;
    case BothPoisons: return fromDefault + fromRandom + fromGems;
    case PoisonGem1:
    case PoisonGem2:
        // The gem that made the blow is worth at least its own points, even if its roll above
        // failed. For a blow of the 5-point gem on a sword that also holds the 10-point one, the
        // result is 5 if neither roll succeeds, 10 if only the stronger does and 15 if both do.
        // Both codes are in GEMS, so the search finds an entry.
        return std::max(std::ranges::find(GEMS, Blow{EFFECT_POISON_HIT, code}, &Gem::blow)->points, fromGems);
    default: return 0;
    }
}

float nextStunSeconds(const Fighter& fighter, float previous)
{
    if (!fighter.sword)
        return previous;
    const auto isStunGem = [](const Gem& gem) { return gem.blow.hit == EFFECT_STUN; };
    const auto gems = std::ranges::count_if(gemsOf(*fighter.sword), isStunGem);
    // The caller passes the last result back in. With two stun gems, 1 second grows to 2 and then
    // to 3; without stun gems it stays as it is.
    return previous + STUN_SECONDS_PER_GEM * static_cast<float>(gems);
}

} // namespace combat
