/*
 * Keeps one sheet of offers at a time below a tab bar, and replaces it when another tab is
 * selected.
 */
#pragma once

#include "Data/ShopTable.h"
#include "Dialog/Common/ExitPopup.h"
#include "Engine/Label.h"
#include "Engine/Menu.h"

#include <span>

class PagedGrid;
class UxMenuRadio;

/// The gem shop: items, costumes and gold, each on a tab. Its opener loads the sheet `CASH_SHEET` first.
class CDialogCashShop : public ExitPopup
{
public:
    bool init() override;

    void setPopupResultHandler(ExitCallback onExit) { setExitCallBackHandler(std::move(onExit)); }

private:
    // Compared with the tab bar's selected index, so the order must match the pictures passed to
    // the bar in init().
    enum Tab
    {
        TAB_ITEMS,
        TAB_COSTUMES,
        TAB_GOLD
    };

    void onBack() { onDialogExit(); }
    void onTabSelect();
    void refreshCash();

    engine::Ptr<PagedGrid> createItemsSheet();
    engine::Ptr<PagedGrid> createCostumeSheet();
    engine::Ptr<PagedGrid> createGoldItemSheet();
    engine::Ptr<PagedGrid> createSheet(std::span<const _shopitem_info> offers,
                                       const engine::MenuItem::Handler& onCellTouched);

    void onItemCellTouched(engine::MenuItem* cell);
    void onCostumeCellTouched(engine::MenuItem* cell);
    void onGoldItemCellTouched(engine::MenuItem* cell);
    // The confirmation dialog has done the buying and stored the balance by the time this runs, so
    // just the label is left to update.
    void doBuyItem() { refreshCash(); }
    void doBuyCostumeItem() { refreshCash(); }

    UxMenuRadio* m_tabs = nullptr;
    PagedGrid* m_sheet = nullptr;
    // Created for sheets of more than one page.
    engine::Node* m_dots = nullptr;
    engine::Label* m_gems = nullptr;
};
