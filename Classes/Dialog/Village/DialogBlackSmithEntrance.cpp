/*
 * Fills the blacksmith's room with its two buttons and reports sword missions when the player
 * leaves. PlaceRoom supplies the room, the talks and the exit.
 */
#include "Dialog/Village/DialogBlackSmithEntrance.h"

#include "Model/SwordMissions.h"
#include "Model/User.h"
#include "Scene/Tutorial.h"

CDialog* CDialogManager::ShowBlackSmithEntranceDialog(CSceneBase* scene, const MissionsCallback& onExit)
{
    return showOver(scene, engine::create<CDialogBlackSmithEntrance>(), onExit);
}

// The missions are worked out inside the lambda, at the exit, so swords changed during the visit
// are judged as they are then.
void CDialogBlackSmithEntrance::setPopupResultHandler(MissionsCallback onExit)
{
    setExitCallBackHandler([onExit = std::move(onExit)](CDialog* room) {
        onExit(room, satisfiedSwordMissions(warrior().getUser_inprogress_quest(), warrior().getUser_detail_sword()));
    });
}

void CDialogBlackSmithEntrance::addPlaceButtons()
{
    addPlaceButton(SET_GEM_BUTTON, {this, &CDialogBlackSmithEntrance::onEquipGem});
    addPlaceButton(ENCHANT_BUTTON, {this, &CDialogBlackSmithEntrance::onEnchant});
}

void CDialogBlackSmithEntrance::onEnchant()
{
    dialogs().ShowEnchantDialog();
}

void CDialogBlackSmithEntrance::onEquipGem()
{
    if (!tutorial().isTutoring())
        dialogs().ShowEquipGemDialog();
}

// SCENE03 is also held here, and the room stays open after it.
void CDialogBlackSmithEntrance::onTalkEnded()
{
    // The tutorial closes the other rooms itself.
    if (tutorial().getTutorialScene() == SCENE04)
        hide();
}
