/*
 * Trades gold, gems and materials for goods, bag pages and crafted items, always checking the
 * client's request against fixed tables. The store functions and craft change the bag line by line
 * before the last check. A Refusal can therefore leave the character half changed, and the caller
 * must drop those changes instead of committing them.
 */
#include "StandIn/Server/Rules/Trade.h"

#include "Data/ItemTable.h"
#include "Data/RecipeTable.h"
#include "Data/ShopTable.h"
#include "StandIn/Server/Rules/Inventory.h"
#include "StandIn/Server/Rules/Refusal.h"

#include <algorithm>
#include <span>

namespace standin {
namespace {

// Each id here needs a row in the item table, since buyInStore uses the row without a null check.
constexpr ITEM_ID STORE_GOODS[] = {1, 2, 3, 4, 6, 67, 68, 32, 31, 64, 65, 66, 140, 80, 77};

// Spans let tables of different lengths stand in one array.
constexpr std::span<const _shopitem_info> GEM_OFFERS[] = {_gShopGoldItemInfoTable, _gShopItemInfoTable,
                                                          _gShopCostumeInfoTable, POTION_SET_PURCHASES};

struct PagePrice
{
    Currency currency;
    int price;

    bool operator==(const PagePrice&) const = default;
};

/// Of the second page and the third.
constexpr PagePrice PAGE_PRICES[] = {{Currency::Gold, 10000}, {Currency::Gems, 10}};

// Item, count and price must all match in the same row, so the price of one offer cannot be
// combined with the count of another.
bool isGemOffer(ItemCount goods, int price)
{
    return std::ranges::any_of(GEM_OFFERS, [&](const auto& offers) {
        return std::ranges::any_of(offers, [&](const _shopitem_info& offer) {
            return offer.item_id == goods.id && offer.count == goods.count && offer.price == price;
        });
    });
}

} // namespace

void buyInStore(Character& character, const std::vector<ItemCount>& goods, std::int64_t total, Dice& dice)
{
    std::int64_t price = 0;
    for (const ItemCount& line : goods) {
        refuseUnless(std::ranges::count(STORE_GOODS, line.id) > 0, "the store does not sell that");
        give(character, line, dice);
        // Widened before the multiplication: 50000 pieces at 50000 gold make 2500000000, which is
        // too much for an int.
        price += std::int64_t{findItemRow(line.id)->price} * line.count;
    }
    refuseUnless(total == price, "not the store's price");
    pay(character.gold, price);
}

void sellToStore(Character& character, const Items& goods, std::int64_t total)
{
    std::int64_t price = 0;
    for (const Item& line : goods) {
        // Selling a worn item would leave wornSword or wornArmour pointing at a uid that is no
        // longer in the bag.
        refuseUnless(line.uid != character.wornSword && line.uid != character.wornArmour, "it is being worn");
        useUp(character, line.uid, {line.id, line.count});
        price += std::int64_t{findItemRow(line.id)->sellPrice} * line.count;
    }
    refuseUnless(total == price, "not the store's price");
    earn(character.gold, price);
}

void buyWithGems(Account& account, Character& character, ItemCount goods, int price, Dice& dice)
{
    refuseUnless(isGemOffer(goods, price), "not an offer of the gem shop");
    pay(account.gems, price);
    give(character, goods, dice);
}

void unlockBagPage(Account& account, Character& character, Currency currency, int price)
{
    // The index of the next page's price: with 1 page it is 0, for 10000 gold; with 2 it is 1, for
    // 10 gems; with 3 it is 2, past the end, and refused. The bound has to be tested before the
    // array is read.
    const int unlocked = character.bagPages - 1;
    refuseUnless(unlocked < std::ssize(PAGE_PRICES) && PAGE_PRICES[unlocked] == PagePrice{currency, price},
                 "not the price of the next page");
    pay(currency == Currency::Gold ? character.gold : account.gems, price);
    ++character.bagPages;
}

ITEM_ID craft(Character& character, const Items& materials, Dice& dice)
{
    std::vector<mat_item_info> used;
    for (const Item& material : materials) {
        useUp(character, material.uid, {material.id, material.count});
        used.push_back({material.id, material.count});
    }
    // The order of the materials is free, but the number of lines is not: one material split over
    // two lines does not match a recipe that lists it once.
    const auto* recipe = std::ranges::find_if(
        RECIPE_TABLE, [&](const RecipeRow& row) { return std::ranges::is_permutation(row.materials(), used); });
    refuseUnless(recipe != std::end(RECIPE_TABLE), "no recipe has these materials");
    give(character, ItemCount{recipe->product}, dice);
    return recipe->product;
}

} // namespace standin
