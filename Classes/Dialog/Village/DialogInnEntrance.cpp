/*
 * Gives the inn's room one button, which opens the storage dialog; everything else in the room
 * comes from PlaceRoom.
 */
#include "Dialog/Village/DialogInnEntrance.h"

#include "Manager/DialogManager.h"

CDialog* CDialogManager::ShowInnEntranceDialog(CSceneBase* scene, const ExitCallback& onExit)
{
    return showOver(scene, engine::create<CDialogInnEntrance>(), onExit);
}

void CDialogInnEntrance::addPlaceButtons()
{
    addPlaceButton({"bt_stor.png", "bt_stor1.png"}, {this, &CDialogInnEntrance::onStorage});
}

void CDialogInnEntrance::onStorage()
{
    dialogs().ShowStorageDialog();
}
