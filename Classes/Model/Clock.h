#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

/// Where the client reads the time of day, and where whatever is not a node waits for time to pass.
/// Safe on any thread.
class Clock
{
public:
    using Time = std::chrono::system_clock::time_point;
    using Duration = std::chrono::milliseconds;

    /// Destroying it cancels the calls and waits for one in progress, so the callback itself must not.
    class Timer
    {
    public:
        virtual ~Timer() = default;
    };

    virtual ~Clock() = default;

    virtual Time now() const = 0;

    /// Calls back after `delay` and then every `period`, or once if that is zero, on a thread of the clock's choice.
    [[nodiscard]] virtual std::unique_ptr<Timer> startTimer(Duration delay, Duration period,
                                                            std::function<void()> callback) = 0;
};

/// The system's clock, unless another was set.
Clock& gameClock();

/// The clock must outlive the timers started on it. Null restores the system's.
void setGameClock(Clock* clock);

/// "2014-03-09 17:05:00", the form of every time on the wire.
std::string utcTimeText();
std::string localTimeText();

/// "2014-03-09"
std::string utcDayText();

/// "20140309"
std::string localDayText(int daysFromToday = 0);

/// Seconds from one time on the wire to another; nothing if either is out of range. An empty text is long ago.
std::optional<std::int64_t> secondsBetween(const std::string& from, const std::string& to);
