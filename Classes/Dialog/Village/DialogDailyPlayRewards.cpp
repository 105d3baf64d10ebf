/*
 * Dims the screen and shows a bare window whose exit button hides the dialog again, without a
 * result or callback.
 */
#include "Dialog/Village/DialogDailyPlayRewards.h"

#include "Manager/DialogManager.h"
#include "Widget/Placing.h"

CDialog* CDialogManager::ShowDailyPlayRewardsDialog()
{
    return show(engine::create<CDialogDailyPlayRewards>());
}

bool CDialogDailyPlayRewards::init()
{
    if (!initWithColor({0, 0, 0, 200}))
        return false;
    addWindow("vil_win_bot.png", {0, -20});
    addButton(this, EXIT_BUTTON, {710, 460}, {this, &CDialog::hide});
    return true;
}
