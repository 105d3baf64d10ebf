#pragma once

#include "Data/ItemInfo.h"
#include "Data/RecipeTable.h"

#include <map>
#include <vector>

/// The item catalogue. It reads its texts on first use and keeps them in that language. UI thread only.
class CItemFactory
{
public:
    static CItemFactory* getInstance();

    /// Leaves `info` as it is when there is no such item.
    bool getItem(ITEM_ID id, item_info& info) const;
    /// The placeholder, whose id is 0 and whose texts are "NULL", when there is no such item.
    item_info getItem(ITEM_ID id) const;
    int getItemInfoMapSize() const { return static_cast<int>(m_ItemInfoMap.size()); }

    /// What one page of the magic workshop offers. False, with an empty list, when there is no such page.
    bool getDungeonProduceItemList(int page, std::vector<item_info>& products) const;
    /// False, with an empty list, when the item has no recipe.
    bool getDungeonProduceItemMaterialList(ITEM_ID product, std::vector<mat_item_info>& materials) const;

private:
    void init() { initItemInfoMap(); }
    void initItemInfoMap();

    static inline CItemFactory* _instance = nullptr;
    std::map<ITEM_ID, item_info> m_ItemInfoMap;
};

inline CItemFactory& itemFactory()
{
    return *CItemFactory::getInstance();
}
