/*
 * Draws the player's bag as a tabbed, paged sheet and turns touches into actions. Choosing a tab
 * builds a new sheet through createInventorySheet, while refreshInventorySheetData refills the
 * present one; both use fillSheet, which makes a button for each open cell and a cover for each
 * locked page. A first touch on an item shows its details and a second one passes it to
 * onInventoryCellSelected. The methods share m_tab, m_touchedCell and m_redrawFrom, and cell
 * indexes are positions in the current tab's list.
 */
#include "Dialog/Inventory/DialogInventory.h"

#include "Data/ItemFactory.h"
#include "Manager/DialogManager.h"
#include "Model/User.h"
#include "Scene/Tutorial.h"
#include "Widget/ItemSlot.h"
#include "Widget/LayerItemInfo.h"
#include "Widget/MenuRadio.h"
#include "Widget/PageNotificationRadio.h"
#include "Widget/PagedGrid.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

// Five columns by three rows make 15 cells a page. fillSheet counts in CELLS_PER_PAGE, which has
// to agree.
constexpr GridShape SHEET_SHAPE{.cell = {ITEM_SLOT_SIZE, ITEM_SLOT_SIZE}, .columns = 5, .rows = 3};
constexpr int FRONT_Z = 1000;

/// In the order of _enum_inven_tab.
const std::vector<std::string> TAB_PICTURES{"vil_inven_tap_equip", "vil_inven_tap_cons", "vil_inven_tap_mat",
                                            "vil_inven_tap_ext"};

void addWornMark(Node* thumbnail, int tag)
{
    // Thumbnail and mark carry the same tag, so removeWornMark can find first the thumbnail in the
    // cell and then the mark on it.
    thumbnail->setTag(tag);
    Sprite* mark = thumbnail->addChild(makeSprite("inven_e.png"), 0, tag);
    mark->setPosition({mark->width() / 2, thumbnail->height() - mark->height() / 2});
}

} // namespace

CDialog* CDialogManager::ShowInventoryDialog()
{
    return show(engine::create<CDialogInventory>());
}

bool CDialogInventory::init()
{
    if (!initWithColor(DIMMED))
        return false;
    addSprite(this, "vil_inven_win_top.png", {573, 389});
    m_bagWindow = addSprite(this, "vil_inven_win_bot.png", {573, 209}, 10);
    m_bagGold = addPurse(m_bagWindow, Currency::Gold, warrior().getMoney(), {112, 36});
    // In the tutorial the player gets no button to leave with.
    if (!tutorial().isTutoring())
        addButton(this, EXIT_BUTTON, {710, 460}, {this, &CDialogInventory::onBack});
    createScrollSheetTab();
    return true;
}

Node* CDialogInventory::addSideWindow(const std::string& titleBar, const std::string& window)
{
    addSprite(this, titleBar, {170, 389});
    return addSprite(this, window, {170, 209});
}

void CDialogInventory::createScrollSheetTab()
{
    m_bagTabs = addTabBar(m_bagWindow, TAB_PICTURES, {192, 280}, {this, &CDialogInventory::onTabSelect});
    m_bagTabs->setSelectedIndex(INVEN_TAB_EQUIPMENT);
    addPageNotificationRadio(PAGES);
}

void CDialogInventory::addPageNotificationRadio(int pages)
{
    if (pages < 2)
        return;
    m_bagDots = m_bagWindow->addChild(UxPageNotificationRadio::create(pages));
    m_bagDots->setPosition({(m_bagWindow->width() - m_bagDots->width()) / 2, 28});
}

void CDialogInventory::setPageNotificationRadioPageIndex(int page)
{
    // There are no dots before createScrollSheetTab has added them, or when fewer than two pages
    // were asked for.
    if (m_bagDots)
        m_bagDots->setPageIndex(page);
}

void CDialogInventory::setPageButtonTouchEnable(int page)
{
    setPageNotificationRadioPageIndex(page);
    if (m_bagSheet)
        m_bagSheet->enablePage(page);
}

