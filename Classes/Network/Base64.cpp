#include "Network/Base64.h"

#include <Poco/Base64Decoder.h>
#include <Poco/Base64Encoder.h>
#include <Poco/Exception.h>
#include <iterator>
#include <sstream>

namespace wire {

std::string toBase64(const std::string& bytes)
{
    std::ostringstream text;
    Poco::Base64Encoder encoder(text);
    encoder << bytes;
    encoder.close();
    return text.str();
}

std::string fromBase64(const std::string& text)
{
    std::string groups = text;
    std::erase_if(groups, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // The decoder takes a group that breaks off after one character for a clean end.
    if (groups.size() % 4 != 0)
        throw Poco::DataFormatException("Base64 text ends inside a group");

    std::istringstream input(groups);
    Poco::Base64Decoder decoder(input);
    // Straight from the buffer: a read through the stream would swallow the decoder's exception.
    return {std::istreambuf_iterator<char>(decoder), {}};
}

std::string fromBase64OrSame(const std::string& text)
{
    try {
        return fromBase64(text);
    } catch (const Poco::DataFormatException&) {
        return text;
    }
}

} // namespace wire
