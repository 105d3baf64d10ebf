/*
 * Puts a side window with goods on top of the inventory dialog and carries out purchases from it.
 * Choosing a tab builds a new sheet; a touched row is remembered by its index, which the buy
 * button turns back into an item through the current tab's list. A confirmed purchase goes to the
 * server, and its reply starts a re-sync that brings the bag up to date. Pieces waiting on the
 * sell list are given back before a purchase is sent, since the server knows nothing of them.
 */
#include "Dialog/Shop/DialogStore.h"

#include "Data/ItemFactory.h"
#include "Dialog/Shop/DialogBuyStoreItems.h"
#include "Dialog/Shop/ReplyShield.h"
#include "Dialog/Shop/StoreSheet.h"
#include "Engine/Notifications.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Scene/Tutorial.h"
#include "Widget/MenuRadio.h"
#include "Widget/Placing.h"

using namespace engine;

namespace {

// These arrays need static storage, because m_goods holds spans onto them and no copies. An entry
// such as {67} leaves the attack text empty, which StoreSheet reads as "not a sword".
constexpr _sellItemInfo SWORDS[] = {{1, "2~3"}, {2, "2~4"}, {3, "3~6"}, {4, "2~4"}, {6, "5~8"}};
constexpr _sellItemInfo TUTORIAL_SWORDS[] = {{3, "3~6"}};
constexpr _sellItemInfo MATERIALS[] = {{67}, {68}, {32}, {31}, {64}, {65}, {66}, {140}};
constexpr _sellItemInfo EXTRAS[] = {{80}, {77}};

// The buttons lie above the sheet, whose clipped rows reach under them.
constexpr int SHEET_Z = 5;
constexpr int BUTTON_Z = 10;

} // namespace

CDialog* CDialogManager::ShowStoreDialog()
{
    return show(engine::create<CDialogStore>());
}

bool CDialogStore::init()
{
    if (!CDialogInventory::init())
        return false;
    // The goods and both trade buttons have to exist before a tab is chosen, because onTabSelect()
    // reads the lists and switches the buttons.
    initStoreItemList();
    m_window = addSideWindow("vil_store_win_top.png");
    m_buyButton = addButton(m_window, BUY_BUTTON, {110, 48}, {this, &CDialogStore::onBuyItem}, BUTTON_Z);
    // Shares its position with the buy button; onTabSelect() shows one of the two at a time.
    m_sellButton =
        addButton(m_window, {"bt_sell.png", "bt_sell1.png"}, {110, 48}, {this, &CDialogStore::onSellItem}, BUTTON_Z);
    addButton(m_window, CANCEL_BUTTON, {210, 48}, {this, &CDialogStore::onCancel}, BUTTON_Z);
    createScrollSheetTab();
    ReplyShield::addTo(*this);

    if (tutorial().isTutoring()) {
        m_tabs->setEnabled(false);
        lockInventoryTab(INVEN_TAB_EQUIPMENT);
    }
    return true;
}

// In the tutorial the first list alone is filled and the other two spans stay empty. init()
// disables the tab bar then, so the player stays on the list that has goods.
void CDialogStore::initStoreItemList()
{
    if (tutorial().isTutoring())
        m_goods = {TUTORIAL_SWORDS};
    else
        m_goods = {SWORDS, MATERIALS, EXTRAS};
}

void CDialogStore::createScrollSheetTab()
{
    m_tabs = addTabBar(m_window, {"vil_inven_tap_equip", "vil_inven_tap_mat", "vil_inven_tap_ext", "vil_sto_tap_sale"},
                       {170, 280}, {this, &CDialogStore::onTabSelect});
    m_tabs->setSelectedIndex(TAP_EQUIPMENT);
}

// A row index has a meaning within one list only, so the selection is dropped before the sheet
// changes. The tab pictures must keep the order of TAP_TYPE, as the index is cast straight to it.
void CDialogStore::onTabSelect()
{
    m_storeTab = static_cast<TAP_TYPE>(m_tabs->getSelectedIndex());
    m_selectedRow.reset();
    const bool selling = m_storeTab == TAP_SALE;
    m_sellButton->setVisible(selling);
    m_buyButton->setVisible(!selling);

    discard(m_sheet);
    m_sheet = m_window->addChild(selling ? createSellSheet() : createSheet(m_storeTab), SHEET_Z);
    m_sheet->setPosition({54, 70});
}

// Rows keep the order of m_goods[tab], so that a button's tag is also the index of its offer: tag
// 2 on the materials tab leads to m_goods[1][2], which is item 32. Titles outside the equipment
// tab get "(1)" because the price is for one piece.
Ptr<StoreSheet> CDialogStore::createSheet(TAP_TYPE tab)
{
    std::vector<StoreSheet::Row> rows;
    for (const _sellItemInfo& offer : m_goods[tab]) {
        const item_info item = itemFactory().getItem(offer.item_id);
        const std::string title = tab == TAP_EQUIPMENT ? item.name.name1 : item.name.name1 + "(1)";
        rows.push_back({item.id, title, item.price, std::string(offer.attack)});
    }
    auto sheet = make<StoreSheet>(rows, 16, MenuItem::Handler{this, &CDialogStore::onStoreItemCellTouched});
    sheet->setDelegate(&m_scrollController);
    // The sheet scrolled to its top while being constructed, before it had a delegate, so the
    // controller is told of the starting position by hand.
    m_scrollController.scrollViewDidScroll(sheet.get());
    if (tutorial().isTutoring())
        tutorial().addTouchGuideButton(sheet->row(0));
    return sheet;
}

