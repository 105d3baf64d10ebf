#pragma once

#include "Dialog/Inventory/DialogInventory.h"
#include "StandIn/Server/State/Records.h"
#include "Tests/Support/Player.h"
#include "Widget/PagedGrid.h"

// What a player does in the bag, in whichever dialog shows it.
namespace support {

PagedGrid& bagSheet(Player& player);

void openBagTab(Player& player, _enum_inven_tab tab);

/// The first cell of the open tab that shows the item. Throws if there is none.
engine::MenuItem* bagCellOf(Player& player, ITEM_ID item);

/// The two touches that choose it.
void chooseFromBag(Player& player, ITEM_ID item);

/// Drags the grid to the left by that share of a page (to the right if negative), and lets it come to rest.
void dragPages(Player& player, const PagedGrid& grid, float pages);

/// Compares the gold and every cell with what the server holds: first the open tab as it stands, then the others.
void expectBagOf(Player& player, const standin::Character& character);

} // namespace support
