/*
 * Adds a caption to the common account form and passes the player's answer on.
 */
#include "Dialog/Account/DialogSettingServerIP.h"

#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

bool CDialogSettingServerIP::init()
{
    if (!initForm("login_win03.png", {214, 104}))
        return false;
    addLabel(m_window, "서버 IP를 입력하시오.", gameText(20, {300, 30}), aboveCenter(m_window->height() / 4));
    return true;
}

void CDialogSettingServerIP::answer(enumPopupResult result)
{
    // Stored first, so that the callback can already read it through `getPopupResult`.
    setPopupResult(result);
    m_resultCallback(this, result);
}
