#pragma once

#include "StandIn/Server/Transport/Listener.h"

#include <optional>
#include <string>

namespace tarnwick {
class Command;
}

namespace standin {

/// The game's port: reads a frame, asks the handler, writes its reply. A frame that cannot be read closes that
/// connection and no other.
class GameHost
{
public:
    /// Called on the connection's thread. Returning nothing closes the connection.
    using Handler = std::function<std::optional<tarnwick::Command>(const tarnwick::Command& request)>;

    GameHost(int port, std::string key, Handler handler);

    int port() const { return m_listener.port(); }

private:
    void serve(Poco::Net::StreamSocket& socket) const;
    std::optional<tarnwick::Command> readRequest(Poco::Net::StreamSocket& socket) const;

    std::string m_key;
    Handler m_handler;
    Listener m_listener;
};

} // namespace standin
