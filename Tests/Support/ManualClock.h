#pragma once

#include "Model/Clock.h"

#include <list>
#include <mutex>

namespace support {

/// A clock that moves only when it is told to. It is the game's clock for as long as it exists, so stop the
/// connection and the session's stop watch before it goes.
class ManualClock : public Clock
{
public:
    /// Starts at 2024-03-09 12:00:00 UTC.
    ManualClock();
    ~ManualClock() override;

    /// Runs the timers that fall due on the way, in order and on this thread.
    void advance(Time::duration step);

    /// Moves the time of day, in either direction. Timers do not notice.
    void setNow(Time time);

    Time now() const override;
    std::unique_ptr<Timer> startTimer(Duration delay, Duration period, std::function<void()> callback) override;

private:
    class Alarm;

    /// Held during callbacks, so that a timer cannot be destroyed in the middle of one.
    mutable std::recursive_mutex m_mutex;
    Time m_now;
    std::list<Alarm*> m_alarms;
};

} // namespace support
