/*
 * Supplies a table with identical empty slots and marks a slot as selected by changing the depth
 * of its frame. The frame exists from the start, hidden behind the slot picture, so selecting
 * creates nothing.
 */
#include "Widget/InventoryDataSource.h"

#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"

using namespace engine;

namespace {

constexpr int BEHIND_SLOT = -1;
constexpr int IN_FRONT = 2;
constexpr int SELECTION_TAG = 10;

} // namespace

CInventoryItemCell::CInventoryItemCell() : m_background(makeSprite(ITEM_SLOT_PICTURE))
{
    addChild(m_background)->setPosition(m_background->center());
    m_selectedSprite = addSprite(this, "vil_inven_itemslot01.png", m_background->center(), BEHIND_SLOT, SELECTION_TAG);
}

void CInventoryItemCell::setSelected()
{
    // Only a real change touches the z, so repeated calls do nothing.
    if (!std::exchange(m_selected, true))
        m_selectedSprite->setZ(IN_FRONT);
}

void CInventoryItemCell::setUnselected()
{
    if (std::exchange(m_selected, false))
        m_selectedSprite->setZ(BEHIND_SLOT);
}

Size CInventoryDataSource::cellSize() const
{
    return {ITEM_SLOT_SIZE, ITEM_SLOT_SIZE};
}

Ptr<TableCell> CInventoryDataSource::cellAt(TableView& table, int)
{
    // Cells that the table has finished with are used again before a new one is made. The index is
    // ignored because the slots are all alike.
    if (Ptr<TableCell> cell = table.dequeueCell())
        return cell;
    return make<CInventoryItemCell>();
}
