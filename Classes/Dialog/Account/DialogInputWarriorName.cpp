/*
 * Asks for the name of a new character and has the server create it. An invalid name is refused
 * here and the dialog stays open; a valid one is sent, and the reply closes the dialog whatever
 * its result.
 */
#include "Dialog/Account/DialogInputWarriorName.h"

#include "Engine/Notifications.h"
#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Manager/TwUtils.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Widget/Placing.h"
#include "Widget/TextField.h"

namespace {

constexpr std::size_t MAX_NAME_LENGTH = 8;

/// Whichever slot is free: the server chooses.
constexpr int REQUESTED_SLOT = 1;

} // namespace

CDialog* CDialogManager::ShowInputCharacterNameDialog()
{
    return show(engine::create<CDialogInputWarriorName>());
}

bool CDialogInputWarriorName::init()
{
    if (!initPopup(engine::CLEAR))
        return false;
    const auto [width, height] = m_window->size();
    m_nameBox = addTextField(m_window, "Name", MAX_NAME_LENGTH, {width / 2, height * 2 / 3});
    addButton(m_window, CONFIRM_BUTTON, {width * 0.25, 60}, {this, &CDialogInputWarriorName::onOK});
    addButton(m_window, CANCEL_BUTTON, {width * 0.75, 60}, {this, &CDialogInputWarriorName::onCancel});
    return true;
}

void CDialogInputWarriorName::onOK()
{
    if (!CTwUtils::isValidNickname(getName())) {
        showMessage(mainText("STR_NICKNAME_ERROR"));
        return;
    }
    // The handler is registered before the request goes out, so it is in place when the reply
    // comes.
    awaitReply(&CDialogInputWarriorName::onHandleCharacterCreateResponse);
    commands().sendCommand_ReqCharacterCreate(user().getUser_email(), getName(), REQUESTED_SLOT);
}

void CDialogInputWarriorName::onHandleCharacterCreateResponse(const tarnwick::ResCharacterCreate& reply)
{
    // An unset enum field reads as its default value, so its presence is checked before its value.
    if (reply.has_create_result() && reply.create_result() == tarnwick::ResCharacterCreate::SUCCESS) {
        showMessage(mainText("STR_MAKE_CHARACTER_SUCCESS"));
        // The name is read from the box again here, so this has to come before the dialog is
        // hidden.
        engine::notifications().postText(CHARACTER_CREATED, getName());
    } else {
        showMessage(mainText("STR_NICKNAME_ERROR1"));
    }
    hide();
}
