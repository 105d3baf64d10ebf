#pragma once

#include "StandIn/Server/Rules/Dice.h"
#include "StandIn/Server/State/Records.h"

namespace standin {

/// What all swords of one kind share.
struct SwordFigures
{
    ITEM_ID item;
    int powerMin;
    int powerMax;
    int delayMs;
    int sockets;
    SwordOption option;
};

/// Throws Refusal for an item that is no sword.
const SwordFigures& figuresOf(ITEM_ID sword);

/// A new sword. The better kinds may get an option of their own.
Item forgeSword(ITEM_ID id, Dice& dice);

/// Whether the sword has an option or a jewel of this kind.
bool hasEffect(const Item& sword, OptionKind kind);

// What the next attempt to enchant the sword costs.
int enchantGold(const Item& sword);
int enchantStones(const Item& sword);

/// In percent.
int enchantChance(const Item& sword, ITEM_ID stone);

struct EnchantOrder
{
    int swordUid = 0;
    ITEM_ID sword = ITEM_NONE;
    int stoneUid = 0;
    ITEM_ID stone = ITEM_NONE;
    int protectStoneUid = 0; ///< 0 for none.
};

/// Takes the gold and the stones whatever comes of it. A failure destroys a sword that is not protected.
bool enchant(Character& character, const EnchantOrder& order, Dice& dice);

/// Moves one jewel from the bag into a free socket, or back.
void setJewel(Character& character, int swordUid, int jewelUid, ITEM_ID jewel);
void removeJewel(Character& character, int swordUid, ITEM_ID jewel, Dice& dice);

} // namespace standin
