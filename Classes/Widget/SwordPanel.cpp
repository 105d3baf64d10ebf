/*
 * Lays out an item plate above a grid of six slots and fills them on request. The constructor goes
 * through clear(), which builds the empty plate and slots that the other methods then add pictures
 * to. Those methods only add, so call clear() before showing something else in the same place.
 */
#include "Widget/SwordPanel.h"

#include "Widget/ItemSlot.h"
#include "Widget/PagedGrid.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

constexpr GridShape SLOT_GRID{.cell = {ITEM_SLOT_SIZE, ITEM_SLOT_SIZE}, .columns = 3, .rows = 2};
constexpr Color SHORTAGE_SHADE{20, 20, 20, 180};

} // namespace

SwordPanel::SwordPanel(const Layout& layout, MenuItem::Handler onSlotTouched)
    : m_layout(layout), m_onSlotTouched(std::move(onSlotTouched))
{
    clear();
}

void SwordPanel::clear()
{
    // The old plate and slots go too, so pointers taken earlier from slot() or showMaterial() must
    // not be used afterwards.
    removeAllChildren();
    m_plate = addSprite(this, ITEM_PLATE_PICTURE, m_layout.plate);
    for (int index = 0; index < SLOTS; ++index) {
        const Vec2 position = m_layout.slots + SLOT_GRID.centerOf(index);
        if (m_onSlotTouched)
            m_slots[index] = addSlotButton(this, position, m_onSlotTouched, index);
        else
            m_slots[index] = addSprite(this, ITEM_SLOT_PICTURE, position, 0, index);
    }
}

void SwordPanel::showItem(const item_info& item, const std::string& title)
{
    addSprite(m_plate, item.image, m_layout.thumbnail);
    addLabel(m_plate, title, gameText(12, {130, 0}), {135, 56});
    addLabel(m_plate, item.description.desc1, gameText(12, {134, 0}), {137, 24});
}

Node* SwordPanel::showMaterial(int index, ITEM_ID material, bool held)
{
    Sprite* thumbnail = addThumbnail(slot(index), material);
    // The shade hangs on the thumbnail, so whatever moves or removes that takes the shade along.
    if (!held)
        thumbnail->addChild(make<ColorLayer>(SHORTAGE_SHADE, thumbnail->size()));
    return thumbnail;
}

std::optional<int> SwordPanel::slotAt(Vec2 worldPoint) const
{
    for (int index = 0; index < SLOTS; ++index) {
        if (slot(index)->containsWorldPoint(worldPoint))
            return index;
    }
    return std::nullopt;
}
