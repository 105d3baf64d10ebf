/*
 * Serves one connection in a loop of reading, handling and replying until the client stops
 * sending, the handler returns nothing or an exception is thrown. Frames are encrypted with the
 * one key in both directions.
 */
#include "StandIn/Server/Transport/GameHost.h"

#include "Network/Wire.h"
#include "Network/proto/BaseCommand.pb.h"

#include <stdexcept>

namespace standin {

// The listener is initialised last, because serve() uses the key and the handler.
GameHost::GameHost(int port, std::string key, Handler handler)
    : m_key(std::move(key)), m_handler(std::move(handler)),
      m_listener(port, [this](Poco::Net::StreamSocket& socket) { serve(socket); })
{}

void GameHost::serve(Poco::Net::StreamSocket& socket) const
{
    while (const auto request = readRequest(socket)) {
        const auto reply = m_handler(*request);
        if (!reply)
            return;
        // The partial forms of serialising and parsing accept messages that lack required fields.
        const auto frame = wire::encodeFrame(reply->SerializePartialAsString(), m_key);
        if (!frame)
            throw std::runtime_error("the reply does not fit in a frame");
        sendAll(socket, *frame);
    }
}

std::optional<tarnwick::Command> GameHost::readRequest(Poco::Net::StreamSocket& socket) const
{
    std::string ciphertext;
    const auto status =
        wire::readFrame([&](char* buffer, int size) { return socket.receiveBytes(buffer, size); }, ciphertext);
    if (status == wire::ReadStatus::TooLong)
        throw std::runtime_error("the frame is too long");
    // An end without a complete frame is no error here; it just ends the loop in serve().
    if (status != wire::ReadStatus::Complete)
        return std::nullopt;

    const auto plaintext = wire::decrypt(ciphertext, m_key);
    tarnwick::Command request;
    // A wrong key can show in either step, so both share one message.
    if (!plaintext || !request.ParsePartialFromString(*plaintext))
        throw std::runtime_error("the frame is unreadable; does the client have the same cipher key?");
    return request;
}

} // namespace standin
