/*
 * Plays a whole career, from signing up to a fight against another player, while the connection
 * keeps failing, and checks that the client and the server still agree. The fixture hooks into the
 * frame loop: after each frame it stops the server if that is due, presses Retry if the warning is
 * up, and returns to the test only when no request is open. The errands themselves therefore need
 * to know nothing of the outages.
 */
#include "Dialog/Common/DialogNetErrorWarning.h"
#include "Network/NetworkManager.h"
#include "Tests/Support/ErrandJourney.h"

namespace {

using E = support::ErrandJourney;

// The first kind is set up once, before the launch. The second stops the server and starts it
// straight away, and the third leaves it down until the warning shows.
enum class Outage
{
    CutBeforeEveryRequest,
    Restart,
    RestartAfterTheWarning
};

struct Row
{
    const char* name;
    Outage outage;
};

class Outages : public E, public testing::WithParamInterface<Row>
{
public:
    /// The player sits out each outage, and presses Retry when he is asked.
    void frame() override
    {
        E::frame();
        // Waiting runs frames as well, so this function gets called again from inside waitUntil.
        // Those inner calls end here, which keeps the waiting from nesting without end.
        if (std::exchange(m_sittingOut, true))
            return;
        restartIfDue();
        waitUntil([&] { return retryIfAsked() && !network().hasOpenRequests(); }, "the connection");
        m_sittingOut = false;
    }

protected:
    /// Of the server, as soon as it has answered that many more requests.
    void restartAfter(std::size_t requests) { m_restartAt = server.exchanges().size() + requests; }

private:
    void restartIfDue()
    {
        if (!m_restartAt || server.exchanges().size() < *m_restartAt)
            return;
        // Reset first, so one call of restartAfter causes a single restart.
        m_restartAt.reset();
        server.stop();
        if (GetParam().outage == Outage::Restart)
            server.start();
    }

    /// Whether the screen is free of the warning.
    bool retryIfAsked()
    {
        if (!isOpen<CDialogNetErrorWarning>())
            return true;
        // The server has to be up before Retry is pressed. In the third kind of outage this is
        // what brings it back.
        server.start();
        press("bt_ret00.png");
        return false;
    }

    bool m_sittingOut = false;
    // The total of exchanges at which the server is stopped, or empty if no stop is due. With 40
    // exchanges so far, restartAfter(2) sets it to 42.
    std::optional<std::size_t> m_restartAt;
};

TEST_P(Outages, PlayGoesOnAndTheBagEqualsTheServers)
{
    constexpr Errand ROAD[] = {&E::acceptAQuest, &E::readALetter,     &E::buy,         &E::sell, &E::enchant, &E::store,
                               &E::craftAnItem,  &E::winInTheDungeon, &E::fightAPlayer};
    addRichHero();
    if (GetParam().outage == Outage::CutBeforeEveryRequest)
        server.cutBeforeEveryRequest();
    launch();
    signUpAnother();
    enterTheGame();
    createACharacter();
    findTheWayHome();

    for (std::size_t step = 0; step < std::size(ROAD); ++step) {
        SCOPED_TRACE(step);
        // The stop moves with the step: after 0, 1 or 2 more answers, then again from 0. The
        // outage thus hits the errands at different points.
        if (GetParam().outage != Outage::CutBeforeEveryRequest)
            restartAfter(step % 3);
        (this->*ROAD[step])();
        findTheWayHome();
        openMyInfo();
        support::expectBagOf(*this, server.character(HERO));
        findTheWayHome();
    }
    // Nothing was lost on the way, and nothing was applied twice.
    EXPECT_EQ(server.countInBag(HERO, ITEM_FIRE_GEM_1), 31);
    EXPECT_EQ(server.countInStorage(EMAIL, BONE_SHARD), 1);
    // One fight took place, and either result is fine as long as it was counted once.
    EXPECT_EQ(server.character(HERO).wins + server.character(HERO).losses, 1);
}

constexpr Row ROWS[] = {
    {"CutBeforeEveryRequest", Outage::CutBeforeEveryRequest},
    {"Restart", Outage::Restart},
    {"RestartAfterTheWarning", Outage::RestartAfterTheWarning},
};

INSTANTIATE_TEST_SUITE_P(, Outages, testing::ValuesIn(ROWS), [](const auto& info) { return info.param.name; });

} // namespace
