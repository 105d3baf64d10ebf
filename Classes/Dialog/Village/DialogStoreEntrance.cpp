/*
 * Gives the store's room one button, which opens the store dialog itself; the picture, keeper and
 * exit come from PlaceRoom.
 */
#include "Dialog/Village/DialogStoreEntrance.h"

#include "Manager/DialogManager.h"

CDialog* CDialogManager::ShowStoreEntranceDialog(CSceneBase* scene, const ExitCallback& onExit)
{
    return showOver(scene, engine::create<CDialogStoreEntrance>(), onExit);
}

void CDialogStoreEntrance::addPlaceButtons()
{
    addPlaceButton({"bt_shop.png", "bt_shop1.png"}, {this, &CDialogStoreEntrance::onShop});
}

void CDialogStoreEntrance::onShop()
{
    dialogs().ShowStoreDialog();
}
