/*
 * Provides the time and timers through a replaceable clock, and converts times to and from text.
 * The text functions read the time through utcNow(), so a clock set with setGameClock() governs
 * them as well as new timers.
 */
#include "Model/Clock.h"

#include <Poco/DateTimeFormatter.h>
#include <Poco/DateTimeParser.h>
#include <Poco/LocalDateTime.h>
#include <Poco/Timer.h>
#include <atomic>

namespace {

constexpr const char* TIME_FORMAT = "%Y-%m-%d %H:%M:%S";

class SystemTimer final : public Clock::Timer
{
public:
    SystemTimer(Clock::Duration delay, Clock::Duration period, std::function<void()> callback)
        : m_callback(std::move(callback)), m_timer(delay.count(), period.count())
    {
        // Started last, because the callback may run on another thread as soon as the delay is
        // over.
        m_timer.start(Poco::TimerCallback<SystemTimer>(*this, &SystemTimer::onTimer));
    }

private:
    void onTimer(Poco::Timer&) { m_callback(); }

    std::function<void()> m_callback;
    // Declared after the callback so that it is destroyed first: it waits for a running call,
    // which still needs m_callback.
    Poco::Timer m_timer;
};

class SystemClock final : public Clock
{
public:
    Time now() const override { return std::chrono::system_clock::now(); }

    std::unique_ptr<Timer> startTimer(Duration delay, Duration period, std::function<void()> callback) override
    {
        return std::make_unique<SystemTimer>(delay, period, std::move(callback));
    }
};

std::atomic<Clock*> g_replacement = nullptr;

Poco::DateTime utcNow()
{
    // Whole seconds; any fraction is lost in time_t.
    return Poco::Timestamp::fromEpochTime(std::chrono::system_clock::to_time_t(gameClock().now()));
}

std::optional<Poco::DateTime> parseTime(const std::string& text)
{
    // An empty text skips parsing and keeps this date, the first day of year 0.
    Poco::DateTime time(0, 1, 1);
    int zoneOffset = 0;
    if (!text.empty() && !Poco::DateTimeParser::tryParse(TIME_FORMAT, text, time, zoneOffset))
        return std::nullopt;
    return time;
}

} // namespace

Clock& gameClock()
{
    static auto& system = *new SystemClock;
    // Read once, so that a replacement removed by another thread cannot turn null between test and
    // use.
    Clock* replacement = g_replacement;
    return replacement ? *replacement : system;
}

void setGameClock(Clock* clock)
{
    g_replacement = clock;
}

std::string utcTimeText()
{
    return Poco::DateTimeFormatter::format(utcNow(), TIME_FORMAT);
}

std::string localTimeText()
{
    return Poco::DateTimeFormatter::format(Poco::LocalDateTime(utcNow()), TIME_FORMAT);
}

std::string utcDayText()
{
    return Poco::DateTimeFormatter::format(utcNow(), "%Y-%m-%d");
}

std::string localDayText(int daysFromToday)
{
    // Counted on the calendar, since a change to summer time makes a day shorter.
    const Poco::LocalDateTime now(utcNow());
    const Poco::DateTime today(now.year(), now.month(), now.day());
    // On 31 December 2014, 1 gives "20150101" and -1 gives "20141230".
    return Poco::DateTimeFormatter::format(today + Poco::Timespan(daysFromToday, 0, 0, 0, 0), "%Y%m%d");
}

std::optional<std::int64_t> secondsBetween(const std::string& from, const std::string& to)
{
    const auto start = parseTime(from);
    const auto end = parseTime(to);
    if (!start || !end)
        return std::nullopt;
    // From 17:05:00 to 17:06:30 is 90; the result is negative if the second time is the earlier.
    return (*end - *start).totalMicroseconds() / Poco::Timespan::SECONDS;
}
