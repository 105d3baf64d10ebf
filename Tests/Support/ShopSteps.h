#pragma once

#include "Dialog/Shop/DialogStore.h"
#include "Tests/Support/BagSteps.h"

// What a player does in the store and in the storage. The dialog must be open.
namespace support {

void openStoreTab(Player& player, TAP_TYPE tab);

/// Touches the item's row, which must be in view, and presses Buy. The question that follows stays open.
void askToBuy(Player& player, ITEM_ID item);

/// Puts that many pieces from the bag's open tab on the sell list.
void pickForSale(Player& player, ITEM_ID item, int count = 1);

PagedGrid& storageSheet(Player& player);

/// The two touches that move one piece into the bag.
void takeFromStorage(Player& player, ITEM_ID item);

} // namespace support
