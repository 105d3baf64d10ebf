/*
 * Runs one TCP connection through steps that can each block: a name lookup, a connect, then sends
 * and receives. Lookup and connect wait in short slices and look at a shared flag in between,
 * while a blocked transfer is ended by shutting the socket down from the other thread. The mutex
 * covers starting a connect, replacing the socket and interrupting it; transfers run without it,
 * or an interruption could not get in.
 */
#include "Network/InterruptibleSocket.h"

#include <Poco/Net/NetException.h>
#include <Poco/Net/SocketImpl.h>
#include <future>
#include <thread>

using Poco::Net::SocketAddress;

namespace {

const Poco::Timespan TRANSFER_TIMEOUT(5, 0);

/// How often a wait that cannot be woken looks whether it is still wanted.
constexpr std::chrono::milliseconds INTERRUPT_CHECK(50);

struct Lookup
{
    SocketAddress address;
    std::unique_ptr<Poco::Exception> failure;
};

Lookup lookUp(const std::string& host, int port)
{
    try {
        return {SocketAddress(host, static_cast<Poco::UInt16>(port))};
    } catch (const Poco::Exception& failure) {
        // The clone keeps the exception's concrete type, so the waiting thread can rethrow it with
        // its specific name intact.
        return {.failure = std::unique_ptr<Poco::Exception>(failure.clone())};
    }
}

} // namespace

SocketAddress InterruptibleSocket::resolve(const std::string& host, int port) const
{
    // The resolver cannot be interrupted, so it gets a thread that can be left behind.
    std::packaged_task task(lookUp);
    std::future<Lookup> pending = task.get_future();
    // The thread has copies of its arguments and touches no member, so it may outlive this call
    // and even the object.
    std::thread(std::move(task), host, port).detach();
    while (pending.wait_for(INTERRUPT_CHECK) != std::future_status::ready)
        throwIfInterrupted();

    const Lookup result = pending.get();
    if (result.failure)
        result.failure->rethrow();
    return result.address;
}

void InterruptibleSocket::connect(const SocketAddress& address)
{
    {
        // Check and start are one step: an interruption either comes before and throws here, or
        // comes after and is noticed by the loop below.
        const std::scoped_lock lock(m_mutex);
        throwIfInterrupted();
        m_socket.connectNB(address);
    }
    using Socket = Poco::Net::Socket;
    while (
        !m_socket.poll(std::chrono::microseconds(INTERRUPT_CHECK).count(), Socket::SELECT_WRITE | Socket::SELECT_ERROR))
        throwIfInterrupted();

    // A failed attempt also ends the wait, so only the pending socket error tells the outcome.
    const int error = m_socket.impl()->socketError();
    if (error == POCO_ECONNREFUSED)
        throw Poco::Net::ConnectionRefusedException(address.toString(), error);
    if (error != 0)
        throw Poco::Net::NetException(address.toString(), error);

    // connectNB left the socket non-blocking, but transfers have to wait, for up to five seconds a
    // call.
    m_socket.setBlocking(true);
    m_socket.setReceiveTimeout(TRANSFER_TIMEOUT);
    m_socket.setSendTimeout(TRANSFER_TIMEOUT);
    m_socket.setKeepAlive(true);
}

void InterruptibleSocket::close()
{
    const std::scoped_lock lock(m_mutex);
    m_socket = Poco::Net::StreamSocket();
}

bool InterruptibleSocket::write(const std::string& bytes)
{
    const int size = static_cast<int>(bytes.size());
    return m_socket.sendBytes(bytes.data(), size) == size;
}

int InterruptibleSocket::receive(char* buffer, int size)
{
    return m_socket.receiveBytes(buffer, size);
}

void InterruptibleSocket::setInterrupted(bool interrupted)
{
    const std::scoped_lock lock(m_mutex);
    m_interrupted = interrupted;
    if (!interrupted)
        return;
    try {
        m_socket.shutdown();
    } catch (const Poco::Exception&) {
        // Not connected, so nothing is waiting on it.
    }
}

void InterruptibleSocket::throwIfInterrupted() const
{
    if (m_interrupted)
        throw Poco::Net::ConnectionAbortedException();
}
