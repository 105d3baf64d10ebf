/*
 * Runs the crafting animation as a dialog of its own: init puts the first picture in a window,
 * starts the frames on it and plays the sound, and onProduceAnimationDone takes the picture away
 * and ends the dialog.
 */
#include "Dialog/Forge/DialogMagicAnimation.h"

#include "Data/Animations.h"
#include "Manager/AudioManager.h"
#include "Manager/DialogManager.h"
#include "Widget/Placing.h"

CDialog* CDialogManager::ShowMagicAnimationDialog(ExitCallback onExit)
{
    return show(CDialogMagicAnimation::create(), [&](auto& dialog) { dialog.setPopupExitCallBackHandler(onExit); });
}

bool CDialogMagicAnimation::init()
{
    using namespace engine::actions;
    if (!initWithColor(DIMMED))
        return false;
    engine::Node* cauldron = addWindow("vil_ani_mag01.jpg", {0, -15});
    // The call stands last in the sequence, so the dialog ends only after the frames have run.
    cauldron->runAction(sequence(
        {animateFrames("vil_ani_mag", 13, 0.2, ".jpg"), call({this, &CDialogMagicAnimation::onProduceAnimationDone})}));
    sounds().playEffect("mixon.mp3");
    return true;
}

void CDialogMagicAnimation::onProduceAnimationDone(engine::Node* sprite)
{
    sprite->removeFromParent();
    onDialogExit();
}
