/*
 * Handles the selling side of the store. Touched pieces leave the bag's lists and wait in
 * m_sellList, one line per uid with its count, price and old cell, until they are sold or put
 * back. Cancelling, unlocking a page, leaving and a refused sale all return them, so a piece is
 * held in either the bag or the sell list. A sale goes from the question through the request to
 * the reply, which empties the list on success, and ends with a re-sync.
 */
#include "Dialog/Shop/DialogStore.h"

#include "Data/ItemFactory.h"
#include "Dialog/Shop/DialogCalculator.h"
#include "Dialog/Shop/StoreSheet.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Scene/Tutorial.h"
#include "Widget/MenuRadio.h"

#include <numeric>

using namespace engine;

namespace {

constexpr int CALCULATOR_Z = 100;
constexpr double REDRAW_DELAY = 0.01;

StoreSheet::Row rowOf(const _sellitem& line)
{
    const item_info item = itemFactory().getItem(line.item.item_id);
    // Three pieces with a sell price of 20 show "(3)" after the name and a price of 60, as the
    // line's price is already the sum. A sword is a single piece and shows its attack range
    // instead of a count.
    if (line.item.type != ITEM_TYPE_SWORD)
        return {item.id, item.name.name1 + "(" + std::to_string(line.count) + ")", line.price};

    user_sword_info sword;
    warrior().searchUser_detail_sword(line.key, sword);
    const std::string attack = std::to_string(sword.power_min) + "~" + std::to_string(sword.power_max);
    return {item.id, item.name.name1, item.sell_price, attack};
}

void putBack(const _sellitem& line)
{
    // The bag takes one piece per call, so a line of 3 needs three calls, all naming the same
    // cell.
    for (int piece = 0; piece < line.count; ++piece)
        CDialogInventory::pushItemToInventory(line.item, line.cell_index);
}

} // namespace

Ptr<StoreSheet> CDialogStore::createSellSheet() const
{
    std::vector<StoreSheet::Row> rows;
    std::ranges::transform(m_sellList, std::back_inserter(rows), rowOf);
    return make<StoreSheet>(rows, 14);
}

void CDialogStore::refreshSellSheet()
{
    // The sheet is refreshed by selecting the sale tab, so a call also moves the player there from
    // another tab.
    m_tabs->setSelectedIndex(TAP_SALE);
}

void CDialogStore::onInventoryCellSelected(_enum_inven_tab, int index, const user_items& item)
{
    if (tutorial().isTutoring())
        return;
    refreshSellSheet();
    // Worn pieces are refused before anything is moved, though the sale tab is already showing.
    if (item.uid == warrior().getWear_sword()) {
        dialogs().ShowOneButtonDialog(mainText("STR_NOT_USE_STORE"));
    } else if (item.uid == warrior().getWear_armor()) {
        dialogs().ShowOneButtonDialog(mainText("STR_NOT_USE_STORE1"));
    } else if (item.count > 1) {
        // Kept in a member because the confirmation handler takes no arguments and reads the
        // stack, the cell and the count from the calculator.
        m_calculator = addChild(CDialogCalculator::create(TAP_SALE, item, index), CALCULATOR_Z);
        m_calculator->setPopupResultHandler({this, &CDialogStore::onChoiceMultiSellItems});
    } else {
        pickForSale(item, index, 1);
    }
}

void CDialogStore::onChoiceMultiSellItems()
{
    // The stack is returned by value, and this copy lives until pickForSale() is done, so changes
    // to the bag cannot affect it.
    pickForSale(m_calculator->getSelectedItem(), m_calculator->cellIndex(), m_calculator->getItemCount());
}

void CDialogStore::pickForSale(const user_items& item, int index, int count)
{
    // Each round adds one piece to the sell list and takes one from the bag, which keeps the two
    // in balance.
    for (int piece = 0; piece < count; ++piece) {
        addSellItem(item, index);
        popInventoryItem(inventoryTab(), item);
    }
    m_redrawFrom = index;
    scheduleOnce(&CDialogStore::refreshInventorySheetData, REDRAW_DELAY);
    refreshSellSheet();
}

void CDialogStore::addSellItem(const user_items& item, int index)
{
    // Further pieces of a stack join its line, which keeps the cell of the first pick. At a sell
    // price of 20, three picks bring the line's price to 20, 40 and 60.
    auto line = std::ranges::find(m_sellList, item.uid, &_sellitem::key);
    if (line == m_sellList.end())
        line = m_sellList.insert(line, {.key = item.uid, .item = item, .cell_index = index});
    ++line->count;
    line->price += itemFactory().getItem(item.item_id).sell_price;
}

// The last line first, so that each finds the bag as it left it and gets its old cell.
void CDialogStore::giveSellListBack()
{
    std::for_each(m_sellList.rbegin(), m_sellList.rend(), putBack);
    m_sellList.clear();
    m_redrawFrom = 0;
    scheduleOnce(&CDialogStore::refreshInventorySheetData, REDRAW_DELAY);
    // Refreshing on another tab would switch the player over to the sale tab.
    if (m_storeTab == TAP_SALE)
        refreshSellSheet();
}

void CDialogStore::onCancel()
{
    if (m_storeTab == TAP_SALE)
        giveSellListBack();
}

void CDialogStore::onPageUnlocked()
{
    // The pieces have to be back in the bag before the base class carries on with the unlocked
    // page.
    giveSellListBack();
    CDialogInventory::onPageUnlocked();
}

void CDialogStore::onBack()
{
    // The exchange empties m_sellList before the pieces go back, so they cannot be returned a
    // second time.
    std::ranges::for_each(std::exchange(m_sellList, {}), putBack);
    CDialogInventory::onBack();
}

int CDialogStore::saleTotal() const
{
    // Line prices already include the count, so they are just added: 60 for three pieces and 100
    // for a sword give 160.
    return std::accumulate(m_sellList.begin(), m_sellList.end(), 0,
                           [](int total, const _sellitem& line) { return total + line.price; });
}

void CDialogStore::onSellItem()
{
    if (m_sellList.empty()) {
        dialogs().ShowOneButtonDialog(mainText("STR_SELECT_SALE_ITEM"));
        return;
    }
    dialogs().ShowYesNoDialog(totalQuestion(saleTotal(), "STR_TOTAL_GOLD3"), {this, &CDialogStore::onSaleYesNoDone});
}

void CDialogStore::onSaleYesNoDone(enumPopupResult answer)
{
    if (answer != POPUP_CONFIRM)
        return;
    std::vector<user_items> lines;
    for (const _sellitem& line : m_sellList)
        lines.emplace_back(line.item).count = line.count;
    reqItemSale(lines, saleTotal());
}

void CDialogStore::reqItemSale(const std::vector<user_items>& lines, int total)
{
    startLoading(2);
    awaitReply(&CDialogStore::onHandleItemSaleResponse);
    commands().sendCommand_ReqItemSale(lines, warrior().getNickName(), total);
}

void CDialogStore::onHandleItemSaleResponse(const tarnwick::ResItemSale& reply)
{
    // What was not sold must not depend on the re-sync, which may be refused too.
    if (reply.result_id() == tarnwick::SUCCESS)
        m_sellList.clear();
    // After a sale the list is empty and this just redraws; after a refusal it returns the pieces
    // to the bag.
    giveSellListBack();
    stopLoading();
    updateSyncServerData(true);
}
