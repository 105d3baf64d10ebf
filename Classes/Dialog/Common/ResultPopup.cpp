/*
 * Adds the answer buttons and carries the answer to the opener; both buttons end in `answer`
 * unless a subclass overrides their handlers.
 */
#include "Dialog/Common/ResultPopup.h"

#include "Widget/Placing.h"

void ResultPopup::answer(enumPopupResult result)
{
    tellOpener(result);
    hide();
}

void ResultPopup::tellOpener(enumPopupResult result)
{
    // Stored first, so that the handler can already read it with `getPopupResult`.
    setPopupResult(result);
    m_onResult(this, result);
}

void ResultPopup::addYesButton()
{
    addButton(m_window, CONFIRM_BUTTON, {m_window->width() / 2, 40}, {this, &ResultPopup::onYes});
}

void ResultPopup::addYesNoButtons()
{
    addButton(m_window, CONFIRM_BUTTON, {100, 40}, {this, &ResultPopup::onYes});
    addButton(m_window, CANCEL_BUTTON, {300, 40}, {this, &ResultPopup::onNo});
}
