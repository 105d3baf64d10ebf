/*
 * Finds a character's items and sword records by uid, stopping at the first list that has a match,
 * and works out the armour bonus.
 */
#include "Model/Warrior.h"

#include "Model/SwordStats.h"
#include "Model/User.h"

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
    // Stays default-constructed if there is no current character or the worn sword has no record.
    user_sword_info sword;
    if (const CWarrior* current = user().getCurrentWarrior())
        user().searchUser_all_detail_sword(current->getWear_sword(), sword);
    return armorAttackBonus(armorItemId, sword.item_id);
}
