#pragma once

#include "Model/Clock.h"
#include "Network/NetMsg.h"
#include "Network/NetworkMessage.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class InterruptibleSocket;

namespace Poco {
class Exception;
class NotificationQueue;
namespace Net {
class SocketAddress;
}
} // namespace Poco

/// The one connection to the game server. Its thread writes one request at a time and reads the reply, reconnects
/// after a failure, and sends again whatever has not been answered. The public operations are safe on any thread,
/// except that one thread at a time starts and stops it.
class NetworkManager
{
public:
    /// Taken from the platform's settings when the manager is created.
    static std::string m_CipherKey;

    static NetworkManager* getInstance();
    ~NetworkManager();

    void setServerInfo(const std::string& host, int port);

    void start();
    /// Returns promptly, whatever the thread was waiting for. Unanswered requests go out after the next start.
    void stop();
    bool activityisRunning() const;
    bool isConnected() const { return m_connected; }

    /// Queues a request. A logged one survives a lost connection. One too long for a frame is refused with a log line.
    void send(const tarnwick::Command& command, int cmdtype, bool keepInLog);

    /// Blocks until the thread has nothing to do before another request comes, the game clock moves on or the player
    /// answers. Every reply read so far is then queued for the UI thread. False if the time runs out first.
    bool waitUntilIdle(std::chrono::milliseconds timeLimit);

    /// Whether a request is still to be answered: queued, on the wire, or lost with the connection.
    bool hasOpenRequests() const;

    /// Takes the oldest message for the UI. It does not wait, in spite of its name: false means there is none.
    bool waitMessageFromNetwork(stMessageBtwnNetworkAndUi& message);
    void enqueMessageToUI(const stMessageBtwnNetworkAndUi& message);
    void enqueMessageToNetwork(const stMessageBtwnNetworkAndUi& message);
    /// The queue behind enqueMessageToNetwork. It holds MessageBtwnNetworkAndUi.
    Poco::NotificationQueue* getNetworkQueue() { return m_networkQueue.get(); }

    /// Connection failures since the last readable reply or the last report to the UI.
    int getNetErrorCount() const { return m_netErrorCount; }
    /// Failing replies in a row, whichever requests they answer.
    int getResultIDFailCount() const { return m_resultIDFailCount; }

private:
    enum class Phase
    {
        Ended,
        Working,
        WaitingForRequest,
        WaitingForClock,
        WaitingForPlayer
    };

    NetworkManager();
    void init();

    // The connection (NetworkManager.cpp)
    void runActivity();
    void connect();
    Poco::Net::SocketAddress getSocketAddress();
    void exchangeWhileConnected();
    std::optional<NetMsg> waitForRequest();
    std::optional<std::string> readProtobufMessage();
    void onFailure(const Poco::Exception& failure);
    bool waitMessageFromUI(stMessageBtwnNetworkAndUi& message);
    void pause(Clock::Duration duration);
    void closeSocket();
    void setConnected(bool connected);
    void startKeepAliveTimer(bool running);
    /// The protocol's keep-alive is never sent.
    void onTimer() {}
    bool isStopping() const;
    bool isIdle() const;
    void enter(Phase phase);
    int increaseNetErrorCount() { return ++m_netErrorCount; }
    void resetNetErrorCount() { m_netErrorCount = 0; }

    // The resend log and the retry of failing replies (NetworkManager.Resend.cpp)
    int OnRawData(const std::string& ciphertext, const NetMsg& request);
    static int getMsgResultIDFromCommand(const tarnwick::Command& reply);
    void enqueue(NetMsg request);
    static int saveClientLog(const NetMsg& request);
    void loadClientLogs();
    static void deleteClientLog(int logId);
    static void deleteAllClientLog();
    int increaseResultIDFailCount() { return ++m_resultIDFailCount; }
    void resetResultIDFailCount() { m_resultIDFailCount = 0; }

    const std::unique_ptr<InterruptibleSocket> m_socket;
    const std::unique_ptr<Poco::NotificationQueue> m_networkQueue;
    const std::unique_ptr<Poco::NotificationQueue> m_uiQueue;
    std::thread m_activity;
    std::atomic<bool> m_connected = false;
    std::atomic<int> m_netErrorCount = 0;
    std::atomic<int> m_resultIDFailCount = 0;

    // The thread's own.
    bool m_hasConnected = false;
    std::unique_ptr<Clock::Timer> m_keepAliveTimer;

    /// Makes logging and queuing a request one step, for other senders and for a reload. Taken before m_mutex.
    std::mutex m_logMutex;

    mutable std::mutex m_mutex; ///< Guards all that follows.
    std::condition_variable m_changed;
    Phase m_phase = Phase::Ended;
    bool m_stopping = true;
    std::string m_host;
    int m_port = 21000;
    std::deque<NetMsg> m_sendQueue;
};

inline NetworkManager& network()
{
    return *NetworkManager::getInstance();
}
