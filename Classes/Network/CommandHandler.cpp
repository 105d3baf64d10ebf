/*
 * Brings replies in and sends built requests out. parse() deciphers and decodes received bytes,
 * onCommand() raises a reply as an event that ResCommand handles, and send() passes a request to
 * the network manager. The worker thread runs beside both paths and takes no part in them.
 */
#include "Network/CommandHandler.h"

#include "Network/Base64.h"
#include "Network/NetworkManager.h"
#include "Network/ResCommand.h"
#include "Network/Wire.h"
#include "Network/proto/BaseCommand.pb.h"

#include <Poco/BasicEvent.h>
#include <Poco/Delegate.h>
#include <Poco/NotificationQueue.h>

// Members are destroyed in reverse order, so the event goes before the ResCommand that its
// delegate points to.
struct CommandHandler::Delivery
{
    ResCommand resCommand;
    Poco::BasicEvent<tarnwick::Command> event;
    Poco::NotificationQueue queue;
    std::jthread activity;
};

CommandHandler* CommandHandler::getInstance()
{
    static auto* const instance = new CommandHandler;
    return instance;
}

CommandHandler::CommandHandler() : m_delivery(std::make_unique<Delivery>())
{
    m_delivery->event += Poco::delegate(&m_delivery->resCommand, &ResCommand::onResCommand);
    init();
}

CommandHandler::~CommandHandler()
{
    stop();
}

void CommandHandler::init()
{
    setNetworkManager(NetworkManager::getInstance());
}

void CommandHandler::start()
{
    if (!activityisRunning())
        m_delivery->activity = std::jthread([this](const std::stop_token& stop) { runActivity(stop); });
}

void CommandHandler::stop()
{
    if (!activityisRunning())
        return;
    // The stop request must come before the notification. A worker woken first could see no stop,
    // wait again and leave join() blocked.
    m_delivery->activity.request_stop();
    m_delivery->queue.enqueueNotification(Poco::makeAuto<Poco::Notification>());
    m_delivery->activity.join();
}

bool CommandHandler::activityisRunning() const
{
    return m_delivery->activity.joinable();
}

void CommandHandler::runActivity(const std::stop_token& stop)
{
    while (!stop.stop_requested())
        const Poco::Notification::Ptr dropped = m_delivery->queue.waitDequeueNotification();
}

std::optional<tarnwick::Command> CommandHandler::parse(const std::string& ciphertext)
{
    tarnwick::Command command;
    if (!decryptCommand(ciphertext, command))
        return std::nullopt;
    return command;
}

bool CommandHandler::decryptCommand(const std::string& ciphertext, tarnwick::Command& command)
{
    const auto plaintext = wire::decrypt(ciphertext, NetworkManager::m_CipherKey);
    // A failed decryption ends here, before the result is dereferenced.
    return plaintext && command.ParsePartialFromString(*plaintext);
}

void CommandHandler::onCommand(tarnwick::Command& reply)
{
    // Poco calls the subscriber on this same thread, so onResCommand has returned before this
    // method does.
    m_delivery->event.notify(this, reply);
}

std::string CommandHandler::toBase64(const std::string& bytes)
{
    return wire::toBase64(bytes);
}

std::string CommandHandler::fromBase64(const std::string& text)
{
    return wire::fromBase64OrSame(text);
}

void CommandHandler::send(RequestCode code, const tarnwick::Command& request)
{
    m_networkManager->send(request, static_cast<int>(code), true);
}
