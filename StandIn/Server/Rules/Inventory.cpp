/*
 * Changes what a character owns: the purse, the bag, the worn gear and the storage beside the bag.
 * A sword is an entry of its own, told apart by its uid, while other goods share one stack for
 * each item. Gains pass through give into earn, which caps them; spending passes through pay or
 * useUp, which refuse what is not there. An arrangement sent by the client is accepted only if its
 * totals match, and both lists are then rebuilt from the records already held. Broken rules throw,
 * and a give of several goods may already have added some by then.
 */
#include "StandIn/Server/Rules/Inventory.h"

#include "Data/ItemTable.h"
#include "StandIn/Server/Rules/Levels.h"
#include "StandIn/Server/Rules/Refusal.h"
#include "StandIn/Server/Rules/Swords.h"

#include <algorithm>
#include <limits>
#include <map>

namespace standin {
namespace {

// Each sword adds an entry, so a large count would swell the bag itself; a stack only grows in its
// number.
constexpr int MAX_SWORDS_AT_ONCE = 15;

Item* findStack(Items& items, ITEM_ID id)
{
    const auto stack = std::ranges::find(items, id, &Item::id);
    return stack != items.end() ? &*stack : nullptr;
}

// A new stack starts at 0 and the caller must add to it at once, since totalsOf refuses such an
// entry. The reference holds only until the list gains or loses an entry.
Item& stackOf(Items& items, ITEM_ID id)
{
    Item* stack = findStack(items, id);
    return stack ? *stack : items.emplace_back(Item{.id = id, .count = 0});
}

int wearable(const Character& character, int uid, ItemType type)
{
    const Item* item = findByUid(character.bag, uid);
    // Uid 0 finds no item and must pass all the same, because it stands for nothing worn.
    refuseUnless(uid == 0 || (item && typeOf(item->id) == type), "no such equipment in the bag");
    return uid;
}

/// How much there is of everything; each sword counts apart.
auto totalsOf(const Items& bag, const Items& storage)
{
    // The sums have 64 bits because counts from the client may together exceed an int.
    std::map<std::pair<ITEM_ID, int>, std::int64_t> totals;
    for (const Items* items : {&bag, &storage}) {
        for (const Item& item : *items) {
            // Without this a negative count could hide a surplus: 8 and -3 would pass for 5.
            refuseUnless(item.count > 0, "an empty entry");
            // Stacks use 0 in the key, so 6 and 4 of an item equal one stack of 10. A sword keeps
            // its uid there, so it cannot be swapped for another of its kind.
            totals[{item.id, isSword(item.id) ? item.uid : 0}] += item.count;
        }
    }
    return totals;
}

/// One side of an arrangement. A stack keeps the uid that it had on this side; one that is new here has none yet.
Items rebuild(const Items& wanted, Items& before, const Items& otherSide)
{
    Items items;
    for (const Item& entry : wanted) {
        if (isSword(entry.id)) {
            const Item* stayed = findByUid(before, entry.uid);
            // The whole sword is copied from the old lists, so its level, option and jewels do not
            // come from the request.
            items.push_back(stayed ? *stayed : *findByUid(otherSide, entry.uid));
            continue;
        }
        Item& stack = stackOf(items, entry.id);
        earn(stack.count, entry.count);
        if (const Item* old = findStack(before, entry.id))
            stack.uid = old->uid;
    }
    return items;
}

/// A stack that moved whole takes its uid along.
void carryUids(Items& arrivals, Items& otherSideBefore, Items& otherSideNow)
{
    // Take 5 potions with uid 7: split into 3 and 2, the old side keeps 7 and the new stack stays
    // at 0; moved whole, they bring 7 along. So the two stacks do not share a uid.
    for (Item& item : arrivals) {
        if (item.uid == 0 && !findStack(otherSideNow, item.id))
            item.uid = findStack(otherSideBefore, item.id)->uid;
    }
}

} // namespace

ItemType typeOf(ITEM_ID id)
{
    const ItemRow* row = findItemRow(id);
    return row ? row->type : ITEM_TYPE_NONE;
}

bool isSword(ITEM_ID id)
{
    return typeOf(id) == ITEM_TYPE_SWORD;
}

// Uid 0 marks a stack without a uid as well as an empty hand, so a search for it must find nothing
// even if an entry holds 0.
const Item* findByUid(const Items& items, int uid)
{
    const auto item = std::ranges::find(items, uid, &Item::uid);
    return uid != 0 && item != items.end() ? &*item : nullptr;
}

Item& ownedItem(Character& character, int uid)
{
    const auto item = std::ranges::find(character.bag, uid, &Item::uid);
    refuseUnless(item != character.bag.end(), "no such item in the bag");
    return *item;
}

int countOf(const Items& items, ITEM_ID id)
{
    int count = 0;
    for (const Item& item : items)
        count += item.id == id ? item.count : 0;
    return count;
}

const Item* wornSwordOf(const Character& character)
{
    return findByUid(character.bag, character.wornSword);
}

ITEM_ID wornArmourOf(const Character& character)
{
    const Item* armour = findByUid(character.bag, character.wornArmour);
    return armour ? armour->id : ITEM_NONE;
}

void wearSword(Character& character, int uid)
{
    character.wornSword = wearable(character, uid, ITEM_TYPE_SWORD);
}

void wearArmour(Character& character, int uid)
{
    character.wornArmour = wearable(character, uid, ITEM_TYPE_ARMOUR);
    // Other armour can lower the total. At level 1, taking off item 92 drops it from 250 to 100,
    // and hit points above that are cut.
    setHp(character, character.hp);
}

void earn(int& balance, std::int64_t amount)
{
    refuseUnless(amount >= 0, "a negative amount");
    // At a balance of 2147483600 a gain of 100 adds just 47, which ends at the largest int instead
    // of overflowing.
    balance += static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max() - balance));
}

