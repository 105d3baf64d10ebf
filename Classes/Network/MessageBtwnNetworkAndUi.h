/*
 * Wraps one plain message in a reference-counted notification so that it can pass between threads;
 * getData hands out a copy, so a reader's changes stay its own.
 */
#pragma once

#include "Network/NetworkMessage.h"

#include <Poco/Notification.h>

/// Carries a message through a Poco::NotificationQueue.
class MessageBtwnNetworkAndUi : public Poco::Notification
{
public:
    explicit MessageBtwnNetworkAndUi(stMessageBtwnNetworkAndUi data = {}) : m_data(std::move(data)) {}

    virtual stMessageBtwnNetworkAndUi getData() const { return m_data; }
    virtual void setData(stMessageBtwnNetworkAndUi data) { m_data = std::move(data); }

private:
    stMessageBtwnNetworkAndUi m_data;
};
