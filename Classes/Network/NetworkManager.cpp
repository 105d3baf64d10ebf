/*
 * Runs the connection on a thread of its own: connect, take a request from the queue, write it,
 * read its reply, and repeat until something fails or a stop is asked for. A connection failure
 * leads through closing the socket and a pause to a new connect; after repeated ones the UI is
 * told and the thread waits for its answer. The mutex and its condition variable guard the request
 * queue, the stop flag and the phase, which tells other threads what this one is waiting for. A
 * stop joins the old thread before a start launches another.
 */
#include "Network/NetworkManager.h"

#include "Engine/Log.h"
#include "Manager/Texts.h"
#include "Network/InterruptibleSocket.h"
#include "Network/MessageBtwnNetworkAndUi.h"
#include "Network/Wire.h"
#include "Platform/Platform.h"

#include <Poco/Net/NetException.h>
#include <Poco/NotificationQueue.h>
#include <csignal>
#include <utility>

using namespace std::chrono_literals;

namespace {

using Message = stMessageBtwnNetworkAndUi;

constexpr Clock::Duration PAUSE_BETWEEN_REQUESTS = 50ms;
constexpr Clock::Duration PAUSE_BETWEEN_CONNECTIONS = 1s;
constexpr Clock::Duration KEEP_ALIVE_PERIOD = 5s;
constexpr int FAILURES_KEPT_FROM_PLAYER = 5;

std::string textKeyFor(const std::string& failureName)
{
    if (failureName == "Host not found")
        return "STR_NETWORK_ERROR1";
    return failureName == "Connection refused" ? "STR_NETWORK_ERROR3" : "STR_NETWORK_ERROR2";
}

// False, with the message untouched, for the null pointer of an empty queue as well as for the
// bare notification with which stop wakes the thread.
bool unwrap(const Poco::Notification::Ptr& notification, Message& message)
{
    const auto carrier = notification.cast<MessageBtwnNetworkAndUi>();
    if (carrier)
        message = carrier->getData();
    return !carrier.isNull();
}

} // namespace

std::string NetworkManager::m_CipherKey;

NetworkManager* NetworkManager::getInstance()
{
    static auto* const instance = new NetworkManager;
    return instance;
}

NetworkManager::NetworkManager()
    : m_socket(std::make_unique<InterruptibleSocket>()), m_networkQueue(std::make_unique<Poco::NotificationQueue>()),
      m_uiQueue(std::make_unique<Poco::NotificationQueue>())
{
    init();
}

NetworkManager::~NetworkManager()
{
    stop();
}

void NetworkManager::init()
{
    const auto& settings = platform().settings();
    m_CipherKey = settings.cipherKey;
    setServerInfo(settings.serverHost, settings.serverPort);
}

void NetworkManager::setServerInfo(const std::string& host, int port)
{
    const std::scoped_lock lock(m_mutex);
    m_host = host;
    m_port = port;
}

void NetworkManager::start()
{
    if (!isStopping())
        return;
    // Collects a thread that ended by itself, when the player gave up.
    stop();
    // stop has just set this flag; left on, it would make the new thread's first connect throw.
    m_socket->setInterrupted(false);

    const std::scoped_lock lock(m_mutex);
    m_stopping = false;
    // Set before the thread runs, or waitUntilIdle could still see Ended and report idle too
    // early.
    m_phase = Phase::Working;
    m_activity = std::thread(&NetworkManager::runActivity, this);
}

void NetworkManager::stop()
{
    {
        // The stop flag goes up before the socket is interrupted, so that the exception this
        // causes is taken for a stop and not counted as a failure.
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
        m_changed.notify_all();
    }
    m_socket->setInterrupted(true);
    // Ends a wait for the player's answer, even one that has not quite begun.
    m_networkQueue->enqueueNotification(Poco::makeAuto<Poco::Notification>());
    if (m_activity.joinable())
        m_activity.join();
    // Removes the wake-up or an old answer, which the next report to the player would otherwise
    // take for its own.
    m_networkQueue->clear();
}

bool NetworkManager::activityisRunning() const
{
    const std::scoped_lock lock(m_mutex);
    return m_phase != Phase::Ended;
}

bool NetworkManager::waitUntilIdle(std::chrono::milliseconds timeLimit)
{
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    std::unique_lock lock(m_mutex);
    // In slices, because nothing signals the moment at which the thread falls asleep on the player's queue.
    while (!m_changed.wait_for(lock, 1ms, [this] { return isIdle(); })) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
    }
    return true;
}

// The caller must hold m_mutex. A request in the queue means that the thread is about to wake, and
// WaitingForPlayer is entered before the thread really sleeps, so there the notification queue
// itself is asked.
bool NetworkManager::isIdle() const
{
    switch (m_phase) {
    case Phase::Working: return false;
    case Phase::WaitingForRequest: return m_sendQueue.empty();
    case Phase::WaitingForPlayer: return m_networkQueue->hasIdleThreads();
    case Phase::WaitingForClock:
    case Phase::Ended: break;
    }
    return true;
}

bool NetworkManager::waitMessageFromNetwork(Message& message)
{
    return unwrap(m_uiQueue->dequeueNotification(), message);
}

void NetworkManager::enqueMessageToUI(const Message& message)
{
    m_uiQueue->enqueueNotification(Poco::makeAuto<MessageBtwnNetworkAndUi>(message));
}

void NetworkManager::enqueMessageToNetwork(const Message& message)
{
    m_networkQueue->enqueueNotification(Poco::makeAuto<MessageBtwnNetworkAndUi>(message));
}

