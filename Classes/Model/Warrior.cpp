#include "Model/Warrior.h"

#include "Model/User.h"

namespace {

struct ArmorBonus
{
    ITEM_ID armor;
    int attack;
};

constexpr ArmorBonus ARMOR_BONUSES[] = {{89, 1}, {90, 3}, {92, 3}};
constexpr int BEAST_KING_SET_BONUS = 5;

bool currentCharacterWields(ITEM_ID swordItemId)
{
    const CWarrior* current = user().getCurrentWarrior();
    user_sword_info sword;
    return current && user().searchUser_all_detail_sword(current->getWear_sword(), sword) &&
           sword.item_id == swordItemId;
}

} // namespace

bool CWarrior::searchUser_items_info(int uid, user_items& found) const
{
    return findByUid(m_user_sword, uid, found) || findByUid(m_user_material, uid, found) ||
           findByUid(m_user_etc, uid, found) || findByUid(m_user_supplies, uid, found);
}

bool CWarrior::searchUser_detail_sword(int uid, user_sword_info& found) const
{
    return findByUid(m_user_detail_sword, uid, found);
}

int CWarrior::getCostume_attack_point(int armorItemId) const
{
    if (armorItemId == ITEM_BEAST_KING_COSTUME)
        return currentCharacterWields(ITEM_BEAST_KING_SWORD) ? BEAST_KING_SET_BONUS : 0;

    const auto* bonus = std::ranges::find(ARMOR_BONUSES, armorItemId, &ArmorBonus::armor);
    return bonus == std::end(ARMOR_BONUSES) ? 0 : bonus->attack;
}
