#pragma once

#include "Dialog/Inventory/DialogInventory.h"
#include "Widget/StoreScrollViewController.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

class CDialogCalculator;
class StoreSheet;
struct buy_count_result;

namespace tarnwick {
class ResBuyItemGameShop;
class ResItemSale;
} // namespace tarnwick

enum TAP_TYPE : int
{
    TAP_EQUIPMENT,
    TAP_MATERIALS,
    TAP_EXTRAS,
    TAP_SALE,
};

/// Something that the store offers.
struct _sellItemInfo
{
    ITEM_ID item_id = ITEM_NONE;
    std::string_view attack; ///< Only for a sword.
};

/// A sword, or part of a stack, that the player has put up for sale.
struct _sellitem
{
    int key = 0;     ///< The item's uid.
    user_items item; ///< As it was in the bag.
    int price = 0;   ///< Of all the pieces.
    int count = 0;
    int cell_index = 0; ///< Where it goes back to.
};

/// The village store: three lists to buy from and the sell list, beside the bag.
///
/// A piece on the sell list has left the character's lists, but the server knows nothing of that. So it has to be sold
/// or given back before the store closes and before any re-sync.
class CDialogStore : public CDialogInventory
{
public:
    bool init() override;

protected:
    void onInventoryCellSelected(_enum_inven_tab tab, int index, const user_items& item) override;
    void onEventCharacterUpdateDone() override;
    void onPageUnlocked() override;
    void onBack() override;

private:
    void initStoreItemList();
    void createScrollSheetTab();
    void onTabSelect();
    static std::string totalQuestion(int gold, const std::string& endingKey);

    // Buying
    engine::Ptr<StoreSheet> createSheet(TAP_TYPE tab);
    void onStoreItemCellTouched(engine::MenuItem* cell);
    void selectedStoreSellItem(int row);
    void unselectedStoreSellItem();
    item_info selectedItem() const;
    void onBuyItem();
    void onBuyYesNoDone(enumPopupResult answer);
    void onBuyItemsYesNoDone(const buy_count_result& answer);
    void reqBuyItemGameShop(const std::vector<user_items>& lines, int total);
    void onHandleBuyItemGameShopResponse(const tarnwick::ResBuyItemGameShop& reply);

    // Selling
    engine::Ptr<StoreSheet> createSellSheet() const;
    void refreshSellSheet();
    void addSellItem(const user_items& item, int index);
    void pickForSale(const user_items& item, int index, int count);
    void onChoiceMultiSellItems();
    void giveSellListBack();
    void onCancel();
    int saleTotal() const;
    void onSellItem();
    void onSaleYesNoDone(enumPopupResult answer);
    void reqItemSale(const std::vector<user_items>& lines, int total);
    void onHandleItemSaleResponse(const tarnwick::ResItemSale& reply);

    CStoreScrollViewController m_scrollController;
    UxMenuRadio* m_tabs = nullptr;
    StoreSheet* m_sheet = nullptr;
    engine::MenuItem* m_buyButton = nullptr;
    engine::MenuItem* m_sellButton = nullptr;
    CDialogCalculator* m_calculator = nullptr;

    /// One list for each tab before the sale's.
    std::array<std::span<const _sellItemInfo>, TAP_SALE> m_goods;
    TAP_TYPE m_storeTab = TAP_EQUIPMENT;
    std::optional<int> m_selectedRow;
    std::vector<_sellitem> m_sellList;
};
