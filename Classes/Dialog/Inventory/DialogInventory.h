#pragma once

#include "Dialog/Dialog.h"
#include "Engine/ScrollView.h"
#include "Model/Items.h"

class PagedGrid;
class UxLayerItemInfo;
class UxMenuRadio;
class UxPageNotificationRadio;

namespace engine {
class Label;
class MenuItem;
} // namespace engine

namespace tarnwick {
class ResCharacterEquipmentsInfo;
class ResGetCharacterInfoNickname;
class ResInventoryExtend;
class ResInventoryExtendForCash;
class ResMyInventoryItemList;
} // namespace tarnwick

enum _enum_inven_tab : int // NOLINT(bugprone-reserved-identifier)
{
    INVEN_TAB_EQUIPMENT,
    INVEN_TAB_SUPPLIES,
    INVEN_TAB_MATERIALS,
    INVEN_TAB_ETC,
};

/// The character's bag, on the right half of the screen, and the base of every dialog that works with owned items.
///
/// A subclass that shows the bag calls this `init` first, fills the left half, and hears of the player's choice in
/// `onInventoryCellSelected`. One that only needs the re-sync calls `initWithColor` instead: it has no bag then, and
/// nothing is redrawn.
class CDialogInventory : public CDialog, public engine::ScrollViewDelegate
{
public:
    /// Posted at the end of every re-sync, also of one that the server refused.
    static constexpr const char* CHARACTER_UPDATED = "onEventCharacterUpdateResponse";

    bool init() override;
    void onTouchEnded(const engine::Touch& touch) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    /// Reloads the character, its items and its swords' details under the loading indicator, redraws the whole sheet if
    /// asked to, and ends in `onEventCharacterUpdateDone`. A dialog that observes `CHARACTER_UPDATED` with another
    /// member beforehand gets that call in its place, and has to end the observation itself.
    void updateSyncServerData(bool redraw);

    // The current character's lists. These neither tell the server nor redraw.

    /// Whether there are that many in the item's first stack. Further stacks are not added, on purpose.
    virtual bool searchInventoryItem(const item_info& item, int count);
    virtual bool searchInventoryItem(_enum_inven_tab tab, const item_info& item, int count);

    /// Takes one piece from the entry with the item's uid.
    void popInventoryItem(_enum_inven_tab tab, const user_items& item);

    /// Adds one piece. If that needs a new entry it goes before `position`, or to the end for -1.
    static void pushItemToInventory(const user_items& item, int position);

    /// Whether the item would find room on the unlocked pages.
    static bool isAvailableInventoryCell(const user_items& item);

protected:
    static constexpr int NO_CELL = -1;

    /// The tags of the worn items' thumbnails, and of the marks on them.
    enum WornMark
    {
        WORN_SWORD = 22222,
        WORN_COSTUME = 22223,
    };

    /// The subclass's own window, on the left half of the screen under its title bar.
    engine::Node* addSideWindow(const std::string& titleBar, const std::string& window = "vil_win_bot.png");

    /// An item was touched for the second time; the first shows its details. `item` is a copy of the list's entry.
    virtual void onInventoryCellSelected(_enum_inven_tab /*tab*/, int /*index*/, const user_items& /*item*/) {}

    /// The re-sync has ended. An override calls this first.
    virtual void onEventCharacterUpdateDone();

    /// The player has agreed to buy a page, and can pay. Nothing is bought unless `sendUnlock` is called, now or later.
    virtual void beforePageUnlock(const engine::Callback<>& sendUnlock) { sendUnlock(); }

    /// The server has sold another page of the bag.
    virtual void onPageUnlocked() { updateSyncServerData(true); }

    /// The exit button, which is missing during the tutorial.
    virtual void onBack() { hide(); }

    virtual void onCellTouched(engine::MenuItem* cell);
    virtual void onLockItemTouched(int page);

    /// Redraws the cells from `m_redrawFrom` on, the covers and the gold. The page stays.
    void refreshInventorySheetData();

    /// Selects a tab, which builds its sheet anew on the first page. Without one: the current tab, and the gold too.
    void refreshInventorySheet(_enum_inven_tab tab, int unused = 1);
    virtual void refreshInventorySheet();
    virtual void refreshGold();

    /// Lets only that page take touches. The bag does this itself whenever its page or its cells change.
    void setPageButtonTouchEnable(int page);

    void removeItemDetailInfoView();
    void removeWornMark(WornMark mark);

    _enum_inven_tab inventoryTab() const { return m_tab; }
    std::vector<user_items>& getInventorySheetItemList() const { return itemsOf(m_tab); }

    // For the tutorial. The guide goes with its cell at the next redraw.
    void lockInventoryTab(_enum_inven_tab tab);
    void addGuideToFirstCell();
    void removeGuideFromFirstCell();

    /// The first cell that `refreshInventorySheetData` redraws. Choosing a stack sets it to that cell, a re-sync to 0.
    int m_redrawFrom = 0;

private:
    static constexpr int PAGES = 3;
    static constexpr int CELLS_PER_PAGE = 15;

    /// Throws std::out_of_range for a value that is no tab.
    static std::vector<user_items>& itemsOf(_enum_inven_tab tab);
    static int unlockedPages();

    // The window
    void createScrollSheetTab();
    void onTabSelect();
    engine::Ptr<PagedGrid> createInventorySheet(_enum_inven_tab tab, int unlocked, int total);
    void fillSheet(PagedGrid& sheet, int firstCell, int unlocked);
    engine::Ptr<engine::MenuItem> makeCell(int index);
    engine::Ptr<engine::MenuItem> makeCover(int page);
    void addPageNotificationRadio(int pages);
    void setPageNotificationRadioPageIndex(int page);
    void showItemDetails(const user_items& entry, const engine::MenuItem& cell);

    // Unlocking a page
    void onInventoryExtandDone(enumPopupResult result);
    void reqInventoryExtend(int price);
    void reqInventoryExtendForCash(int price);
    void onHandleInventoryExtendResponse(const tarnwick::ResInventoryExtend& reply);
    void onHandleInventoryExtendForCashResponse(const tarnwick::ResInventoryExtendForCash& reply);

    // The re-sync
    void reqGetCharacterInfoNickname();
    void reqGetMyInventoryItemList();
    void reqCharacterEquipmentsInfo(const std::vector<int>& uids);
    void onHandleGetCharacterInfoNicknameResponse(const tarnwick::ResGetCharacterInfoNickname& reply);
    void onHandleGetMyInventoryItemListResponse(const tarnwick::ResMyInventoryItemList& reply);
    void onHandleCharacterEquipmentsInfoResponse(const tarnwick::ResCharacterEquipmentsInfo& reply);
    void askAgainForTheBag();
    void finishSync();

    engine::Node* m_bagWindow = nullptr;
    engine::Label* m_bagGold = nullptr;
    UxMenuRadio* m_bagTabs = nullptr;
    PagedGrid* m_bagSheet = nullptr;
    UxPageNotificationRadio* m_bagDots = nullptr;
    UxLayerItemInfo* m_itemDetails = nullptr;

    _enum_inven_tab m_tab = INVEN_TAB_EQUIPMENT;
    int m_touchedCell = NO_CELL;
    int m_unlockPrice = 0;
    bool m_redrawAfterSync = true;
};
