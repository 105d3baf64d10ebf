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
