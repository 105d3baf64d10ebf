/*
 * Splits and shortens UTF-8 text by the top two bits of its bytes, without checking that it is
 * valid.
 */
#include "Engine/Utf8.h"

namespace engine {
namespace {

bool continues(std::string_view text, std::size_t index)
{
    return index < text.size() && (static_cast<unsigned char>(text[index]) & 0xC0) == 0x80;
}

} // namespace

std::vector<std::string_view> characters(std::string_view text)
{
    std::vector<std::string_view> result;
    while (!text.empty()) {
        std::size_t length = 1;
        while (continues(text, length))
            ++length;
        result.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return result;
}

std::string_view cutAtCharacter(std::string_view text, std::size_t bytes)
{
    // For a two-byte character and a limit of 1, index 1 continues it, so nothing is kept. A limit
    // past the end keeps the whole text.
    while (bytes > 0 && continues(text, bytes))
        --bytes;
    return text.substr(0, bytes);
}

} // namespace engine
