#pragma once

#include "Data/ItemId.h"

#include <string_view>

/// One offer of the gem shop. Both pictures are frames of the sheet cash.
struct _shopitem_info
{
    ITEM_ID item_id = 0;
    std::string_view picture;        ///< The cell in the shop.
    std::string_view detail_picture; ///< The whole confirmation popup.
    int gem_priced = 0;
    int price = 0;
    int count = 0; ///< Units of the item, or the amount of gold.
};

/// Not an item: the shop buys it as one purchase of each of the three potions.
inline constexpr ITEM_ID ITEM_POTION_SET = 1000;

/// In this order. The large potions are cheaper here than in their own offer.
inline constexpr _shopitem_info POTION_SET_PURCHASES[] = {
    {.item_id = ITEM_POTION_LARGE, .price = 10, .count = 5},
    {.item_id = ITEM_POTION_MEDIUM, .price = 10, .count = 5},
    {.item_id = ITEM_POTION_SMALL, .price = 5, .count = 5},
};

/// The cell named for 30000 gives 50000 on purpose.
inline constexpr _shopitem_info _gShopGoldItemInfoTable[] = {
    {ITEM_GOLD, "cash_gold_5000.jpg", "cash_itemex_gold5000.png", 1, 5, 5000},
    {ITEM_GOLD, "cash_gold_11000.jpg", "cash_itemex_gold11000.png", 1, 10, 11000},
    {ITEM_GOLD, "cash_gold_25000.jpg", "cash_itemex_gold25000.png", 1, 20, 25000},
    {ITEM_GOLD, "cash_gold_30000.jpg", "cash_itemex_gold50000.png", 1, 30, 50000},
    {ITEM_GOLD, "cash_gold_100000.jpg", "cash_itemex_gold100000.png", 1, 50, 100000},
};

/// The last row is never shown: it fills the sheet up to two whole pages.
inline constexpr _shopitem_info _gShopItemInfoTable[] = {
    {145, "cash_item_bete.jpg", "cash_itemex_bete.png", 1, 30, 1},
    {151, "cash_item_she.jpg", "cash_itemex_she.png", 1, 5, 1},
    {79, "cash_item_ble.jpg", "cash_itemex_ble.png", 1, 5, 1},
    {88, "cash_item_revi.jpg", "cash_itemex_revi.png", 1, 10, 3},
    {98, "cash_item_spe.jpg", "cash_itemex_spe.png", 1, 15, 1},
    {87, "cash_item_hpl.jpg", "cash_itemex_hpl.png", 1, 15, 5},
    {86, "cash_item_hpm.jpg", "cash_itemex_hpm.png", 1, 10, 5},
    {85, "cash_item_hps.jpg", "cash_itemex_hps.png", 1, 5, 5},
    {ITEM_POTION_SET, "cash_item_hpset.jpg", "cash_itemex_hpset.png", 1, 25, 1},
    {ITEM_POTION_SET, "cash_item_hpset.jpg", "cash_itemex_hpset.png", 1, 25, 1},
};

/// Ends in a filler too.
inline constexpr _shopitem_info _gShopCostumeInfoTable[] = {
    {148, "cash_item_cos9.jpg", "cash_itemex_cos9.png", 1, 30, 1},
    {93, "cash_item_cos1.jpg", "cash_itemex_cos1.png", 1, 15, 1},
    {94, "cash_item_cos2.jpg", "cash_itemex_cos2.png", 1, 25, 1},
    {95, "cash_item_cos3.jpg", "cash_itemex_cos3.png", 1, 15, 1},
    {96, "cash_item_cos4.jpg", "cash_itemex_cos4.png", 1, 20, 1},
    {97, "cash_item_cos5.jpg", "cash_itemex_cos5.png", 1, 15, 1},
    {144, "cash_item_cos6.jpg", "cash_itemex_cos6.png", 1, 50, 1},
    {93, "cash_item_cos1.jpg", "cash_itemex_cos1.png", 1, 15, 1},
};
