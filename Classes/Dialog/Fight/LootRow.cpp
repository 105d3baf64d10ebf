/*
 * Lays out a beaten monster's gold and drops as one row of item slots.
 */
#include "Dialog/Fight/LootRow.h"

#include "Data/ItemFactory.h"
#include "Model/Monster.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"

void addLootSlots(engine::Node* sheet, const CMonster& beaten, float y)
{
    if (beaten.getGold() > 0)
        addItemSlot(sheet, {ITEM_GOLD, beaten.getGold()}, {132, y});

    // The drops begin here even without gold; the third lands at 202 + 2 * 70 = 342.
    float x = 202;
    for (const ITEM_ID item : beaten.getItem_list()) {
        // An item that the factory does not know still takes its place, as a bare slot.
        if (item_info known; itemFactory().getItem(item, known))
            addItemSlot(sheet, {item}, {x, y});
        else
            addSprite(sheet, ITEM_SLOT_PICTURE, {x, y});
        x += 70;
    }
}
