/*
 * Plays back prepared HTTP replies from a thread of its own. serve takes one connection at a time,
 * answers one request on it and notes the target under m_mutex, from where targets copies the
 * list. The destructor ends that loop and then joins the thread.
 */
#include "Tests/Support/ScriptedWebHost.h"

#include "Engine/Log.h"

#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/SocketStream.h>
#include <Poco/Net/StreamSocket.h>

namespace support {

// m_thread is the last member, so the socket already listens and the mutex exists when serve
// starts.
ScriptedWebHost::ScriptedWebHost(std::vector<std::string> replies)
    : m_thread(&ScriptedWebHost::serve, this, std::move(replies))
{}

ScriptedWebHost::~ScriptedWebHost()
{
    // A connection that says nothing ends the loop.
    Poco::Net::StreamSocket(m_socket.address()).close();
    m_thread.join();
}

std::string ScriptedWebHost::reply(int status, const std::string& body, bool cutOff)
{
    // With cutOff a body of 5 bytes is announced as 105.
    return engine::concat("HTTP/1.0 ", status, " Scripted\r\nContent-Length: ", body.size() + (cutOff ? 100 : 0),
                          "\r\n\r\n", body);
}

std::vector<std::string> ScriptedWebHost::targets() const
{
    const std::scoped_lock lock(m_mutex);
    return m_targets;
}

void ScriptedWebHost::serve(const std::vector<std::string>& replies)
{
    for (std::size_t index = 0;; ++index) {
        Poco::Net::SocketStream stream(m_socket.acceptConnection());
        if (stream.peek() == EOF)
            return;
        Poco::Net::HTTPRequest request;
        request.read(stream);
        {
            const std::scoped_lock lock(m_mutex);
            // Noted before the reply is sent, so a client that has its answer can rely on finding
            // the target here.
            m_targets.push_back(request.getURI());
        }
        stream << (index < replies.size() ? replies[index] : reply(404, "")) << std::flush;
    }
}

} // namespace support
