/*
 * Hands a touch outside the tagged dialog to that dialog if it wants it, and claims the touch
 * either way.
 */
#include "Dialog/Common/Transparent.h"

#include "Dialog/Dialog.h"

bool CTransparent::onTouchBegan(const engine::Touch& touch)
{
    auto* dialog = childAs<CDialog>(DIALOG_TAG);
    if (dialog && dialog->closeWhenOutsideClicked() && !dialog->isTouchInsideDialog(touch))
        dialog->onTouchedOutsideDialog(touch);
    return true;
}
