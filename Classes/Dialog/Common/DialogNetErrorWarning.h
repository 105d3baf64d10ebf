#pragma once

#include "Dialog/Common/ResultPopup.h"
#include "Network/NetworkMessage.h"

namespace Poco {
class NotificationQueue;
}

/// Tells the player that the connection has failed, which waits until the popup is answered. Its only button retries.
/// No loading indicator shows while it is open, since that would take the touch.
class CDialogNetErrorWarning : public ResultPopup
{
public:
    struct Reply
    {
        stMessageBtwnNetworkAndUi error;
        /// Confirming means to retry, cancelling to give up.
        enumPopupResult answer;
    };

    /// `queue` leads to the connection, and is not owned.
    static auto create(const stMessageBtwnNetworkAndUi& message, Poco::NotificationQueue* queue)
    {
        return engine::create<CDialogNetErrorWarning>(message, queue);
    }

    CDialogNetErrorWarning(stMessageBtwnNetworkAndUi message, Poco::NotificationQueue* queue);
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setPopupResultHandler(const AnswerCallback<const Reply&>& onReply);
    void onYes() override;
    void onNo() override;

    void enqueMessageToNetwork(const stMessageBtwnNetworkAndUi& message);

private:
    void stopWaiting();

    stMessageBtwnNetworkAndUi m_errorMessage;
    Poco::NotificationQueue* m_networkQueue;
    bool m_waiting = false;
};
