/*
 * Shows the storage as a paged sheet beside the bag and moves single pieces between the two. A
 * move changes the session's lists first and then redraws both sides from them. For each piece put
 * into the storage, m_origins records its bag cell, so that taking it out again during the same
 * visit can return it there. A stored piece moves on the second touch of its cell, the first one
 * just selecting it.
 */
#include "Dialog/Shop/DialogStorage.h"

#include "Dialog/Shop/ReplyShield.h"
#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Widget/ItemSlot.h"
#include "Widget/PagedGrid.h"
#include "Widget/Placing.h"

using namespace engine;

namespace {

constexpr GridShape SHEET_SHAPE{.cell = {ITEM_SLOT_SIZE, ITEM_SLOT_SIZE}, .columns = 3, .rows = 3};
constexpr int STORAGE_PAGES = 3;
// 3 pages of 3 * 3 cells make room for 27 entries; a stack takes up one entry whatever its count.
constexpr int CAPACITY = STORAGE_PAGES * SHEET_SHAPE.cellsPerPage();

std::vector<user_items>& storedItems()
{
    return user().getUser_warehouse_item();
}

/// Matches the entry that a piece of `item` belongs to: the very sword, or any stack of its kind.
auto sameEntryAs(const user_items& item)
{
    // The matcher refers to the item instead of copying it, so it must not outlive the item.
    return [&item](const user_items& entry) {
        return item.type == ITEM_TYPE_SWORD ? entry.uid == item.uid : entry.item_id == item.item_id;
    };
}

void showEntry(Node* cell, const user_items& entry)
{
    addThumbnail(cell, entry.item_id);
    if (entry.type != ITEM_TYPE_SWORD && entry.type != ITEM_TYPE_ARMOUR)
        addStackCount(cell, entry.count);
}

} // namespace

CDialog* CDialogManager::ShowStorageDialog()
{
    return show(engine::create<CDialogStorage>());
}

bool CDialogStorage::init()
{
    // The bag side is set up first, and its failure ends the setup before the storage panel is
    // built.
    if (!CDialogInventory::init())
        return false;
    m_window = addSideWindow("vil_home_win_top.png");
    createStorageSheet();
    ReplyShield::addTo(*this);
    return true;
}

void CDialogStorage::createStorageSheet()
{
    m_sheet = m_window->addChild(make<PagedGrid>(SHEET_SHAPE, STORAGE_PAGES));
    m_sheet->setPosition({66, 60});
    m_sheet->addPageDots(m_window)->setPosition({m_window->width() / 2 - 30, 280});
    refreshStorageSheetData();
}

void CDialogStorage::refreshStorageSheetData()
{
    // The cells are about to be replaced and entries may have shifted, so an old selection could
    // point at a different piece.
    m_selectedCell = NO_CELL;
    m_sheet->hideSelection();
    for (int index = 0; index < CAPACITY; ++index) {
        const auto cell =
            makeButton({ITEM_SLOT_PICTURE, ITEM_SLOT_PICTURE}, {this, &CDialogStorage::onStorageItemCellTouched});
        // Cells past the end of the list stay empty but still get a button, so each page shows its
        // full grid.
        if (index < std::ssize(storedItems()))
            showEntry(cell.get(), storedItems()[index]);
        m_sheet->setCell(index, cell);
    }
}

void CDialogStorage::refreshBothSides()
{
    refreshStorageSheetData();
    // Makes the bag redraw from its first cell.
    m_redrawFrom = 0;
    refreshInventorySheetData();
}

void CDialogStorage::onStorageItemCellTouched(MenuItem* cell)
{
    const int index = cell->tag();
    // Touching an empty cell twice selects it and then does nothing, as its index lies past the
    // end of the list.
    if (index != m_selectedCell) {
        m_selectedCell = index;
        m_sheet->showSelection(index);
    } else if (index < std::ssize(storedItems())) {
        // Passes a copy, because the move changes the list and a reference to the entry could
        // become invalid halfway.
        onStorageItemCellSelected(user_items(storedItems()[index]));
    }
}

void CDialogStorage::onStorageItemCellSelected(const user_items& item)
{
    // Cleared before the check, so after a refusal the next touch selects the cell again instead
    // of retrying the move.
    m_selectedCell = NO_CELL;
    // Must be checked before the piece leaves the storage, or a full bag would leave it on neither
    // side.
    if (!isAvailableInventoryCell(item)) {
        dialogs().ShowOneButtonDialog(mainText("STR_NOT_ENOUGH_STORAGE_TO_INVEN"));
        return;
    }
    popStorageItem(item);
    pushItemToInventory(item, getInventoryOrginalIndex(item));
    refreshBothSides();
}

void CDialogStorage::onInventoryCellSelected(_enum_inven_tab tab, int index, const user_items& item)
{
    // Worn pieces stay in the bag, so both checks come before any list is changed.
    if (item.uid == warrior().getWear_sword()) {
        dialogs().ShowOneButtonDialog(mainText("STR_NOT_USE_STORAGE"));
    } else if (item.uid == warrior().getWear_armor()) {
        dialogs().ShowOneButtonDialog(mainText("STR_NOT_USE_STORAGE1"));
    } else if (std::ssize(storedItems()) >= CAPACITY) { // Even if the piece could join a stack, on purpose.
        dialogs().ShowOneButtonDialog(mainText("STR_NOT_ENOUGH_STORAGE"));
    } else {
        pushItemToStorage(item, index);
        popInventoryItem(tab, item);
        refreshBothSides();
    }
}

void CDialogStorage::popStorageItem(const user_items& item)
{
    takeOnePiece(storedItems(), item.uid);
}

void CDialogStorage::pushItemToStorage(const user_items& item, int index)
{
    // A piece from a stack of 5 first creates an entry that copies the stack but counts 1; the
    // next piece of that kind raises it to 2. Swords match by uid instead of by kind.
    if (const auto entry = std::ranges::find_if(storedItems(), sameEntryAs(item)); entry != storedItems().end())
        ++entry->count;
    else
        storedItems().emplace_back(item).count = 1;
    m_origins.push_back({item, index});
}

int CDialogStorage::getInventoryOrginalIndex(const user_items& item)
{
    // Finds the oldest record first. Two pieces of one kind stored from cells 4 and 7 come back to
    // 4 and then 7; erasing the record keeps a cell from being given out twice.
    const auto origin = std::ranges::find_if(m_origins, sameEntryAs(item), &_SaveItemInfo::item);
    if (origin == m_origins.end())
        return NO_CELL;
    const int index = origin->inventory_index;
    m_origins.erase(origin);
    return index;
}
