/*
 * Builds a yes-or-no popup that shows the protect stone with its count, and hands the caller's
 * result callback to the dialog. The dialog keeps its own copy of the stone, so later changes to
 * the caller's record do not alter what is drawn.
 */
#include "Dialog/Forge/DialogProtectStoneSelect.h"

#include "Data/ItemFactory.h"
#include "Manager/DialogManager.h"
#include "Manager/TextManager.h"
#include "Manager/Texts.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

CDialog* CDialogManager::ShowEnchantProtectStoneDialog(const user_items& stone, ResultCallback onResult)
{
    return show(CDialogProtectStoneSelect::create(stone),
                [&](auto& dialog) { dialog.setPopupExitCallBackHandler(onResult); });
}

bool CDialogProtectStoneSelect::init()
{
    if (!initPopup())
        return false;
    addLabel(m_window, mainText("STR_USE_PROTECTION_STONE"), popupMessageStyle(), aboveCenter(92));
    addLabel(m_window, mainText("STR_PROTECTION_STONE"), popupMessageStyle(-1), aboveCenter(72));
    addLabel(m_window, mainText("STR_PROTECTION_STONE_MSG1"), popupMessageStyle(-1), aboveCenter(-30))
        ->setColor(YELLOW);
    addLabel(m_window, mainText("STR_PROTECTION_STONE_MSG2"), popupMessageStyle(-2), aboveCenter(-56))
        ->setColor(YELLOW);
    addStone();
    addYesNoButtons();
    return true;
}

void CDialogProtectStoneSelect::addStone()
{
    Sprite* slot = addSprite(m_window, ITEM_SLOT_PICTURE, aboveCenter(25));
    item_info stone;
    const bool isKnown = itemFactory().getItem(m_stone.item_id, stone);
    Sprite* picture = addSprite(slot, isKnown ? stone.image : "sum_it_101.jpg", slot->center());

    const TextStyle style = gameText(textManager().getItemNameFontSize(), {60, 0}, Align::Left);
    // Placed by its bottom left corner, 17 below the picture's top: a height of 60 gives y = 43.
    addLabel(picture, std::to_string(m_stone.count), style, {3, picture->height() - 17})->setAnchor(ANCHOR_BOTTOM_LEFT);
}
