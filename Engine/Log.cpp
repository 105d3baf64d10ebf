/*
 * Passes log lines to one process-wide sink, or to standard error if none is set, with a mutex
 * keeping lines from different threads apart.
 */
#include "Engine/Log.h"

#include <iostream>
#include <mutex>

namespace engine {
namespace {

struct LogState
{
    std::mutex mutex;
    LogSink sink;
};

// Never destroyed: worker threads may log while the process exits.
LogState& state()
{
    static auto& instance = *new LogState;
    return instance;
}

} // namespace

void setLogSink(LogSink sink)
{
    const std::scoped_lock lock(state().mutex);
    state().sink = std::move(sink);
}

void writeLog(LogLevel level, const std::string& line)
{
    const std::scoped_lock lock(state().mutex);
    // The sink runs under the lock, so it must not log itself.
    if (state().sink)
        state().sink(level, line);
    else if (level != LogLevel::Debug)
        std::cerr << (level == LogLevel::Error ? "error: " : "") << line << '\n';
}

} // namespace engine
