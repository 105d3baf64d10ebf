/*
 * Gives the workshop's room one button, which opens the crafting dialog; picture, keeper and exit
 * are handled by PlaceRoom.
 */
#include "Dialog/Village/DialogMagicEntrance.h"

#include "Manager/DialogManager.h"

CDialog* CDialogManager::ShowMagicEntranceDialog(CSceneBase* scene, const ExitCallback& onExit)
{
    return showOver(scene, engine::create<CDialogMagicEntrance>(), onExit);
}

void CDialogMagicEntrance::addPlaceButtons()
{
    addPlaceButton(CRAFT_BUTTON, {this, &CDialogMagicEntrance::onProduce});
}

void CDialogMagicEntrance::onProduce()
{
    dialogs().ShowMagicProduceDialog();
}
