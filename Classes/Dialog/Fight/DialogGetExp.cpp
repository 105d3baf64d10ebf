/*
 * Builds a popup with a title, a message line and a confirm button; the opener fills in the
 * message afterwards through setMessage.
 */
#include "Dialog/Fight/DialogGetExp.h"

#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

CDialog* CDialogManager::ShowGetExpDialog(const std::string& amount, ExitCallback onExit)
{
    return show(CDialogGetExp::create(), [&](auto& dialog) {
        dialog.setExitCallBackHandler(onExit);
        dialog.setMessage(amount);
    });
}

bool CDialogGetExp::init()
{
    if (!initPopup(CLEAR))
        return false;
    addLabel(m_window, fightText("STR_GET_EXP"), popupTitleStyle(), aboveCenter(72));

    TextStyle style = popupMessageStyle();
    style.size = popupTitleStyle().size - 2;
    // Starts empty, but has to exist here because setMessage writes to it right after the dialog
    // is created.
    m_messageLabel = addLabel(m_window, "", style, aboveCenter(10));
    m_messageLabel->setColor(BEIGE);
    addConfirmButton();
    return true;
}
