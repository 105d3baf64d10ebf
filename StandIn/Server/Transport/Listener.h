#pragma once

#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/StreamSocket.h>

#include <atomic>
#include <functional>
#include <list>
#include <string_view>
#include <thread>

namespace standin {

/// A loopback port that serves each connection on a thread of its own. Unlike POCO's servers, which poll, it stops at
/// once: the destructor cuts the connections and waits for their threads.
class Listener
{
public:
    /// The connection ends when this returns or throws.
    using Serve = std::function<void(Poco::Net::StreamSocket&)>;

    /// Port 0 takes a free one. Throws Poco::Exception if the port is in use.
    Listener(int port, Serve serve);
    ~Listener();

    int port() const { return m_socket.address().port(); }

private:
    struct Connection
    {
        Poco::Net::StreamSocket socket;
        std::atomic<bool> finished = false;
        std::jthread thread;
    };

    void acceptConnections(const std::stop_token& stop);
    void run(Connection& connection);

    Serve m_serve;
    Poco::Net::ServerSocket m_socket;
    std::list<Connection> m_connections;
    std::jthread m_acceptor;
};

/// Throws Poco::Exception if the peer is gone.
void sendAll(Poco::Net::StreamSocket& socket, std::string_view bytes);

} // namespace standin
