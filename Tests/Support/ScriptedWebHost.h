#pragma once

#include <Poco/Net/ServerSocket.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

/// A web host on loopback that sends the given bytes, one entry for each request, and then 404s.
class ScriptedWebHost
{
public:
    explicit ScriptedWebHost(std::vector<std::string> replies);
    ~ScriptedWebHost();

    /// A whole reply. With `cutOff` it announces more than it brings.
    static std::string reply(int status, const std::string& body, bool cutOff = false);

    /// "127.0.0.1:PORT"
    std::string host() const { return m_socket.address().toString(); }
    std::string url(const std::string& path) const { return "http://" + host() + path; }

    /// What was asked for so far, with the queries.
    std::vector<std::string> targets() const;

private:
    void serve(const std::vector<std::string>& replies);

    Poco::Net::ServerSocket m_socket{Poco::Net::SocketAddress("127.0.0.1", 0)};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_targets;
    std::thread m_thread;
};

} // namespace support
