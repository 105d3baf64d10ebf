/*
 * Takes a snapshot of a warrior as a Fighter, so that the damage rules need not ask the character
 * again. The overload without a sword looks up the worn one and hands it to the other, which fills
 * in the rest.
 */
#include "Combat/Fighter.h"

#include "Model/SwordStats.h"
#include "Model/Warrior.h"

namespace combat {
namespace {

constexpr double UNARMED_DELAY = 0.64;

} // namespace

Fighter fighterOf(const CWarrior& character, std::optional<user_sword_info> sword)
{
    Fighter fighter{.power = character.getDefault_power(),
                    .chaos = character.getChaos(),
                    .armor = character.getWear_armor_item_id(),
                    .sword = std::move(sword)};
    // The bonus depends on armour and sword together, so it is computed once the sword is in
    // place. The parameter has been moved from by then.
    fighter.costumePoints = armorAttackBonus(fighter.armor, fighter.swordItem());
    return fighter;
}

Fighter fighterOf(const CWarrior& character)
{
    user_sword_info sword;
    const bool armed =
        character.getWear_sword() > 0 && character.searchUser_detail_sword(character.getWear_sword(), sword);
    return fighterOf(character, armed ? std::optional(sword) : std::nullopt);
}

double swingDelay(const Fighter& fighter)
{
    // The sword's delay is in milliseconds: 800 gives 0.8 seconds.
    return fighter.sword ? fighter.sword->delay / 1000.0 : UNARMED_DELAY;
}

bool wearsBeastKingSet(const Fighter& fighter)
{
    return fighter.armor == ITEM_BEAST_KING_COSTUME && fighter.swordItem() == ITEM_BEAST_KING_SWORD;
}

} // namespace combat
