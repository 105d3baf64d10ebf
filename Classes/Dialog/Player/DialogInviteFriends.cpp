/*
 * Shows a popup that tells the player whether the account is linked, and stores the platform's
 * social id in the key-value store with the account's e-mail as its key.
 */
#include "Dialog/Player/DialogInviteFriends.h"

#include "Engine/KeyValueStore.h"
#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Platform/Platform.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

CDialog* CDialogManager::ShowInviteFriendsDialog()
{
    return show(engine::create<CDialogInviteFriends>());
}

bool CDialogInviteFriends::init()
{
    if (!initPopup())
        return false;

    const std::string socialId = platform().socialId();
    // Without an id nothing is written, so a value stored earlier for this e-mail stays.
    if (!socialId.empty())
        engine::keyValues().setString(user().getUser_email(), socialId);

    addLabel(m_window, mainText("STR_FRIENDS_TITLE"), popupTitleStyle(), aboveCenter(72));
    addLabel(m_window, mainText(socialId.empty() ? "STR_FRIENDS_NOT_LINKED" : "STR_FRIENDS_LINKED"),
             popupMessageStyle(), m_window->center());
    addConfirmButton();
    return true;
}
