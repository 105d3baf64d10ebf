/*
 * Turns what a player does in the store and the storage into presses on pictures, searched for
 * within the open dialog. Where several buttons match, at(0) takes the first in drawing order, and
 * it throws if there is none.
 */
#include "Tests/Support/ShopSteps.h"

#include "Data/ItemFactory.h"
#include "Dialog/Shop/DialogCalculator.h"
#include "Dialog/Shop/DialogStorage.h"
#include "Dialog/Shop/StoreSheet.h"

namespace support {

void openStoreTab(Player& player, TAP_TYPE tab)
{
    // The value of `tab` is the index, so the order here has to follow TAP_TYPE.
    constexpr const char* TABS[] = {"vil_inven_tap_equip00.png", "vil_inven_tap_mat00.png", "vil_inven_tap_ext00.png",
                                    "vil_sto_tap_sale00.png"};
    player.press(player.buttons(TABS[tab], player.waitFor<StoreSheet>().parent()).at(0));
}

void askToBuy(Player& player, ITEM_ID item)
{
    player.press(player.buttons(itemFactory().getItem(item).image, &player.waitFor<StoreSheet>()).at(0));
    player.press("bt_purc.png");
}

void pickForSale(Player& player, ITEM_ID item, int count)
{
    chooseFromBag(player, item);
    if (!player.isOpen<CDialogCalculator>())
        return;
    // Counting starts from one piece, so a count of 3 takes two presses. If no calculator opens,
    // `count` has no effect.
    for (int piece = 1; piece < count; ++piece)
        player.press("vil_inven_cal_up.png");
    player.press("bt_conf.png");
}

PagedGrid& storageSheet(Player& player)
{
    return *player.findAll<PagedGrid>(&player.waitFor<CDialogStorage>()).at(0);
}

void takeFromStorage(Player& player, ITEM_ID item)
{
    // Looked up once, so the cell has to outlast the first press.
    engine::MenuItem* cell = player.buttons(itemFactory().getItem(item).image, &storageSheet(player)).at(0);
    player.press(cell);
    player.press(cell);
}

} // namespace support
