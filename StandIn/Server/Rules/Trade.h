#pragma once

#include "StandIn/Server/Rules/Dice.h"
#include "StandIn/Server/State/Records.h"

/// The store, the gem shop, the workshop and the bag's extra pages. The client names a price, and it has to be the
/// catalogue's. Everything here throws Refusal when a rule is broken.
namespace standin {

enum class Currency
{
    Gold,
    Gems
};

void buyInStore(Character& character, const std::vector<ItemCount>& goods, std::int64_t total, Dice& dice);
void sellToStore(Character& character, const Items& goods, std::int64_t total);
void buyWithGems(Account& account, Character& character, ItemCount goods, int price, Dice& dice);
void unlockBagPage(Account& account, Character& character, Currency currency, int price);

/// Makes the product whose recipe is exactly these materials.
ITEM_ID craft(Character& character, const Items& materials, Dice& dice);

} // namespace standin
