/*
 * Builds a paged sheet of offer buttons for the selected tab and opens a confirmation for the
 * offer that is touched. Each tab has its own table of offers, and a button's tag is used as the
 * index into that table, so a sheet and its touch handler have to belong to the same table. When
 * the confirmation reports back, the gem label is filled again from the user's balance.
 */
#include "Dialog/Shop/DialogCashShop.h"

#include "Manager/DialogManager.h"
#include "Model/User.h"
#include "Widget/MenuRadio.h"
#include "Widget/PagedGrid.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

constexpr GridShape SHEET_SHAPE{.cell = {216, 72}, .columns = 2, .rows = 3};

Ptr<PagedGrid> withFillerHidden(Ptr<PagedGrid> sheet, int rows)
{
    // The count of entries minus one is the index of the last cell. That entry gets a button like
    // the others, to keep cells and table in step, but it is not shown.
    sheet->cell(rows - 1)->setVisible(false);
    return sheet;
}

} // namespace

CDialog* CDialogManager::ShowCashShopDialog(ExitCallback onExit)
{
    return show(engine::create<CDialogCashShop>(), [&](auto& dialog) { dialog.setPopupResultHandler(onExit); });
}

bool CDialogCashShop::init()
{
    if (!initWithColor(DIMMED))
        return false;
    addWindow("cash_win.png");
    m_tabs = addTabBar(m_window, {"cash_tap_item", "cash_tap_cos", "cash_tap_gold"}, {196, 289},
                       {this, &CDialogCashShop::onTabSelect});
    // The window has to exist by now, since the sheet of the selected tab is added to it. Nothing
    // else in init() builds the first sheet.
    m_tabs->setSelectedIndex(TAB_ITEMS);
    m_gems = addLabel(m_window, "", systemText(14), {389, 289});
    // The label was made empty, so this call gives it its first number.
    refreshCash();
    addButton(this, EXIT_BUTTON, {710, 460}, {this, &CDialogCashShop::onBack});
    return true;
}

void CDialogCashShop::refreshCash()
{
    m_gems->setText(std::to_string(user().getCash()));
}

void CDialogCashShop::onTabSelect()
{
    // The former sheet and its dots must go before the new ones are added, or they would stay in
    // the window underneath. There may be no dots to discard, as a sheet with a single page gets
    // none.
    discard(m_sheet);
    discard(m_dots);
    switch (m_tabs->getSelectedIndex()) {
    case TAB_COSTUMES: m_sheet = m_window->addChild(createCostumeSheet()); break;
    case TAB_GOLD: m_sheet = m_window->addChild(createGoldItemSheet()); break;
    default: m_sheet = m_window->addChild(createItemsSheet()); break;
    }
    if (m_sheet->pages() > 1) {
        m_dots = m_sheet->addPageDots(m_window);
        // Half of the width left over goes on each side, which centres the row whatever the number
        // of dots.
        m_dots->setPosition({(m_window->width() - m_dots->width()) / 2, 28});
    }
}

Ptr<PagedGrid> CDialogCashShop::createItemsSheet()
{
    return withFillerHidden(createSheet(_gShopItemInfoTable, {this, &CDialogCashShop::onItemCellTouched}),
                            std::ssize(_gShopItemInfoTable));
}

Ptr<PagedGrid> CDialogCashShop::createCostumeSheet()
{
    return withFillerHidden(createSheet(_gShopCostumeInfoTable, {this, &CDialogCashShop::onCostumeCellTouched}),
                            std::ssize(_gShopCostumeInfoTable));
}

Ptr<PagedGrid> CDialogCashShop::createGoldItemSheet()
{
    return createSheet(_gShopGoldItemInfoTable, {this, &CDialogCashShop::onGoldItemCellTouched});
}

Ptr<PagedGrid> CDialogCashShop::createSheet(std::span<const _shopitem_info> offers,
                                            const MenuItem::Handler& onCellTouched)
{
    const int cells = static_cast<int>(offers.size());
    // Rounds up to whole pages of 2 * 3 = 6 cells: 6 offers give 5 / 6 + 1 = 1 page, 7 give 6 / 6
    // + 1 = 2. An empty table would still give one page.
    auto sheet = make<PagedGrid>(SHEET_SHAPE, (cells - 1) / SHEET_SHAPE.cellsPerPage() + 1);
    sheet->setPosition({92, 56});
    for (int index = 0; index < cells; ++index) {
        const std::string picture(offers[index].picture);
        sheet->setCell(index, makeButton({picture, picture}, onCellTouched));
    }
    return sheet;
}

void CDialogCashShop::onItemCellTouched(MenuItem* cell)
{
    dialogs().ShowCashShopBuyConfirmDialog(_gShopItemInfoTable[cell->tag()], {this, &CDialogCashShop::doBuyItem});
}

void CDialogCashShop::onCostumeCellTouched(MenuItem* cell)
{
    dialogs().ShowCashShopBuyConfirmDialog(_gShopCostumeInfoTable[cell->tag()],
                                           {this, &CDialogCashShop::doBuyCostumeItem});
}

void CDialogCashShop::onGoldItemCellTouched(MenuItem* cell)
{
    dialogs().ShowCashShopBuyConfirmDialog(_gShopGoldItemInfoTable[cell->tag()], {this, &CDialogCashShop::doBuyItem});
}