void CDialogInventory::onTabSelect()
{
    const auto tab = static_cast<_enum_inven_tab>(m_bagTabs->getSelectedIndex());
    m_bagWindow->removeChild(m_bagSheet);
    // The tutorial's sheet has a single page, so no locked page is offered there.
    m_bagSheet = m_bagWindow->addChild(createInventorySheet(tab, unlockedPages(), tutorial().isTutoring() ? 1 : PAGES));
    // Pages count from 1, and a new sheet starts at its first.
    setPageNotificationRadioPageIndex(1);
}

Ptr<PagedGrid> CDialogInventory::createInventorySheet(_enum_inven_tab tab, int unlocked, int total)
{
    // Set before the cells are made, because makeCell draws equipment differently from stacks.
    m_tab = tab;
    // An index kept from another tab would make the first touch on that cell count as the second.
    m_touchedCell = NO_CELL;
    removeItemDetailInfoView();

    auto sheet = make<PagedGrid>(SHEET_SHAPE, total);
    sheet->setPosition({54, 60});
    sheet->setDelegate(this);
    sheet->setPageHandler({this, &CDialogInventory::setPageNotificationRadioPageIndex});
    fillSheet(*sheet, 0, unlocked);
    return sheet;
}

void CDialogInventory::fillSheet(PagedGrid& sheet, int firstCell, int unlocked)
{
    // With 2 open pages of 15 cells, a first cell of 20 redraws cells 20 to 29 and leaves the
    // others as they are.
    for (int index = firstCell; index < unlocked * CELLS_PER_PAGE; ++index)
        sheet.setCell(index, makeCell(index));
    // Page 1 never has a cover. With 2 pages open, page 2 gets null, which clears the cover it had
    // before the purchase, and page 3 gets a new one.
    for (int page = 2; page <= sheet.pages(); ++page)
        sheet.setCover(page, page > unlocked ? makeCover(page) : nullptr);
}

Ptr<MenuItem> CDialogInventory::makeCell(int index)
{
    const auto cell = makeButton({ITEM_SLOT_PICTURE, ITEM_SLOT_PICTURE}, {this, &CDialogInventory::onCellTouched});
    const std::vector<user_items>& items = getInventorySheetItemList();
    // A cell past the end of the list stays an empty slot that can still be touched.
    if (index >= std::ssize(items))
        return cell;

    const user_items& entry = items[index];
    Sprite* thumbnail = addThumbnail(cell.get(), entry.item_id);
    if (m_tab != INVEN_TAB_EQUIPMENT) {
        addStackCount(cell.get(), entry.count);
        return cell;
    }
    if (entry.uid == warrior().getWear_sword())
        addWornMark(thumbnail, WORN_SWORD);
    if (entry.uid == warrior().getWear_armor())
        addWornMark(thumbnail, WORN_COSTUME);
    // Equipment without a detail record simply shows no enchant level.
    if (user_sword_info sword; user().searchUser_all_detail_sword(entry.uid, sword))
        addEnchantLevel(cell.get(), sword.plus);
    return cell;
}

void CDialogInventory::removeWornMark(WornMark mark)
{
    // The loop has no count to go by; it ends at the first index for which the sheet returns no
    // cell.
    for (int index = 0; const MenuItem* cell = m_bagSheet->cell(index); ++index) {
        if (Node* thumbnail = cell->childByTag(mark))
            thumbnail->removeChildByTag(mark);
    }
}

void CDialogInventory::refreshInventorySheetData()
{
    if (!m_bagSheet)
        return;
    m_bagSheet->hideSelection();
    // A negative start means that no cell was noted, and everything is redrawn from the first.
    fillSheet(*m_bagSheet, std::max(m_redrawFrom, 0), unlockedPages());
    refreshGold();
}

