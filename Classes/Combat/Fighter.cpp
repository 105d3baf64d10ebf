#include "Combat/Fighter.h"

#include "Model/Warrior.h"

namespace combat {
namespace {

constexpr double UNARMED_DELAY = 0.64;

} // namespace

Fighter fighterOf(const CWarrior& character)
{
    Fighter fighter{.power = character.getDefault_power(),
                    .costumePoints = character.getCostume_attack_point(character.getWear_armor_item_id()),
                    .chaos = character.getChaos(),
                    .armor = character.getWear_armor_item_id()};
    user_sword_info sword;
    if (character.getWear_sword() > 0 && character.searchUser_detail_sword(character.getWear_sword(), sword))
        fighter.sword = std::move(sword);
    return fighter;
}

double swingDelay(const Fighter& fighter)
{
    return fighter.sword ? fighter.sword->delay / 1000.0 : UNARMED_DELAY;
}

bool wearsBeastKingSet(const Fighter& fighter)
{
    return fighter.armor == ITEM_BEAST_KING_COSTUME && fighter.sword && fighter.sword->item_id == ITEM_BEAST_KING_SWORD;
}

} // namespace combat
