/*
 * Gives dialogs their common ground: a touch-catching layer, a centred window picture, an optional
 * opening effect and the way to close.
 */
#include "Dialog/Dialog.h"

#include "Engine/Actions.h"
#include "Manager/DialogManager.h"
#include "Widget/Placing.h"

using namespace engine;

CDialog::CDialog()
{
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

bool CDialog::initWithColor(Color backdrop)
{
    // Whatever was set before is lost here, so the dialog id and the inside node must be set after
    // this call.
    m_window = nullptr;
    m_dialogId = nullptr;
    m_bgNode = nullptr;
    setFill(backdrop);
    return true;
}

bool CDialog::initPopup(Color backdrop)
{
    if (!initWithColor(backdrop))
        return false;
    addWindow("popupback.png");
    return true;
}

Sprite* CDialog::addWindow(const std::string& picture, Vec2 offset)
{
    Sprite* window = addSprite(this, picture, SCREEN_CENTER + offset);
    m_window = window;
    return window;
}

void CDialog::onEnter()
{
    using namespace actions;
    if (getDuration() <= 0)
        return;

    if (getShowAction() == SHOW_BOUNCING) {
        setScale(0.1f);
        // The steps add up to 0.46 seconds, whatever `getDuration` returns; its value only
        // switches the effect on.
        runAction(sequence(
            {scaleTo(0.2, 1.2f), scaleTo(0.1, 0.8f), scaleTo(0.1, 1.1f), scaleTo(0.05, 0.9f), scaleTo(0.01, 1.0f)}));
    } else if (getShowAction() == SHOW_AND_CLOSE) {
        // Here the duration is the time the dialog stays up before it closes itself.
        runAction(sequence({delay(getDuration()), call({this, &CDialog::onRemove})}));
    }
}

void CDialog::onRemove()
{
    dialogs().popDialog(getDialogId());
}

bool CDialog::isTouchInsideDialog(const Touch& touch) const
{
    // Without a background node every touch counts as outside.
    return getBgNode() && getBgNode()->boundingBox().contains(touch.location);
}