void pay(int& balance, std::int64_t price)
{
    refuseUnless(price >= 0 && price <= balance, "cannot pay that");
    balance -= static_cast<int>(price);
}

void give(Character& character, ItemCount goods, Dice& dice)
{
    refuseUnless(typeOf(goods.id) != ITEM_TYPE_NONE && goods.count > 0, "no such goods");
    if (goods.id == ITEM_GOLD) {
        earn(character.gold, goods.count);
    } else if (isSword(goods.id)) {
        refuseUnless(goods.count <= MAX_SWORDS_AT_ONCE, "too many swords");
        for (int i = 0; i < goods.count; ++i)
            character.bag.push_back(forgeSword(goods.id, dice));
    } else {
        earn(stackOf(character.bag, goods.id).count, goods.count);
    }
}

void give(Character& character, std::span<const ItemCount> goods, Dice& dice)
{
    for (const ItemCount& one : goods)
        give(character, one, dice);
}

void useUp(Character& character, int uid, ItemCount goods)
{
    Item& item = ownedItem(character, uid);
    refuseUnless(item.id == goods.id && goods.count > 0 && goods.count <= item.count, "not that much in the bag");
    item.count -= goods.count;
    if (item.count > 0)
        return;

    // The reference to the entry is no longer valid after this, so what follows compares uids.
    std::erase_if(character.bag, [](const Item& entry) { return entry.count == 0; });
    if (character.wornSword == uid)
        wearSword(character, 0);
    if (character.wornArmour == uid)
        wearArmour(character, 0);
}

void arrange(Character& character, Items& storage, const Items& newBag, const Items& newStorage)
{
    refuseUnless(totalsOf(newBag, newStorage) == totalsOf(character.bag, storage), "the arrangement changes a total");

    // Both sides are rebuilt before either is replaced, because each looks up swords that came
    // over in the old list of the other.
    Items bagNow = rebuild(newBag, character.bag, storage);
    Items storageNow = rebuild(newStorage, storage, character.bag);
    carryUids(bagNow, storage, storageNow);
    carryUids(storageNow, character.bag, bagNow);
    for (int worn : {character.wornSword, character.wornArmour})
        refuseUnless(worn == 0 || findByUid(bagNow, worn), "what is worn stays in the bag");

    character.bag = std::move(bagNow);
    storage = std::move(storageNow);
}

} // namespace standin
