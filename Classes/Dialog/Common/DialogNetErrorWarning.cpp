/*
 * Shows a connection error and makes sure that the waiting connection gets one answer. `m_waiting`
 * is true from `onEnter` until a button or the end of the scene settles the matter, and loading is
 * barred for just as long.
 */
#include "Dialog/Common/DialogNetErrorWarning.h"

#include "Manager/PlatformManager.h"
#include "Network/MessageBtwnNetworkAndUi.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

#include <Poco/NotificationQueue.h>

CDialogNetErrorWarning::CDialogNetErrorWarning(stMessageBtwnNetworkAndUi message, Poco::NotificationQueue* queue)
    : m_errorMessage(std::move(message)), m_networkQueue(queue)
{}

bool CDialogNetErrorWarning::init()
{
    if (!initPopup())
        return false;
    addLabel(m_window, m_errorMessage.text1, gameText(16, {360, 0}), aboveCenter(32));
    addButton(m_window, {"bt_ret00.png", "bt_ret01.png"}, {m_window->width() / 2, 50},
              {this, &CDialogNetErrorWarning::onYes});
    return true;
}

void CDialogNetErrorWarning::onEnter()
{
    m_waiting = true;
    platformManager().setLoadingAllowed(false);
}

void CDialogNetErrorWarning::onExit()
{
    // After a button the answer is already on its way, and a second one must not follow.
    if (!m_waiting)
        return;
    // The popup is going with its scene. Without an answer the connection would wait for ever.
    stopWaiting();
    enqueMessageToNetwork({.type = stMessageBtwnNetworkAndUi::Answer, .code = stMessageBtwnNetworkAndUi::Retry});
}

void CDialogNetErrorWarning::stopWaiting()
{
    m_waiting = false;
    platformManager().setLoadingAllowed(true);
}

void CDialogNetErrorWarning::setPopupResultHandler(const AnswerCallback<const Reply&>& onReply)
{
    // Wraps the plain result together with the error, so the receiver knows which message was
    // answered.
    ResultPopup::setPopupResultHandler([this, onReply](enumPopupResult result) {
        onReply(this, {m_errorMessage, result});
    });
}

void CDialogNetErrorWarning::onYes()
{
    // Comes first, so that `onExit` finds nothing left to answer when the popup closes.
    stopWaiting();
    ResultPopup::onYes();
}

void CDialogNetErrorWarning::onNo()
{
    stopWaiting();
    ResultPopup::onNo();
}

void CDialogNetErrorWarning::enqueMessageToNetwork(const stMessageBtwnNetworkAndUi& message)
{
    // The queue takes over the new notification, so it is not deleted here.
    m_networkQueue->enqueueNotification(new MessageBtwnNetworkAndUi(message));
}
