#pragma once

#include <string>

namespace standin {

/// PBKDF2 with SHA-256 and a fresh salt, as a text that also records the salt and the number of iterations.
std::string hashPassword(const std::string& password, int iterations);

bool passwordMatches(const std::string& password, const std::string& hash);

} // namespace standin
