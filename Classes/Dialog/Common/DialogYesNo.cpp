/*
 * Opens a popup that puts a question and passes the answer on through `ResultPopup`.
 */
#include "Dialog/Common/DialogYesNo.h"

#include "Manager/DialogManager.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

CDialog* CDialogManager::ShowYesNoDialog(const std::string& message, ResultCallback onResult)
{
    return show(engine::create<CDialogYesNo>(), [&](auto& dialog) {
        dialog.setPopupResultHandler(onResult);
        // Writes to the label that `init` makes, so it must not run before `init`.
        dialog.setMessage(message);
    });
}

bool CDialogYesNo::init()
{
    if (!initPopup())
        return false;
    m_messageLabel = addLabel(m_window, "", popupMessageStyle(), aboveCenter(72));
    addYesNoButtons();
    return true;
}
