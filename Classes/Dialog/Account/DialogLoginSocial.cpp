/*
 * Builds a full-screen dimmed layer with a pulsing Google button in its centre, whose click plays
 * a sound and does nothing more.
 */
#include "Dialog/Account/DialogLoginSocial.h"

#include "Manager/AudioManager.h"
#include "Manager/DialogManager.h"
#include "Widget/Pulse.h"

CDialog* CDialogManager::ShowGoogleLoginDialog()
{
    return show(engine::create<CDialogLoginSocial>());
}

bool CDialogLoginSocial::init()
{
    if (!initWithColor(DIMMED))
        return false;
    pulse(*addButton(this, GOOGLE_BUTTON, SCREEN_CENTER, [] { sounds().playButtonEffect(); }));
    return true;
}
