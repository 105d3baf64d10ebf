/*
 * Turns presses on the village's buttons into dialogs and hands their results to the MainScene
 * that owns this controller. Entering a place takes two steps: touchPlace records the choice and
 * informs the callback, then onEnterPlace opens the dialog of whatever place is recorded. The
 * dialogs that report back get a private member function here as their callback, and most of those
 * only forward to the owner.
 */
#include "Scene/VilliageMenuController.h"

#include "Data/Sheets.h"
#include "Manager/AudioManager.h"
#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Scene/MainScene.h"

void VilliageMenuController::touchPlace(velmPlace place)
{
    // Touching the inn and then the store leaves the inn as previous and the store as selected;
    // touching one place twice makes both equal. Both fields must be set before the callback runs,
    // since it receives this controller and can read them.
    m_previousPlace = std::exchange(m_selectedPlace, place);
    doTochedPlaceCallBack();
}

void VilliageMenuController::onEnterPlace(const engine::Object* sender)
{
    using Self = VilliageMenuController;
    switch (m_selectedPlace) {
    case PLACE_MAGIC_WORKSHOP: dialogs().ShowMagicEntranceDialog(&m_owner, {this, &Self::onMagicDone}); break;
    case PLACE_BLACKSMITH: dialogs().ShowBlackSmithEntranceDialog(&m_owner, {this, &Self::onBlackSmithDone}); break;
    case PLACE_GATE: dialogs().ShowGateEntranceDialog(&m_owner, {this, &Self::onGateDone}); break;
    case PLACE_STORE: dialogs().ShowStoreEntranceDialog(&m_owner, {this, &Self::onStoreDone}); break;
    case PLACE_INN: dialogs().ShowInnEntranceDialog(&m_owner, {this, &Self::onInnDone}); break;
    case PLACE_NONE: break;
    }
    // The gate has no door.
    if (m_selectedPlace != PLACE_GATE)
        sounds().playEffect("in.mp3");
    if (sender)
        m_owner.reSetPlaceSelect();
}

void VilliageMenuController::onDrinkPotion()
{
    dialogs().ShowYesNoDialog(mainText("STR_RECOVER_HP"), {this, &VilliageMenuController::onDrinkPotionDone});
}

void VilliageMenuController::onDrinkPotionDone(enumPopupResult answer)
{
    sounds().playButtonEffect();
    // The order matters: a potion is drunk only after a confirmation. If none could be drunk,
    // neither the count nor the recovery request is touched.
    if (answer != POPUP_CONFIRM || !user().drinkHealingPotion())
        return;
    m_owner.refreshPotionCount();
    m_owner.reqRecoveryUse();
}

void VilliageMenuController::onCashShop()
{
    // The sheet goes in first so that its frames are there when the dialog is built.
    engine::frames().addSheet(CASH_SHEET);
    dialogs().ShowCashShopDialog({this, &VilliageMenuController::onCashShopDone});
}

void VilliageMenuController::onQuest()
{
    dialogs().ShowQuestDialog();
}

void VilliageMenuController::onVilliageInformation()
{
    dialogs().ShowVilliageInformationDialog();
}

void VilliageMenuController::onMagicDone()
{
    m_owner.onMagicDone();
}

void VilliageMenuController::onBlackSmithDone(const std::vector<quest_send_mission_info>& reports)
{
    m_owner.onBlackSmithDone(reports);
}

void VilliageMenuController::onGateDone()
{
    m_owner.onGateDone();
}

void VilliageMenuController::onStoreDone()
{
    m_owner.onStoreDone();
}

void VilliageMenuController::onInnDone()
{
    m_owner.onInnDone();
}

void VilliageMenuController::onCashShopDone()
{
    m_owner.onCashShopDone();
}
