#pragma once

#include "StandIn/Server/Rules/Dice.h"
#include "StandIn/Server/State/Records.h"

#include <span>

/// Gaining, spending and moving what a character owns. Everything here throws Refusal when a rule is broken.
namespace standin {

ItemType typeOf(ITEM_ID id);
bool isSword(ITEM_ID id);

/// Null if it is not in the list.
const Item* findByUid(const Items& items, int uid);
Item& ownedItem(Character& character, int uid);

/// Over all entries.
int countOf(const Items& items, ITEM_ID id);

/// Null for bare hands.
const Item* wornSwordOf(const Character& character);
ITEM_ID wornArmourOf(const Character& character);

/// Uid 0 takes it off.
void wearSword(Character& character, int uid);
void wearArmour(Character& character, int uid);

/// Stops at the largest amount that the client can hold.
void earn(int& balance, std::int64_t amount);
void pay(int& balance, std::int64_t price);

/// Gold goes to the purse, each sword becomes an entry, and anything else joins its stack.
void give(Character& character, ItemCount goods, Dice& dice);
void give(Character& character, std::span<const ItemCount> goods, Dice& dice);

/// Takes the goods from the entry with this uid. One that runs out leaves the bag, and is taken off if it was worn.
void useUp(Character& character, int uid, ItemCount goods);

/// Replaces the bag and the storage with the same goods in another arrangement. Of the entries given, only the item,
/// the count and a sword's uid are believed: the client splits and merges stacks without making new uids.
void arrange(Character& character, Items& storage, const Items& newBag, const Items& newStorage);

} // namespace standin