void NetworkManager::runActivity()
{
    // Writing to a connection that the peer has closed raises SIGPIPE, whose default action ends
    // the process; ignored, it becomes an error of the write.
    std::signal(SIGPIPE, SIG_IGN);
    while (!isStopping()) {
        try {
            connect();
            exchangeWhileConnected();
        } catch (const Poco::Exception& failure) {
            if (!isStopping())
                onFailure(failure);
        } catch (const std::exception& failure) {
            engine::logError("The connection's thread ends: ", failure.what());
            const std::scoped_lock lock(m_mutex);
            m_stopping = true;
        }
        startKeepAliveTimer(false);
        closeSocket();
        pause(PAUSE_BETWEEN_CONNECTIONS);
    }
    enter(Phase::Ended);
}

void NetworkManager::connect()
{
    m_socket->connect(getSocketAddress());
    setConnected(true);
    // The first connection yields false here and loads nothing; each later one queues again what a
    // lost connection left unanswered.
    if (std::exchange(m_hasConnected, true))
        loadClientLogs();
    startKeepAliveTimer(true);
}

Poco::Net::SocketAddress NetworkManager::getSocketAddress()
{
    std::unique_lock lock(m_mutex);
    const std::string host = m_host;
    const int port = m_port;
    // A lookup can take long, and senders need this mutex meanwhile.
    lock.unlock();
    return m_socket->resolve(host, port);
}

void NetworkManager::exchangeWhileConnected()
{
    while (const auto request = waitForRequest()) {
        if (!m_socket->write(request->frame))
            return;
        const auto reply = readProtobufMessage();
        if (!reply)
            throw Poco::Net::ConnectionAbortedException();
        if (OnRawData(*reply, *request) == 0)
            deleteClientLog(request->logId);
        pause(PAUSE_BETWEEN_REQUESTS);
    }
}

std::optional<NetMsg> NetworkManager::waitForRequest()
{
    enter(Phase::WaitingForRequest);
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stopping || !m_sendQueue.empty(); });
    // Changed under the same lock that empties the queue; otherwise waitUntilIdle could see an
    // empty queue and call the thread idle with a request in hand.
    m_phase = Phase::Working;
    // Stopping wins over waiting requests, which stay in the queue for the next start.
    if (m_stopping)
        return std::nullopt;
    NetMsg request = std::move(m_sendQueue.front());
    m_sendQueue.pop_front();
    return request;
}

std::optional<std::string> NetworkManager::readProtobufMessage()
{
    const auto receive = [this](char* buffer, int size) {
        try {
            return m_socket->receive(buffer, size);
        } catch (const Poco::Exception&) {
            return -1;
        }
    };
    std::string ciphertext;
    if (wire::readFrame(receive, ciphertext) != wire::ReadStatus::Complete)
        return std::nullopt;
    return ciphertext;
}

void NetworkManager::onFailure(const Poco::Exception& failure)
{
    engine::logDebug("Connection failure: ", failure.displayText());
    // Failures one to five return here; the sixth makes 6 <= 5 false and is reported, and the
    // reset below grants five more quiet ones.
    if (increaseNetErrorCount() <= FAILURES_KEPT_FROM_PLAYER)
        return;

    enqueMessageToUI(
        {.type = Message::ConnectionFailed, .text1 = mainText(textKeyFor(failure.name())), .text2 = failure.name()});
    resetNetErrorCount();

    Message answer;
    // When stop ends the wait there is no answer, so the resend log survives.
    if (waitMessageFromUI(answer) && answer.code == Message::GiveUp) {
        deleteAllClientLog();
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
}

bool NetworkManager::waitMessageFromUI(Message& message)
{
    engine::logDebug("[", __PRETTY_FUNCTION__, "] START");
    enter(Phase::WaitingForPlayer);
    const Poco::Notification::Ptr notification = m_networkQueue->waitDequeueNotification();
    enter(Phase::Working);
    return unwrap(notification, message);
}

void NetworkManager::pause(Clock::Duration duration)
{
    // The timer itself ends the phase, so whoever moves the clock never finds a pause that is over still called idle.
    bool elapsed = false;
    // Started before the mutex is taken, since the callback takes it too. On return the lock is
    // released first, then the timer is destroyed, and only then the variable that its callback
    // writes to.
    const auto timer = gameClock().startTimer(duration, 0s, [&] {
        const std::scoped_lock lock(m_mutex);
        elapsed = true;
        m_phase = Phase::Working;
        m_changed.notify_all();
    });

    std::unique_lock lock(m_mutex);
    m_phase = Phase::WaitingForClock;
    m_changed.notify_all();
    // If the timer fired before the lock was taken, elapsed is already true and the wait ends at
    // once.
    m_changed.wait(lock, [&] { return elapsed || m_stopping; });
    m_phase = Phase::Working;
}

void NetworkManager::closeSocket()
{
    m_socket->close();
    setConnected(false);
}

void NetworkManager::setConnected(bool connected)
{
    m_connected = connected;
    if (connected)
        enqueMessageToUI(
            {.type = Message::Connected, .text1 = mainText("STR_NETWORK_ERROR4"), .text2 = "Host Connected."});
}

void NetworkManager::startKeepAliveTimer(bool running)
{
    m_keepAliveTimer =
        running ? gameClock().startTimer(KEEP_ALIVE_PERIOD, KEEP_ALIVE_PERIOD, [this] { onTimer(); }) : nullptr;
}

bool NetworkManager::isStopping() const
{
    const std::scoped_lock lock(m_mutex);
    return m_stopping;
}

void NetworkManager::enter(Phase phase)
{
    const std::scoped_lock lock(m_mutex);
    m_phase = phase;
    m_changed.notify_all();
}
