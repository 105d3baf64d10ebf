/*
 * Chooses which bag entry a recipe consumes, by position alone, except for the hero's sword, where
 * enchant levels from the sword details decide.
 */
#include "Model/Crafting.h"

#include "Model/Warrior.h"

namespace {

constexpr ITEM_ID SLEEPING_SWORD = 29;
constexpr ITEM_ID HERO_SWORD = 150;

} // namespace

int uidToUseUp(const CWarrior& character, ITEM_ID product, ITEM_ID material)
{
    const std::vector<user_items> bag = character.getUser_item();
    const int lastUid = lastOfKind(bag, material).uid;
    user_sword_info least;
    // Without details for the last sword there is no level to start comparing from, so its uid is
    // the answer.
    if (product != HERO_SWORD || material != SLEEPING_SWORD || !character.searchUser_detail_sword(lastUid, least))
        return lastUid;

    // Backwards, so that the earliest of equals wins.
    for (auto entry = bag.rbegin(); entry != bag.rend(); ++entry) {
        // With levels 2, 0, 0 in bag order, the walk ends on the second entry, because an equal
        // level also replaces the choice.
        user_sword_info sword;
        if (entry->item_id == material && character.searchUser_detail_sword(entry->uid, sword) &&
            sword.plus <= least.plus)
            least = sword;
    }
    return least.uid;
}
