#pragma once

#include <functional>
#include <sstream>
#include <string>

namespace engine {

enum class LogLevel
{
    Debug,
    Info,
    Error
};

using LogSink = std::function<void(LogLevel, const std::string& line)>;

/// Replaces the destination of the log. An empty sink restores the default: standard error, without debug lines.
void setLogSink(LogSink sink);

/// Safe on any thread.
void writeLog(LogLevel level, const std::string& line);

/// Joins the values as a stream would print them.
template <class... Values>
std::string concat(const Values&... values)
{
    std::ostringstream text;
    (text << ... << values);
    return text.str();
}

template <class... Values>
void logDebug(const Values&... values)
{
    writeLog(LogLevel::Debug, concat(values...));
}

template <class... Values>
void logInfo(const Values&... values)
{
    writeLog(LogLevel::Info, concat(values...));
}

template <class... Values>
void logError(const Values&... values)
{
    writeLog(LogLevel::Error, concat(values...));
}

} // namespace engine
