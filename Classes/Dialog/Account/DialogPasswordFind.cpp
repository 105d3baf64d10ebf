/*
 * Checks the address, sends it to the server and reports the outcome in a popup with one button.
 */
#include "Dialog/Account/DialogPasswordFind.h"

#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/Texts.h"
#include "Manager/TwUtils.h"
#include "Network/CommandHandler.h"
#include "Network/proto/UserCommand.pb.h"

namespace {

/// Korean in every language, on purpose.
constexpr const char* REFUSAL = "서버와의 연결이 실패했습니다.";

} // namespace

CDialog* CDialogManager::ShowPasswordFindDialog()
{
    return show(engine::create<CDialogPasswordFind>());
}

// Nothing is sent for an address that fails the check, and the form stays open.
void CDialogPasswordFind::onOK()
{
    if (check({{CTwUtils::isValidEmail(getEmail()), "STR_NOT_AVAIL_EMAIL"}}))
        reqFindPassword(getEmail());
}

void CDialogPasswordFind::reqFindPassword(const std::string& email)
{
    startLoading(2);
    awaitReply(&CDialogPasswordFind::onHandleFindPasswordResponse);
    commands().sendCommand_ReqFindPassword(email);
}

void CDialogPasswordFind::onHandleFindPasswordResponse(const tarnwick::ResFindPassword& reply)
{
    // Only the text depends on the outcome. Confirming it closes the form either way, so a player
    // who was refused has to open it again.
    dialogs().ShowOneButtonDialog(reply.result_id() == tarnwick::SUCCESS ? mainText("STR_SEND_TEMP_EMAIL") : REFUSAL,
                                  {this, &CDialogPasswordFind::onPasswordFindDone});
    stopLoading();
}