// Works as a toggle. With nothing selected the empty optional differs from any tag, so the first
// touch selects; a second touch on the same row clears it, and a touch on another row moves the
// selection there.
void CDialogStore::onStoreItemCellTouched(MenuItem* cell)
{
    const bool selects = m_selectedRow != cell->tag();
    if (selects)
        selectedStoreSellItem(cell->tag());
    else
        unselectedStoreSellItem();

    // The guide follows the next expected touch: from the row to the buy button after selecting,
    // and back to the row after clearing.
    if (tutorial().isTutoring()) {
        tutorial().removeTouchGuideButton(selects ? cell : m_buyButton);
        tutorial().addTouchGuideButton(selects ? m_buyButton : cell);
    }
}

void CDialogStore::selectedStoreSellItem(int row)
{
    m_selectedRow = row;
    m_sheet->showSelection(row);
}

void CDialogStore::unselectedStoreSellItem()
{
    m_selectedRow.reset();
    m_sheet->hideSelection();
}

// Needs a selected row, or value() throws, and a tab before TAP_SALE, since m_goods has no list
// for the sale.
item_info CDialogStore::selectedItem() const
{
    return itemFactory().getItem(m_goods[m_storeTab][m_selectedRow.value()].item_id);
}

// Checks run in order: a row is selected, the gold covers one piece, the bag has room for one. A
// sword is then bought singly after a yes or no, while other goods go through a dialog that also
// returns the count.
void CDialogStore::onBuyItem()
{
    if (!m_selectedRow) {
        dialogs().ShowOneButtonDialog(mainText("STR_SELECT_BUY_ITEM"));
        return;
    }
    const item_info item = selectedItem();
    if (warrior().getMoney() < item.price) {
        dialogs().ShowOneButtonDialog(mainText("STR_NOT_ENOUGH_GOLD"));
        return;
    }
    tutorial().removeTouchGuideButton(m_buyButton);

    if (!isAvailableInventoryCell({.item_id = item.id, .count = 1, .type = item.type})) {
        dialogs().ShowOneButtonDialog(mainText("STR_NOT_ENOUGH_INVEN"));
    } else if (m_storeTab == TAP_EQUIPMENT) {
        dialogs().ShowYesNoDialog(totalQuestion(item.price, "STR_TOTAL_GOLD2"), {this, &CDialogStore::onBuyYesNoDone});
    } else {
        dialogs().ShowBuyStoreItemsDialog(item.name.name1 + mainText("STR_BUY_ITEM"), item,
                                          {this, &CDialogStore::onBuyItemsYesNoDone});
    }
}

std::string CDialogStore::totalQuestion(int gold, const std::string& endingKey)
{
    return mainText("STR_TOTAL_GOLD1") + " " + std::to_string(gold) + " " + mainText(endingKey);
}

void CDialogStore::onBuyYesNoDone(enumPopupResult answer)
{
    if (answer != POPUP_CONFIRM)
        return;
    // Read the item first: once unselectedStoreSellItem() has run, selectedItem() would throw.
    const item_info sword = selectedItem();
    giveSellListBack();
    reqBuyItemGameShop({{.item_id = sword.id, .count = 1}}, sword.price);
    unselectedStoreSellItem();
}

// The sell list goes back whatever the answer. On a confirmation the total is count times price,
// so 3 pieces at 50 gold send 150.
void CDialogStore::onBuyItemsYesNoDone(const buy_count_result& answer)
{
    giveSellListBack();
    if (answer.result == POPUP_CONFIRM)
        reqBuyItemGameShop({answer.line}, answer.line.count * answer.item.price);
    m_tabs->setSelectedIndex(TAP_EQUIPMENT);
}

void CDialogStore::reqBuyItemGameShop(const std::vector<user_items>& lines, int total)
{
    startLoading(2);
    awaitReply(&CDialogStore::onHandleBuyItemGameShopResponse);
    commands().sendCommand_ReqBuyItemGameShop(lines, user().getUser_email(), warrior().getNickName(), total);
}

// A refusal gets no message, on purpose: the re-sync shows what the server holds.
void CDialogStore::onHandleBuyItemGameShopResponse(const tarnwick::ResBuyItemGameShop&)
{
    stopLoading();
    updateSyncServerData(true);
}

// The tutorial step counts as done here, after the base class has handled the character update,
// and not already on the store's reply.
void CDialogStore::onEventCharacterUpdateDone()
{
    CDialogInventory::onEventCharacterUpdateDone();
    if (tutorial().isAt(SCENE09_BUYSWORD)) {
        notifications().postText(CTutorial::STEP_DONE, "SCENE09_BUYSWORD_DONE");
        hide();
    }
}
