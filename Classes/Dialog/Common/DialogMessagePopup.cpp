/*
 * Shows a title and a message that go away by themselves after the given number of seconds.
 * `showMessage` is the short way in for the other dialogs.
 */
#include "Dialog/Common/DialogMessagePopup.h"

#include "Manager/DialogManager.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

CDialog* CDialogManager::ShowMessagePopupDialog(const std::string& title, const std::string& message, int seconds,
                                                ExitCallback onExit)
{
    return show(CDialogMessagePopup::create(title, message, seconds),
                [&](auto& dialog) { dialog.setPopupExitCallBackHandler(onExit); });
}

CDialog* showMessage(const std::string& message, ExitCallback onExit)
{
    // No title, and 2 seconds on screen. `onExit` runs after that, so callers use it to go on, for
    // example to hide their form.
    return dialogs().ShowMessagePopupDialog("", message, 2, std::move(onExit));
}

CDialogMessagePopup::CDialogMessagePopup(std::string title, std::string message, int seconds)
    : ExitPopup(seconds), m_title(std::move(title)), m_message(std::move(message))
{}

bool CDialogMessagePopup::init()
{
    if (!initPopup())
        return false;
    addLabel(m_window, m_title, popupTitleStyle(), aboveCenter(72));
    addLabel(m_window, m_message, popupMessageStyle(), m_window->center());
    return true;
}
