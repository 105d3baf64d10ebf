/*
 * Looks up, adds and takes away items in the player's bag. Everything goes through itemsOf, which
 * returns a reference to the player's own list, so a change here is a change to the model at once;
 * redrawing is left to the caller. Swords are told apart by uid, while other items share one stack
 * for each item_id.
 */
#include "Dialog/Inventory/DialogInventory.h"

#include "Model/User.h"

#include <stdexcept>

namespace {

_enum_inven_tab tabOf(const user_items& item)
{
    switch (item.type) {
    case ITEM_TYPE_SWORD:
    case ITEM_TYPE_ARMOUR: return INVEN_TAB_EQUIPMENT;
    case ITEM_TYPE_CONSUMABLE: return INVEN_TAB_SUPPLIES;
    case ITEM_TYPE_MATERIAL:
    case ITEM_TYPE_GEM: return INVEN_TAB_MATERIALS;
    default: return INVEN_TAB_ETC;
    }
}

} // namespace

std::vector<user_items>& CDialogInventory::itemsOf(_enum_inven_tab tab)
{
    switch (tab) {
    case INVEN_TAB_EQUIPMENT: return warrior().getUser_sword();
    case INVEN_TAB_SUPPLIES: return warrior().getUser_supplies();
    case INVEN_TAB_MATERIALS: return warrior().getUser_material();
    case INVEN_TAB_ETC: return warrior().getUser_etc();
    }
    throw std::out_of_range("the bag has no tab " + std::to_string(tab));
}

int CDialogInventory::unlockedPages()
{
    // At least one page is open even when the stored value is 0, and never more than PAGES.
    return std::clamp(warrior().getInventory_value(), 1, PAGES);
}

bool CDialogInventory::searchInventoryItem(const item_info& item, int count)
{
    constexpr _enum_inven_tab TABS[] = {INVEN_TAB_EQUIPMENT, INVEN_TAB_SUPPLIES, INVEN_TAB_MATERIALS, INVEN_TAB_ETC};
    return std::ranges::any_of(TABS, [&](_enum_inven_tab tab) { return searchInventoryItem(tab, item, count); });
}

bool CDialogInventory::searchInventoryItem(_enum_inven_tab tab, const item_info& item, int count)
{
    const std::vector<user_items>& items = itemsOf(tab);
    // Only the first entry with this id counts; the counts of separate entries are not added up.
    const auto stack = std::ranges::find(items, item.id, &user_items::item_id);
    return stack != items.end() && stack->count >= count;
}

void CDialogInventory::popInventoryItem(_enum_inven_tab tab, const user_items& item)
{
    if (takeOnePiece(itemsOf(tab), item.uid))
        m_touchedCell = NO_CELL;
}

void CDialogInventory::pushItemToInventory(const user_items& item, int position)
{
    std::vector<user_items>& items = itemsOf(tabOf(item));
    if (item.type == ITEM_TYPE_SWORD) {
        // A sword whose uid is already in the list is ignored, so adding it twice does no harm.
        if (std::ranges::count(items, item.uid, &user_items::uid) > 0)
            return;
    } else if (const auto stack = std::ranges::find(items, item.item_id, &user_items::item_id); stack != items.end()) {
        ++stack->count;
        return;
    }
    // With 3 entries, position 1 inserts before the second, while -1 or 4 appends. A new entry
    // starts with a count of 1, whatever the given item says.
    const bool appends = position < 0 || position > std::ssize(items);
    items.insert(appends ? items.end() : items.begin() + position, item)->count = 1;
}

bool CDialogInventory::isAvailableInventoryCell(const user_items& item)
{
    const std::vector<user_items>& items = itemsOf(tabOf(item));
    const int pages = warrior().getInventory_value();
    const int capacity = CELLS_PER_PAGE * (pages >= 1 && pages <= PAGES ? pages : 1);

    // The cell that it would take: its stack's, or else the first free one.
    const auto cell =
        item.type == ITEM_TYPE_SWORD ? items.end() : std::ranges::find(items, item.item_id, &user_items::item_id);
    // Without a stack the index equals the list's size. If 15 cells are open and 15 entries held,
    // a new sword would need index 15 and is refused, while an item with its stack at index 4
    // still fits.
    return cell - items.begin() < capacity;
}
