/*
 * Turns the rows of ITEM_TABLE into records with localized texts and answers lookups with copies
 * from that map. The first getInstance call reads all the texts, so the localization database has
 * to be ready by then. The workshop queries scan RECIPE_TABLE instead and refill the caller's
 * vector.
 */
#include "Data/ItemFactory.h"

#include "Data/ItemTable.h"
#include "Data/Lookup.h"
#include "Manager/DBManager.h"

namespace {

std::string textOf(const ItemRow& row, bool wantDescription)
{
    // The placeholder needs no lookup, so getItem can build it at any time.
    if (row.id == ITEM_NONE)
        return "NULL";
    return localizationDB().getLocalizationItemString(std::string(row.textKey), wantDescription);
}

item_info recordOf(const ItemRow& row)
{
    const std::string name = textOf(row, false);
    const std::string description = textOf(row, true);
    return {row.id,    std::string(row.image), {name, name}, {description, description}, row.type,
            row.price, row.sellPrice};
}

} // namespace

CItemFactory* CItemFactory::getInstance()
{
    if (!_instance) {
        _instance = new CItemFactory;
        _instance->init();
    }
    return _instance;
}

void CItemFactory::initItemInfoMap()
{
    for (const ItemRow& row : ITEM_TABLE)
        m_ItemInfoMap.emplace(row.id, recordOf(row));
}

bool CItemFactory::getItem(ITEM_ID id, item_info& info) const
{
    return copyRecord(m_ItemInfoMap, id, info);
}

item_info CItemFactory::getItem(ITEM_ID id) const
{
    // Index 0 must hold the placeholder: on a miss the other getItem leaves it untouched.
    item_info info = recordOf(ITEM_TABLE[ITEM_NONE]);
    getItem(id, info);
    return info;
}

bool CItemFactory::getDungeonProduceItemList(int page, std::vector<item_info>& products) const
{
    products.clear();
    for (const RecipeRow& recipe : RECIPE_TABLE) {
        if (recipe.page == page)
            products.push_back(getItem(recipe.product));
    }
    return !products.empty();
}

bool CItemFactory::getDungeonProduceItemMaterialList(ITEM_ID product, std::vector<mat_item_info>& materials) const
{
    materials.clear();
    // Item 72 gives five of item 67; item 15 gives null and an empty list.
    const RecipeRow* recipe = findRecipeRow(product);
    if (recipe)
        materials.assign(recipe->materials().begin(), recipe->materials().end());
    return recipe != nullptr;
}
