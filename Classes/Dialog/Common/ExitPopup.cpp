/*
 * Ends the popup through `onDialogExit`, whether the confirm button or the timer asks for it.
 */
#include "Dialog/Common/ExitPopup.h"

#include "Widget/Placing.h"

void ExitPopup::onEnterTransitionDidFinish()
{
    if (m_seconds >= 1)
        scheduleOnce(&ExitPopup::onDialogTimeout, m_seconds);
}

void ExitPopup::onDialogExit()
{
    // The opener is told while the dialog is still up.
    m_onExit(this);
    hide();
}

void ExitPopup::addConfirmButton(float height)
{
    addButton(m_window, CONFIRM_BUTTON, {m_window->width() / 2, height}, {this, &ExitPopup::onOK});
}
