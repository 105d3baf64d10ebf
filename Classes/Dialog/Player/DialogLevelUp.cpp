/*
 * Builds a popup with a strip of reward items, a title and a message above it, and a yes button.
 * The message starts empty and is set by the function that opens the popup.
 */
#include "Dialog/Player/DialogLevelUp.h"

#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

CDialogLevelUp* CDialogManager::ShowLevelUpDialog(const std::string& message, const std::vector<user_items>& items,
                                                  ExitCallback onExit)
{
    return show(CDialogLevelUp::create(items), [&](auto& dialog) {
        dialog.setPopupExitCallBackHandler(onExit);
        // Writes to a label that init makes, so the message can only be set once init has run.
        dialog.setMessage(message);
    });
}

bool CDialogLevelUp::init()
{
    if (!initPopup())
        return false;
    addYesButton();
    m_window->addChild(createItemSheet())->setPosition(m_window->center());
    m_titleLabel = addLabel(m_window, mainText("STR_LEVELUP_REWARD"), popupTitleStyle(), aboveCenter(82));
    m_messageLabel = addLabel(m_window, "", popupMessageStyle(-2), aboveCenter(52));
    return true;
}

// Fits a handler that wants only the dialog to the base's result handler, by dropping the result.
// The handler is moved into the lambda because it is called long after this parameter is gone.
void CDialogLevelUp::setPopupExitCallBackHandler(ExitCallback onExit)
{
    setPopupResultHandler([onExit = std::move(onExit)](CDialog* dialog, enumPopupResult) { onExit(dialog); });
}

Ptr<ScrollView> CDialogLevelUp::createItemSheet() const
{
    std::vector<SlotContent> contents;
    // A number goes with the slot only from two pieces on: a count of 3 is passed as 3, a count of
    // 1 as nullopt.
    for (const user_items& item : m_items)
        contents.push_back({item.item_id, item.count > 1 ? std::optional(item.count) : std::nullopt});
    return makeItemStrip(contents);
}
