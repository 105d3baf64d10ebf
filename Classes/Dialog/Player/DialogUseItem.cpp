/*
 * Shows a strip of items in a popup, either to ask whether to use them or to tell the player what
 * he has obtained. The `obtained` flag chooses both the buttons and the message.
 */
#include "Dialog/Player/DialogUseItem.h"

#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

CDialog* CDialogManager::ShowUseItemDialog(const std::vector<user_items>& items, bool obtained, ResultCallback onResult)
{
    return show(CDialogUseItem::create(items, obtained),
                [&](auto& dialog) { dialog.setPopupExitCallBackHandler(onResult); });
}

// Differs from ShowUseItemDialog only in the class it creates; layout and behaviour are inherited.
CDialog* CDialogManager::ShowUseItemDialogDone(const std::vector<user_items>& items, bool obtained,
                                               ResultCallback onResult)
{
    return show(CDialogUseItemDone::create(items, obtained),
                [&](auto& dialog) { dialog.setPopupExitCallBackHandler(onResult); });
}

bool CDialogUseItem::init()
{
    if (!initPopup())
        return false;
    // Obtained items leave nothing to decide, so one button is enough.
    if (m_obtained)
        addYesButton();
    else
        addYesNoButtons();
    m_window->addChild(createItemSheet())->setPosition(m_window->center());
    addLabel(m_window, mainText(m_obtained ? "STR_OBTAIN_ITEM" : "STR_USE_ITEM"), popupMessageStyle(), aboveCenter(82));
    return true;
}

Ptr<ScrollView> CDialogUseItem::createItemSheet() const
{
    std::vector<SlotContent> contents;
    for (const user_items& item : m_items) {
        // The server does not say how much gold a box held.
        const bool showsCount = item.item_id == ITEM_GOLD && item.count > 0;
        // Only gold with a known amount passes a count: 500 gold passes 500, while gold with count
        // 0 or three potions pass none.
        contents.push_back({item.item_id, showsCount ? std::optional(item.count) : std::nullopt});
    }
    return makeItemStrip(contents);
}
