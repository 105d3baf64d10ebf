/*
 * Polls the connection once a second while a screen is up and turns its errors into a popup. The
 * player's answer goes back to the connection as a message: a retry keeps the polling alive,
 * giving up ends it and leads to the login.
 */
#include "Scene/SceneBase.h"

#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/SceneManager.h"
#include "Network/NetworkManager.h"

namespace {

using Message = stMessageBtwnNetworkAndUi;

/// The connection itself only sends the first of the three kinds of error.
bool isError(const Message& message)
{
    return message.type == Message::ConnectionFailed || message.type == 2 || message.type == 3;
}

} // namespace

CSceneBase::CSceneBase()
{
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

void CSceneBase::onEnterTransitionDidFinish()
{
    schedule(&CSceneBase::checkNetworkMessage, 1.0);
}

void CSceneBase::onExit()
{
    unschedule(&CSceneBase::checkNetworkMessage);
}

void CSceneBase::checkNetworkMessage()
{
    Message message;
    if (!network().waitMessageFromNetwork(message))
        return;
    // Applies to every message, error or not, so whatever arrives ends the loading state.
    stopLoading();
    if (!isError(message))
        return;

    if (const auto popup = CDialogNetErrorWarning::create(message, network().getNetworkQueue())) {
        popup->setPopupResultHandler({this, &CSceneBase::onNetErrorUserChoice});
        dialogs().pushDialog(popup, true);
    }
}

void CSceneBase::onNetErrorUserChoice(const CDialogNetErrorWarning::Reply& reply)
{
    // Loading goes on again until the next message arrives; the polling was never stopped.
    if (reply.answer == POPUP_CONFIRM) {
        startLoading(2);
        enqueMessageToNetwork({.type = Message::Answer, .code = Message::Retry});
        return;
    }
    stopLoading();
    enqueMessageToNetwork({.type = Message::Answer, .code = Message::GiveUp});
    // Keeps a further error from opening another popup during the 1.5 seconds before the login
    // appears.
    unschedule(&CSceneBase::checkNetworkMessage);
    scheduleOnce(&CSceneBase::changeSceneToLogin, 1.5);
}

void CSceneBase::changeSceneToLogin()
{
    scenes().setScene(SCENE_LOGIN, ETransition::None, 0.3f);
}

void CSceneBase::enqueMessageToNetwork(const Message& message)
{
    network().enqueMessageToNetwork(message);
}
