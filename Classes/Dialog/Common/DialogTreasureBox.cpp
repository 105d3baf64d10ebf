/*
 * Builds the popup that shows a box's contents as a strip of slots, with gold as one more entry
 * among the items. `init` puts the gold into the id list before `createItemSheet` turns that list
 * into slots.
 */
#include "Dialog/Common/DialogTreasureBox.h"

#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

CDialog* CDialogManager::ShowGetTreasureBoxItemsDialog(const std::vector<int>& itemIds, int money, ExitCallback onExit)
{
    // With 0 seconds the timer of `ExitPopup` stays off, so this popup waits for the confirm
    // button.
    return show(CDialogTreasureBox::create(itemIds, money, 0),
                [&](auto& dialog) { dialog.setExitCallBackHandler(onExit); });
}

CDialogTreasureBox::CDialogTreasureBox(std::vector<int> itemIds, int money, int seconds)
    : ExitPopup(seconds), m_itemIds(std::move(itemIds)), m_money(money)
{}

bool CDialogTreasureBox::init()
{
    if (!initPopup(CLEAR))
        return false;
    // Two items and 500 gold give three slots, gold first; without money there is no gold slot.
    if (m_money > 0)
        m_itemIds.insert(m_itemIds.begin(), ITEM_GOLD);

    addLabel(m_window, mainText("STR_OBTAIN_ITEM"), popupTitleStyle(), aboveCenter(72));
    addConfirmButton();
    m_window->addChild(createItemSheet())->setPosition(m_window->center());
    return true;
}

Ptr<ScrollView> CDialogTreasureBox::createItemSheet() const
{
    std::vector<SlotContent> contents;
    // Just the gold slot carries an amount; the other slots get none.
    for (const int id : m_itemIds)
        contents.push_back({id, id == ITEM_GOLD ? std::optional(m_money) : std::nullopt});
    return makeItemStrip(contents);
}
