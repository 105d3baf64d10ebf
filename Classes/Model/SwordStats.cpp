/*
 * Derives fighting figures from a sword's record and the armour worn: elements, the armour's bonus
 * and the attack range.
 */
#include "Model/SwordStats.h"

namespace {

struct ArmorBonus
{
    ITEM_ID armor;
    int attack;
};

constexpr ArmorBonus ARMOR_BONUSES[] = {{89, 1}, {90, 3}, {92, 3}};
constexpr int BEAST_KING_SET_BONUS = 5;

// Several gems lead to one element, so the table is searched for the exact pair of gem and
// element.
constexpr std::pair<ITEM_ID, SwordOption> GEM_ELEMENTS[] = {
    {ITEM_COLD_GEM_1, OPTION_COLD_DAMAGE},    {ITEM_COLD_GEM_2, OPTION_COLD_DAMAGE},
    {ITEM_COLD_GEM_3, OPTION_COLD_DAMAGE},    {ITEM_FIRE_GEM_1, OPTION_FIRE_DAMAGE},
    {ITEM_FIRE_GEM_2, OPTION_FIRE_DAMAGE},    {ITEM_FIRE_GEM_3, OPTION_FIRE_DAMAGE},
    {ITEM_POISON_GEM_1, OPTION_BLEED_DAMAGE}, {ITEM_POISON_GEM_2, OPTION_BLEED_DAMAGE},
    {ITEM_HOLY_GEM_1, OPTION_UNDEAD_DAMAGE},  {ITEM_HOLY_GEM_2, OPTION_UNDEAD_DAMAGE},
    {ITEM_STUN_GEM_1, OPTION_STUN},           {ITEM_STUN_GEM_2, OPTION_STUN},
};

} // namespace

bool hasElement(const user_sword_info& sword, SwordOption element)
{
    const auto givesElement = [element](ITEM_ID gem) {
        return std::ranges::count(GEM_ELEMENTS, std::pair(gem, element)) > 0;
    };
    return std::ranges::count(sword.options_all, element, &user_sword_info_option::attribute) > 0 ||
           std::ranges::any_of(sword.socket_items, givesElement);
}

int armorAttackBonus(ITEM_ID armor, ITEM_ID sword)
{
    // Returns in either case, so this costume does not reach the table below.
    if (armor == ITEM_BEAST_KING_COSTUME)
        return sword == ITEM_BEAST_KING_SWORD ? BEAST_KING_SET_BONUS : 0;

    const auto* bonus = std::ranges::find(ARMOR_BONUSES, armor, &ArmorBonus::armor);
    // An armour that is not in the table adds nothing.
    return bonus == std::end(ARMOR_BONUSES) ? 0 : bonus->attack;
}

std::string AttackRange::text() const
{
    return std::to_string(low) + " ~ " + std::to_string(high);
}

AttackRange attackRange(const user_sword_info& sword, int bonus)
{
    // Integer division drops the fraction. Power 20 at level 5 gives 20 + (20 + 5) * 5 / 10 = 20 +
    // 12 = 32, and a bonus of 3 makes it 35. At level 0 the power stays as it is. The bonus is
    // added afterwards, so enchanting does not multiply it.
    const auto enchanted = [&](int power) { return power + (power + sword.plus) * sword.plus / 10; };
    return {enchanted(sword.power_min) + bonus, enchanted(sword.power_max) + bonus};
}
