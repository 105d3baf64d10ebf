/*
 * Searches and edits plain lists of owned things by linear search; the first match counts, except
 * in lastOfKind, which searches from the back.
 */
#include "Model/Items.h"

void storeByUid(std::vector<user_sword_info>& swords, const user_sword_info& sword)
{
    const auto known = std::ranges::find(swords, sword.uid, &user_sword_info::uid);
    if (known == swords.end())
        swords.push_back(sword);
    else
        *known = sword;
}

std::vector<int> uidsOf(const std::vector<user_items>& items)
{
    std::vector<int> uids(items.size());
    std::ranges::transform(items, uids.begin(), &user_items::uid);
    return uids;
}

user_items lastOfKind(const std::vector<user_items>& items, ITEM_ID id)
{
    const auto last = std::ranges::find(items.rbegin(), items.rend(), id, &user_items::item_id);
    return last != items.rend() ? *last : user_items{};
}

bool takeOnePiece(std::vector<user_items>& items, int uid)
{
    const auto entry = std::ranges::find(items, uid, &user_items::uid);
    if (entry == items.end())
        return false;
    // A stack of 3 stays with 2, while a stack of 1 reaches 0 and is erased, which moves the later
    // entries up and invalidates iterators to them.
    if (--entry->count <= 0)
        items.erase(entry);
    return true;
}
