#pragma once

#include <string>

/// The form in which nicknames and texts for the player travel.
namespace wire {

/// The standard alphabet with padding, and CR LF after every 72 characters.
std::string toBase64(const std::string& bytes);

/// Skips white space. Throws Poco::DataFormatException for a foreign character or an unfinished group.
std::string fromBase64(const std::string& text);

/// Like fromBase64, but a text that is not Base64 comes back as it is.
std::string fromBase64OrSame(const std::string& text);

} // namespace wire
