#include "Dialog/Village/DialogBlackSmithEntrance.h"

#include "Model/SwordMissions.h"
#include "Model/User.h"
#include "Scene/Tutorial.h"

CDialog* CDialogManager::ShowBlackSmithEntranceDialog(CSceneBase* scene, MissionsCallback onExit)
{
    return showOver(scene, engine::create<CDialogBlackSmithEntrance>(), onExit);
}

void CDialogBlackSmithEntrance::setPopupResultHandler(MissionsCallback onExit)
{
    setExitCallBackHandler([onExit = std::move(onExit)](CDialog* room) {
        onExit(room, satisfiedSwordMissions(warrior().getUser_inprogress_quest(), warrior().getUser_detail_sword()));
    });
}

void CDialogBlackSmithEntrance::addPlaceButtons()
{
    addPlaceButton({"bt_jewm.png", "bt_jewm1.png"}, {this, &CDialogBlackSmithEntrance::onEquipGem});
    addPlaceButton({"bt_upgr.png", "bt_upgr1.png"}, {this, &CDialogBlackSmithEntrance::onEnchant});
}

void CDialogBlackSmithEntrance::onEnchant() {}

void CDialogBlackSmithEntrance::onEquipGem() {}

void CDialogBlackSmithEntrance::onTalkEnded()
{
    // The tutorial closes the other rooms itself.
    if (tutorial().getTutorialScene() == SCENE04)
        hide();
}
