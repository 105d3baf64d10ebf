#include "Dialog/Village/DialogMagicEntrance.h"

#include "Manager/DialogManager.h"

CDialog* CDialogManager::ShowMagicEntranceDialog(CSceneBase* scene, ExitCallback onExit)
{
    return showOver(scene, engine::create<CDialogMagicEntrance>(), onExit);
}

void CDialogMagicEntrance::addPlaceButtons()
{
    addPlaceButton({"bt_prod.png", "bt_prod1.png"}, {this, &CDialogMagicEntrance::onProduce});
}

void CDialogMagicEntrance::onProduce() {}
