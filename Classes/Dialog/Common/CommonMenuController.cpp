/*
 * Places the shared corner buttons on a screen and opens what they stand for.
 */
#include "Dialog/Common/CommonMenuController.h"

#include "Manager/DialogManager.h"
#include "Manager/SceneManager.h"

using namespace engine;

void CommonMenuController::addMyInfoButton(Node* screen, int z, const MenuItem::Handler& handler)
{
    // An empty `handler` falls back to the controller's own. That one holds `this`, so the
    // controller must live as long as the button.
    addButton(screen, {"vil_sta_bt_my00.png", "vil_sta_bt_my01.png"}, {685, 440},
              handler ? handler : MenuItem::Handler{this, &CommonMenuController::menuMyInfoCallback}, z);
}

void CommonMenuController::addSettingButton(Node* screen, int z)
{
    addButton(screen, {"vil_sta_bt_sett00.png", "vil_sta_bt_sett01.png"}, {740, 440},
              {this, &CommonMenuController::menuSettingCallback}, z);
}

void CommonMenuController::menuMyInfoCallback()
{
    dialogs().ShowMyInfoDialog();
}

void CommonMenuController::menuSettingCallback()
{
    dialogs().ShowSettingDialog();
}

// Not tied to a button here; a screen connects it itself.
void CommonMenuController::menuBackCallback()
{
    scenes().setScene(SCENE_SELECT_CHARACTER, ETransition::Fade, 0.5f);
}
