/*
 * Checks the countdowns to the current warrior's next potion and ticket charge and to the end of
 * the season. The fixture sets the server time to 12:00:00, and the tests then move the game clock
 * by hand with pass(), so that texts and charges are exact to the second. The last test does
 * without the fixture and runs timers in real time.
 */
#include "Model/User.h"
#include "Network/proto/UserCommand.pb.h"
#include "Tests/Support/SessionTest.h"

#include <future>

using namespace std::chrono_literals;

namespace {

class Countdown : public support::SessionTest
{
protected:
    Countdown()
    {
        // The {} makes one default character, which warrior() then returns; it does not empty the
        // list.
        user().setWarrior_list({});
        warrior().setNickName("Ara");
        warrior().setServer_time("2024-03-09 12:00:00");
    }
};

TEST_F(Countdown, APotionChargeFollowsFromTheTimeSinceTheLastUse)
{
    struct Case
    {
        int held;
        const char* usedAt;
        int heldAfter;
        const char* text;
        bool ticking;
    };
    const Case cases[] = {
        {0, "2024-03-09 11:58:20", 0, "05:20", true},  {0, "2024-03-09 11:53:01", 0, "00:01", true},
        {0, "2024-13-09 11:58:20", 0, "00:01", false}, // unreadable, so the text of the case before stays
        {0, "2024-03-09 11:53:00", 1, "07:00", false}, {0, "2024-03-09 12:00:00", 0, "07:00", false},
        {0, "2024-03-09 12:00:01", 1, "07:00", false}, {0, "", 1, "07:00", false},
        {2, "2024-03-09 11:58:20", 2, "07:00", false},
    };
    for (const Case& c : cases) {
        // Stops the watch left running by the case before, so that getTimerStatus() tells of this
        // case only.
        user().stopStopWatch();
        warrior().setRecovery(c.held);
        warrior().setRecovery_use_time(c.usedAt);
        // A charge takes 420 s. A last use at 11:58:20 is 100 s ago, so 320 s or 05:20 remain; at
        // 11:53:00 the 420 s are over and one charge is granted. A time in the future or an empty
        // one grants it as well, while with 2 in hand nothing is added and nothing ticks.
        user().setCurrentWarriorPotionRemainTime();
        EXPECT_EQ(warrior().getRecovery(), c.heldAfter) << c.usedAt;
        EXPECT_EQ(user().getPotionRemainChargeTime(), c.text) << c.usedAt;
        EXPECT_EQ(user().getTimerStatus(), c.ticking) << c.usedAt;
    }
}

TEST_F(Countdown, TicksGrantOneChargeOfEachKindAndThenRest)
{
    struct Step
    {
        Clock::Duration wait;
        const char* potionText;
        int potions;
        const char* ticketText;
        int tickets;
    };
    const Step steps[] = {{0s, "06:59", 0, "14:59", 0},  {999ms, "06:59", 0, "14:59", 0},
                          {1ms, "06:58", 0, "14:58", 0}, {417s, "00:01", 0, "08:01", 0},
                          {1s, "07:00", 1, "08:00", 0},  {480s, "07:00", 1, "15:00", 1},
                          {1h, "07:00", 1, "15:00", 1}};
    user().runStopWatch();
    // A second call must not double the pace.
    user().runStopWatch();
    // The first tick comes without delay, so after 418 s there have been 419 ticks: 420 - 419
    // leaves 00:01, and 900 - 419 = 481 leaves 08:01.
    for (const Step& step : steps) {
        pass(step.wait);
        EXPECT_EQ(user().getPotionRemainChargeTime(), step.potionText);
        EXPECT_EQ(warrior().getRecovery(), step.potions);
        EXPECT_EQ(user().getTicketRemainChargeTime(), step.ticketText);
        EXPECT_EQ(warrior().getTicket(), step.tickets);
    }

    // Time passes once more with no warrior in the list. No expectation follows; the test only has
    // to get through.
    user().clearWarrior_list();
    pass(2s);
}

TEST_F(Countdown, SpendingNeedsAChargeAndStampsTheTime)
{
    warrior().setTotal_hp(80);
    EXPECT_FALSE(user().drinkHealingPotion());
    EXPECT_FALSE(user().submitTicket());

    warrior().setTicket(1);
    EXPECT_TRUE(user().submitTicket());
    EXPECT_EQ(warrior().getTicket(), 0);
    EXPECT_EQ(warrior().getTicket_use_time(), "2024-03-09 12:00:00");
    EXPECT_EQ(warrior().getCurrent_hp(), 0);

    pass(61s);
    warrior().setRecovery(3);
    EXPECT_TRUE(user().drinkHealingPotion());
    EXPECT_EQ(warrior().getRecovery(), 2);
    EXPECT_EQ(warrior().getRecovery_use_time(), "2024-03-09 12:01:01");
    EXPECT_EQ(warrior().getCurrent_hp(), 80);
}

TEST_F(Countdown, TheEndOfTheSeasonAsksForTheServerTimeOnce)
{
    // From 9 March to 10 July there are 22 + 30 + 31 + 30 + 10 = 123 days.
    user().setLimit_date("2024-07-10 13:01:01");
    user().setCurrentWarriorColosseumRemainTime();
    EXPECT_EQ(user().getColosseumRemainChargeTime(), "123d01h01m01s");

    user().setLimit_date("2024-03-09 12:00:00");
    user().setCurrentWarriorColosseumRemainTime();
    // A season that is already over leaves the old text in place and sends nothing.
    pass(5s);
    EXPECT_EQ(user().getColosseumRemainChargeTime(), "123d01h01m01s");
    EXPECT_TRUE(loggedRequests().empty());

    user().setLimit_date("2024-03-09 12:00:02");
    user().setCurrentWarriorColosseumRemainTime();
    pass(10s);
    EXPECT_EQ(user().getColosseumRemainChargeTime(), "00d00h00m00s");
    ASSERT_EQ(loggedRequests().size(), 1U);
    EXPECT_EQ(loggedRequests()[0].GetExtension(tarnwick::ReqServerTime::cmd).nickname(), "Ara");
}

TEST(SystemClock, TimersRepeatUntilDestroyedAndDoNotDelayThat)
{
    // Declared before the timers, and so destroyed after them, since the callback uses both.
    std::promise<void> thirdCall;
    int calls = 0;
    const auto distant = gameClock().startTimer(1h, 0s, [] { FAIL(); });
    const auto repeating = gameClock().startTimer(0s, 1ms, [&] {
        // Tests for equality because the timer goes on, and a second set_value() would throw.
        if (++calls == 3)
            thirdCall.set_value();
    });
    EXPECT_EQ(thirdCall.get_future().wait_for(20s), std::future_status::ready);
}

} // namespace
