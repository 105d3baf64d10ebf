/*
 * Shows a message with a confirm button and calls `onExit` when it closes.
 */
#include "Dialog/Common/DialogOneButton.h"

#include "Manager/DialogManager.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

CDialog* CDialogManager::ShowOneButtonDialog(const std::string& message, ExitCallback onExit)
{
    return show(CDialogOneButton::create(), [&](auto& dialog) {
        dialog.setExitCallBackHandler(onExit);
        // Needs the label that `init` makes.
        dialog.setMessage(message);
    });
}

bool CDialogOneButton::init()
{
    if (!initPopup())
        return false;
    // Starts empty; `setMessage` fills it in.
    m_messageLabel = addLabel(m_window, "", popupMessageStyle(-2), aboveCenter(72));
    addConfirmButton();
    return true;
}
