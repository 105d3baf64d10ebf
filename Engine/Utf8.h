#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// Cuts UTF-8 text into its characters. A stray continuation byte stays with the character before it.
std::vector<std::string_view> characters(std::string_view text);

/// The longest start of `text` that has at most `bytes` bytes and splits no character.
std::string_view cutAtCharacter(std::string_view text, std::size_t bytes);

} // namespace engine
