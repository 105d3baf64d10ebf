#pragma once

#include <Poco/Net/StreamSocket.h>
#include <atomic>
#include <mutex>
#include <string>

/// The connection to the game server, for one thread, with waits that another thread can cut short.
/// Failures are POCO exceptions, as is an interrupted connect.
class InterruptibleSocket
{
public:
    /// Looks the host up. The only time limit is the system's.
    Poco::Net::SocketAddress resolve(const std::string& host, int port) const;
    void connect(const Poco::Net::SocketAddress& address);
    void close();

    /// False unless every byte was taken.
    bool write(const std::string& bytes);
    /// The count, or 0 once the peer has closed.
    int receive(char* buffer, int size);

    /// Safe on any thread. While it is set, every wait ends promptly.
    void setInterrupted(bool interrupted);

private:
    void throwIfInterrupted() const;

    std::atomic<bool> m_interrupted = false;
    std::mutex m_mutex; ///< Keeps an interruption from meeting a descriptor that is being opened or closed.
    Poco::Net::StreamSocket m_socket;
};
