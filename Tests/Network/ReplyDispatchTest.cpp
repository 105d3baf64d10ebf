/*
 * Feeds hand-built protobuf envelopes to the reply dispatcher and checks who hears of them. The
 * fixture puts a Screen on the director's stage; tests register waits or observers on it, hand an
 * envelope to commands().onCommand(), run pass(0s) and then look at the recorded values or the
 * user and character models. Screen and fixture share one vector of handled cash values. The last
 * test works without the stage and asks ReplyKind for the result inside an envelope.
 */
#include "Engine/Director.h"
#include "Engine/Notifications.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/ReplyAwaiter.h"
#include "Network/ReplyKind.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Network/proto/MonsterCommand.pb.h"
#include "Network/proto/UserCommand.pb.h"
#include "Tests/Support/SessionTest.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace tarnwick;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Assigning through MutableExtension marks the payload as present even if no field is set, so
// envelopeOf<ResLogout>() still carries a logout reply.
template <class Reply>
Command envelopeOf(const Reply& reply = {})
{
    Command envelope;
    *envelope.MutableExtension(Reply::cmd) = reply;
    return envelope;
}

// Writes to a vector owned by the fixture, so the results stay readable after the screen has left
// the stage.
class Screen : public engine::ColorLayer, public ReplyAwaiter
{
public:
    explicit Screen(std::vector<int>& handled) : m_handled(handled) {}

    void onCash(const ResCashDecrease& reply) { m_handled.push_back(reply.cash()); }

    void onCashThenAgain(const ResCashDecrease& reply)
    {
        onCash(reply);
        awaitReply(&Screen::onCash);
    }

private:
    std::vector<int>& m_handled;
};

class ReplyDispatch : public support::SessionTest
{
protected:
    ReplyDispatch()
    {
        const auto scene = engine::make<engine::Scene>();
        m_screen = scene->addChild(engine::make<Screen>(m_handled));
        engine::director().replaceScene(scene);
        pass(0s);
    }

    // Clears the stage in the destructor body, while m_handled still exists, because a Screen
    // there holds a reference to it.
    ~ReplyDispatch() override { engine::director().clearStage(); }

    void deliver(Command envelope)
    {
        commands().onCommand(envelope);
        pass(0s);
    }

    void deliverCash(int cash)
    {
        ResCashDecrease reply;
        reply.set_cash(cash);
        deliver(envelopeOf(reply));
    }

    std::vector<int> m_handled;
    Screen* m_screen = nullptr;
};

TEST_F(ReplyDispatch, AHandlerRunsOnceAndMayWaitAgain)
{
    m_screen->awaitReply(&Screen::onCashThenAgain);
    // A second wait for the same reply type is ignored while the first is pending; the lambda
    // fails the test if it runs.
    m_screen->awaitReply<ResCashDecrease>([](const auto&) { FAIL() << "the first handler stays"; });
    deliver(envelopeOf<ResLogout>());
    for (const int cash : {1, 2, 3})
        deliverCash(cash);
    // The logout reply leaves the wait alone, 1 goes to onCashThenAgain, 2 to the onCash it
    // registered, and 3 finds nobody waiting.
    EXPECT_THAT(m_handled, ElementsAre(1, 2));
}

TEST_F(ReplyDispatch, DroppingForgetsAwaitedAndArrivedReplies)
{
    m_screen->awaitReply(&Screen::onCash);
    engine::director().pause();
    // Arrives while the director is paused, so its handler has not run yet when the waits are
    // dropped.
    deliverCash(1);
    m_screen->awaitReply(&Screen::onCash);
    m_screen->dropAwaitedReplies();
    engine::director().resume();
    deliverCash(2);
    EXPECT_THAT(m_handled, IsEmpty());
}

TEST_F(ReplyDispatch, TheWaitDiesWithItsScreen)
{
    m_screen->awaitReply(&Screen::onCash);
    m_screen->removeFromParent();
    deliverCash(1);
    deliverCash(2);
    EXPECT_THAT(m_handled, IsEmpty());
}

TEST_F(ReplyDispatch, AnEnvelopeIsAnnouncedUnderOneNameAtMost)
{
    std::vector<std::string> heard;
    for (const std::string name :
         {"", "onResAlive", "onResLogin", "onResLogout", "onResFacebookFriendsInvite", "onResFacebookFriendsInvited"})
        engine::notifications().observe(m_screen, name, [&heard, name] { heard.push_back(name); });

    Command twoReplies = envelopeOf<ResLogout>();
    twoReplies.MutableExtension(ResLogin::cmd);
    for (const Command& envelope :
         {Command(), envelopeOf<ResAlive>(), twoReplies, envelopeOf<ResFacebookFriendsInvite>()})
        deliver(envelope);
    // The empty envelope and ResAlive are announced under no name, the one with two replies only
    // as a login, and the friends invitation under the name ending in "Invited".
    EXPECT_THAT(heard, ElementsAre("onResLogin", "onResFacebookFriendsInvited"));
}

TEST_F(ReplyDispatch, TheServerTimeRestartsTheCountdownsOfTheCurrentCharacter)
{
    ResServerTime reply;
    reply.set_server_time("2024-03-09 12:01:40");
    reply.set_inning(3);
    reply.set_limit_date("2024-03-10 13:02:41");
    deliver(envelopeOf(reply));
    // No character list has been set yet, so the inning stays 0.
    EXPECT_EQ(user().getInning(), 0);

    user().setWarrior_list({});
    warrior().setRecovery_use_time("2024-03-09 12:00:00");
    deliver(envelopeOf<ResServerTime>());
    EXPECT_EQ(warrior().getTicket(), 0);

    // The server clock is now 1:40 past the recovery time, and with the 05:20 left that makes
    // 7:00. The limit date lies one day, one hour, one minute and one second ahead.
    deliver(envelopeOf(reply));
    EXPECT_EQ(user().getInning(), 2);
    EXPECT_EQ(user().getPotionRemainChargeTime(), "05:20");
    EXPECT_EQ(warrior().getTicket(), 1);
    EXPECT_EQ(user().getColosseumRemainChargeTime(), "01d01h01m01s");
}

TEST(ReplyKind, ReadsTheResultUnderEachOfItsSpellings)
{
    ResGetMonsterFromDungeonEnter monster;
    monster.set_reuslt_id(FAIL);
    ResInventoryExtend extend;
    extend.set_resultd_id(SESSION_TIME_OUT);
    ResSignUpGoogle google;
    google.set_result_id(FAIL);

    // ResSignUpGoogle is expected to read as SUCCESS although its result_id says FAIL, and so is
    // ResLogin, where no result was set.
    const std::pair<Command, int> cases[] = {{envelopeOf(monster), FAIL},
                                             {envelopeOf(extend), SESSION_TIME_OUT},
                                             {envelopeOf(google), SUCCESS},
                                             {envelopeOf<ResLogin>(), SUCCESS}};
    for (const auto& [envelope, result] : cases)
        EXPECT_EQ(ReplyKind::of(envelope)->result(envelope), result) << envelope.ShortDebugString();
}

} // namespace
