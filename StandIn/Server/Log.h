#pragma once

#include <cstdio>
#include <string>

namespace standin {

/// One line on standard error, from any thread. Never pass it an envelope: some hold passwords.
inline void log(const std::string& line)
{
    std::fprintf(stderr, "velmorant-standin: %s\n", line.c_str());
}

} // namespace standin
