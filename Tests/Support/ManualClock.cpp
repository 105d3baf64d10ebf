/*
 * Keeps a list of running alarms and rings them from advance(), on the caller's thread. The list
 * holds plain pointers: whoever called startTimer() owns the alarm, and its destructor takes it
 * off the list. Because that destructor uses the clock's mutex, alarms have to go before the clock
 * does.
 */
#include "Tests/Support/ManualClock.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace support {

class ManualClock::Alarm : public Timer
{
public:
    Alarm(ManualClock& clock, Time due, Duration period, std::function<void()> callback)
        : due(due), m_clock(clock), m_period(period), m_callback(std::move(callback))
    {}

    ~Alarm() override
    {
        const std::scoped_lock lock(m_clock.m_mutex);
        m_clock.m_alarms.remove(this);
    }

    void ring()
    {
        // Rescheduled, or taken off the list when the period is zero, before the callback runs, so
        // the list is already right if the callback starts or stops timers.
        due += m_period;
        if (m_period == 0s)
            m_clock.m_alarms.remove(this);
        m_callback();
    }

    Time due;

private:
    ManualClock& m_clock;
    Duration m_period;
    std::function<void()> m_callback;
};

ManualClock::ManualClock() : m_now(std::chrono::sys_days(2024y / 3 / 9) + 12h)
{
    setGameClock(this);
}

ManualClock::~ManualClock()
{
    setGameClock(nullptr);
}

void ManualClock::advance(Time::duration step)
{
    const std::scoped_lock lock(m_mutex);
    const Time end = m_now + step;
    // The earliest alarm is looked up afresh each round, since a callback may change the list.
    // With a one-second timer just started, a step of 2.5 s rings it at 1 s and 2 s, sets the time
    // to 2.5 s and leaves it due at 3 s. An alarm due exactly at the end still rings.
    while (!m_alarms.empty()) {
        Alarm* next = *std::ranges::min_element(m_alarms, {}, &Alarm::due);
        if (next->due > end)
            break;
        // A callback that asks for the time gets the moment its alarm was due.
        m_now = next->due;
        next->ring();
    }
    m_now = end;
}

void ManualClock::setNow(Time time)
{
    const std::scoped_lock lock(m_mutex);
    // Shifting the due times by the same amount keeps what is left of each delay: an alarm with 5
    // s to go still has 5 s.
    for (Alarm* alarm : m_alarms)
        alarm->due += time - m_now;
    m_now = time;
}

Clock::Time ManualClock::now() const
{
    const std::scoped_lock lock(m_mutex);
    return m_now;
}

std::unique_ptr<Clock::Timer> ManualClock::startTimer(Duration delay, Duration period, std::function<void()> callback)
{
    const std::scoped_lock lock(m_mutex);
    auto alarm = std::make_unique<Alarm>(*this, m_now + delay, period, std::move(callback));
    m_alarms.push_back(alarm.get());
    return alarm;
}

} // namespace support
