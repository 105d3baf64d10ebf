/*
 * Takes connections on a port of this machine and hands each to the given handler. The constructor
 * starts the accepting thread, and only that thread changes the list of connections until the
 * destructor has joined it. A connection's thread marks itself finished at its end, and the
 * accepting thread clears it away later.
 */
#include "StandIn/Server/Transport/Listener.h"

#include "StandIn/Server/Log.h"

#include <sys/socket.h>

namespace standin {
namespace {

/// Wakes a thread that is blocked on the socket. POCO's shutdown would throw for one that is already disconnected.
void cut(const Poco::Net::Socket& socket)
{
    ::shutdown(socket.impl()->sockfd(), SHUT_RDWR);
}

} // namespace

Listener::Listener(int port, Serve serve) : m_serve(std::move(serve))
{
    m_socket.bind({"127.0.0.1", static_cast<Poco::UInt16>(port)}, /*reuseAddress*/ true, /*reusePort*/ false);
    m_socket.listen();
    m_acceptor = std::jthread([this](const std::stop_token& stop) { acceptConnections(stop); });
}

Listener::~Listener()
{
    // The stop request comes before the cut, so that the accept call which the cut makes fail ends
    // the loop without a log entry.
    m_acceptor.request_stop();
    cut(m_socket);
    m_acceptor.join();
    // The list is at rest only after the join. Destroying it then joins the connections' threads.
    for (const Connection& connection : m_connections)
        cut(connection.socket);
}

void Listener::acceptConnections(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        // Erasing an entry joins its thread, which is brief because the flag is the last thing
        // that thread sets. The others keep their place in a list, as their threads hold
        // references to them.
        m_connections.remove_if([](const Connection& connection) { return connection.finished.load(); });
        try {
            Connection& connection = m_connections.emplace_back(m_socket.acceptConnection());
            connection.thread = std::jthread([this, &connection] { run(connection); });
        } catch (const Poco::Exception& error) {
            if (!stop.stop_requested())
                log("cannot accept a connection: " + error.displayText());
        }
    }
}

void Listener::run(Connection& connection)
{
    try {
        connection.socket.setNoDelay(true);
        m_serve(connection.socket);
    } catch (const Poco::IOException&) {
        // The peer went away.
    } catch (const std::exception& error) {
        log(std::string("closing a connection: ") + error.what());
    }
    // The peer sees the end now, while the socket itself stays open until the accepting thread
    // removes the entry.
    cut(connection.socket);
    connection.finished = true;
}

void sendAll(Poco::Net::StreamSocket& socket, std::string_view bytes)
{
    // One call may send only a part: if 4 of 10 bytes go out, the next round sends the other 6.
    while (!bytes.empty())
        bytes.remove_prefix(socket.sendBytes(bytes.data(), static_cast<int>(bytes.size()), MSG_NOSIGNAL));
}

} // namespace standin
