/*
 * Leads from the gate's room to the battle field. With a sword worn the player sets out at once;
 * otherwise a question comes first, and both ways end in setOut().
 */
#include "Dialog/Village/DialogGateEntrance.h"

#include "Manager/DialogManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Scene/MainScene.h"

CDialog* CDialogManager::ShowGateEntranceDialog(CSceneBase* scene, const ExitCallback& onExit)
{
    return showOver(scene, engine::create<CDialogGateEntrance>(), onExit);
}

void CDialogGateEntrance::addPlaceButtons()
{
    addPlaceButton({"bt_figh.png", "bt_figh1.png"}, {this, &CDialogGateEntrance::onBattleField});
}

void CDialogGateEntrance::onBattleField()
{
    // A value of zero or less stands for no sword worn.
    if (warrior().getWear_sword() <= 0) {
        dialogs().ShowYesNoDialog(mainText("STR_WEAR_WEAPON"), {this, &CDialogGateEntrance::onFightYesNoDone});
        return;
    }
    engine::textures().removeUnused();
    setOut();
}

void CDialogGateEntrance::onFightYesNoDone(enumPopupResult answer)
{
    if (answer == POPUP_CONFIRM)
        setOut();
}

// The village is prepared before the room hides and the scene is replaced; with another kind of
// parent scene that step is skipped.
void CDialogGateEntrance::setOut()
{
    if (auto* village = dynamic_cast<MainScene*>(getParentScene()))
        village->prepareToLeave();
    hide();
    scenes().setScene(SCENE_BATTLE_FIELD, ETransition::None, 0.3f);
}