void CDialogInventory::refreshInventorySheet(_enum_inven_tab tab, int)
{
    if (m_bagTabs)
        m_bagTabs->setSelectedIndex(tab);
}

void CDialogInventory::refreshInventorySheet()
{
    refreshInventorySheet(m_tab);
    refreshGold();
}

void CDialogInventory::refreshGold()
{
    if (m_bagGold)
        m_bagGold->setText(std::to_string(warrior().getMoney()));
}

void CDialogInventory::onCellTouched(MenuItem* cell)
{
    const int index = cell->tag();
    const std::vector<user_items>& items = getInventorySheetItemList();
    m_bagSheet->showSelection(index);
    removeItemDetailInfoView();

    // Touching an empty cell also makes the dialog forget the item touched before.
    if (index >= std::ssize(items)) {
        m_touchedCell = NO_CELL;
    } else if (index != m_touchedCell) {
        m_touchedCell = index;
        showItemDetails(items[index], *cell);
    } else {
        if (m_tab != INVEN_TAB_EQUIPMENT)
            m_redrawFrom = index;
        // A copy is passed, because the handler may change the list, and a reference into it would
        // then no longer hold.
        onInventoryCellSelected(m_tab, index, user_items(items[index]));
        m_touchedCell = NO_CELL;
    }
}

void CDialogInventory::showItemDetails(const user_items& entry, const MenuItem& cell)
{
    const bool isEquipment = m_tab == INVEN_TAB_EQUIPMENT;
    // Armour shares the equipment tab with swords but gets the plain layout.
    const DISPTYPE layout = isEquipment && entry.type != ITEM_TYPE_ARMOUR ? DISPTYPE_SWORD : DISPTYPE_PLAIN;
    m_itemDetails =
        m_bagWindow->addChild(UxLayerItemInfo::create(entry, itemFactory().getItem(entry.item_id), layout), FRONT_Z);

    const Size panel = m_itemDetails->size();
    // Offsets from the cell's origin. For a panel of 200 by 300 and a cell of 60 by 60, beside is
    // (-200, -120) and above is (-70, 46.2).
    const Vec2 beside{-panel.width, (cell.height() - panel.height) / 2};
    const Vec2 above{(cell.width() - panel.width) / 2, cell.height() * 0.77f};
    // The panel belongs to the bag window, so the cell's world position is converted to that
    // window's coordinates.
    m_itemDetails->setPosition(m_bagWindow->worldToLocal(cell.worldBox().origin) + (isEquipment ? beside : above));
    m_itemDetails->keepOnScreen();
}

void CDialogInventory::removeItemDetailInfoView()
{
    discard(m_itemDetails);
}

void CDialogInventory::onTouchEnded(const Touch& touch)
{
    // Touches inside the sheet are left to onCellTouched; closing the details here as well would
    // interfere with its two-touch order.
    if (m_bagSheet && !m_bagSheet->containsWorldPoint(touch.location))
        removeItemDetailInfoView();
}

void CDialogInventory::scrollViewDidScroll(ScrollView*)
{
    // The details hang on the bag window and would stay put while their cell scrolled away.
    removeItemDetailInfoView();
}

void CDialogInventory::lockInventoryTab(_enum_inven_tab tab)
{
    // The tab is chosen before the bar is disabled, and the player cannot change it afterwards.
    m_bagTabs->setSelectedIndex(tab);
    m_bagTabs->setEnabled(false);
}

void CDialogInventory::addGuideToFirstCell()
{
    // The sheet is used without a null test, so a tab must have been selected before.
    MenuItem* cell = m_bagSheet->cell(0);
    tutorial().addTouchGuideButton(cell);
    cell->parent()->setZ(FRONT_Z);
}

void CDialogInventory::removeGuideFromFirstCell()
{
    // The cell is looked up again by its index, so this has to run before a refill puts another
    // button there.
    tutorial().removeTouchGuideButton(m_bagSheet->cell(0));
}
