#include "Tests/Support/Journey.h"

#include "Dialog/Common/DialogOneButton.h"
#include "Dialog/Fight/DialogColFightResult.h"
#include "Dialog/Fight/DialogFightWithPlayer.h"
#include "Dialog/Fight/DialogMeetPlayer.h"
#include "Dialog/Player/DialogMyInfo.h"
#include "Engine/EditBox.h"
#include "Engine/KeyValueStore.h"
#include "Engine/Log.h"
#include "Manager/PlatformManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/Base64.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Network/proto/ColosseumCommand.pb.h"
#include "Network/proto/QuestCommand.pb.h"
#include "Platform/LoadingIndicator.h"
#include "Scene/ColosseumScene.h"
#include "Scene/MainScene.h"
#include "Tests/Support/PopupSteps.h"
#include "Widget/FightLog.h"
#include "Widget/Text.h"
#include "Widget/UserTableCell.h"
#include "Widget/WarriorPanel.h"

#include <deque>

using namespace engine;
using namespace tarnwick;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

constexpr const char* FIGHT = "col_bt_fights.png";
// Asks for a match in chaos, where FIGHT asks for one in honour.
constexpr const char* MASSACRE = "bt_massacre.png";
constexpr const char* HONOUR_TAB = "col_bt_hono.png";
constexpr const char* CHAOS_TAB = "col_bt_chao.png";
constexpr const char* SEARCH = "col_bt_search00.png";

// The ends of a roll with 100 sides: the lowest brings an effect about, the highest does not.
constexpr int HIT = 0;
constexpr int MISS = 99;

// Quests of the stand-in server.
constexpr int WIN_AND_LOSE = 8;
constexpr int TEN_WINS = 9;
constexpr int TEN_IN_A_ROW = 10;

using Texts = std::vector<std::string>;

class Colosseum : public support::Journey
{
protected:
    explicit Colosseum(support::Language language = support::Language::Korean) : Journey(language)
    {
        addHero();
        // Enough to fight for honour but too low for chaos, so tests of chaos raise it.
        server.setLevel(HERO, 10);
    }

    // giveSword() returns the new sword's own number, which wear() needs because a hero may hold
    // several of one kind.
    void wield(const standin::Item& sword) { server.wear(HERO, server.giveSword(HERO, sword)); }
    void wieldAChampionsSword() { wield({.id = 101, .plus = 9, .jewels = {ITEM_FIRE_GEM_2, ITEM_COLD_GEM_1}}); }

    void enterLobby()
    {
        startPlaying();
        goToTheFields();
        setOutFor(FIELD_COLOSSEUM);
        waitFor<ColosseumScene>();
        settle();
        // Drops the requests of the way here, so that a test's list starts with what it does in
        // the lobby.
        server.clearExchanges();
    }

    void pressAndSettle(const std::string& button)
    {
        press(button);
        settle();
    }

    /// Returns the opponent's nickname.
    std::string meet(const std::string& button = FIGHT)
    {
        press(button);
        waitFor<CDialogMeetPlayer>();
        // Names travel as Base64, so they are decoded before they are compared with what the
        // screen shows.
        return wire::fromBase64(server.lastReply<ResQuickMatch>().nickname());
    }

    void touchToFight()
    {
        tap(SCREEN_CENTER);
        waitFor<CDialogFightWithPlayer>();
    }

    /// From the versus screen back to the lobby.
    void fightItOut()
    {
        touchToFight();
        // A fight takes far longer than an ordinary step, hence the long limit.
        waitFor<CDialogColFightResult>(120);
        pressAndSettle("bt_conf.png");
    }

    void waitForATicket()
    {
        // A ticket comes back 900 seconds after it was used. Clearing the exchanges keeps later
        // checks free of what was sent meanwhile.
        skipTime(900);
        waitUntil([] { return warrior().getTicket() == 1; }, "a new ticket");
        server.clearExchanges();
    }

    // Changes the reply to a quick match, so it must be called before meet(). Hit points and power
    // of 1 make a sure win, and 9000 with 600 a sure defeat.
    void nextOpponentHas(int hp, int power)
    {
        server.alterReply<ResQuickMatch>([=](ResQuickMatch& reply) {
            reply.set_total_hp(hp);
            reply.set_default_power(power);
        });
    }

    void expectNotice(const std::string& key, const std::string& screenshotSuffix)
    {
        screenshot<CDialogOneButton>(screenshotSuffix);
        support::dismiss(*this, mainText(key));
        settle();
    }

    // The texts of a ranking row, counted from 0: rank, name, points, level and sword.
    Texts row(int index) { return texts(find<TableView>()->cellAt(index)); }

    /// The lobby's figures have their captions in the picture, so only their places tell them apart.
    std::string figure(Vec2 position)
    {
        for (const Label* label : findAll<Label>()) {
            // Compares for equality, so the positions given must be exactly those of the layout.
            if (label->position() == position)
                return label->text();
        }
        return "nothing there";
    }

    // Points, wins and losses.
    Texts record() { return {figure({126, 57}), figure({234, 35}), figure({291, 35})}; }
    // Days, hours and minutes until the season ends.
    Texts season() { return {figure({316, 357}), figure({347, 357}), figure({391, 357})}; }
    std::string tickets() { return figure({111, 365}); }
    static int streak() { return keyValues().getInt(STRAIGHT_WINS_KEY); }
    bool heard(const std::string& sound) const { return std::ranges::count(playedSounds(), "sounds/" + sound) > 0; }
};

class ColosseumScreens : public Colosseum, public testing::WithParamInterface<support::Language>
{
protected:
    ColosseumScreens() : Colosseum(GetParam()) {}
};

TEST_P(ColosseumScreens, TheLobbyRanksSearchesAndTurnsAwayTheYoungFromChaos)
{
    enterLobby();
    wait(0.2);
    screenshot<ColosseumScene>();
    EXPECT_THAT(row(0), ElementsAre("1", "Morwenna", "365", "77", testing::StartsWith("+2 ")));
    EXPECT_EQ(tickets(), "1");
    EXPECT_EQ(find<CText>()->getText(), concat(user().getInning()));

    drag({400, 120}, {400, 320});
    wait(1);
    EXPECT_EQ(row(8).at(0), "9");
    // Scrolling shows rows that are already loaded and asks the server for nothing.
    EXPECT_THAT(server.requestNames(), IsEmpty());

    pressAndSettle(CHAOS_TAB);
    // Pressed a second time, the tab must not add its picture again; the count below stays at 1.
    pressAndSettle(CHAOS_TAB);
    screenshot<ColosseumScene>("-chaos");
    EXPECT_EQ(std::ranges::count(pictures(), "col_waitback3.png"), 1);
    EXPECT_EQ(server.lastRequest<ReqColosseumUserList>().sort(), 1);
    EXPECT_EQ(server.lastRequest<ReqColosseumUserList>().index_end(), 50);
    EXPECT_EQ(row(0).at(2), "12");

    press(MASSACRE);
    expectNotice("STR_NOT_ENOUGH_COLO_CHAOS_LEVEL", "-chaos-level");
    // The client itself turns the hero away, before any match is asked for.
    EXPECT_EQ(server.count("ReqQuickMatch"), 0);

    pressAndSettle(HONOUR_TAB);
    EXPECT_FALSE(seesPicture("col_waitback3.png"));
    type(*find<EditBox>(), "her");
    pressAndSettle(SEARCH);
    screenshot<ColosseumScene>("-search");
    EXPECT_EQ(findAll<UserTableCell>().size(), 1U);
    EXPECT_THAT(row(0), ElementsAre("1", HERO, "0", "10", testing::_));

    press("vil_sta_bt_my00.png");
    confirm<CDialogMyInfo>(EXIT_BUTTON.normal);
    press(BACK_BUTTON.normal);
    waitFor<MainScene>();
    settle();
}

TEST_P(ColosseumScreens, AWinAndThenALossAgainstAnotherOpponent)
{
    wieldAChampionsSword();
    server.editCharacter(HERO, [](standin::Character& hero) {
        // One point below the leader's 365, so a win of any size that reaches the ranking can put
        // the hero first.
        hero.honour = 364;
        hero.hp = 1;
        hero.quests.push_back({WIN_AND_LOSE});
    });
    enterLobby();
    EXPECT_NE(row(0).at(1), HERO);

    const std::string first = meet();
    screenshot<CDialogMeetPlayer>();
    EXPECT_THAT(texts(findAll<WarriorPanel>().front()), IsSupersetOf({HERO, "+9"}));
    EXPECT_THAT(texts(findAll<WarriorPanel>().back()), Contains(first));
    touchToFight();
    EXPECT_FALSE(isOpen<CDialogMeetPlayer>());
    waitUntil([&] { return texts(find<FightLog>()).size() >= 3; }, "a few blows");
    wait(0.1);
    screenshot<CDialogFightWithPlayer>();
    screenshot<CDialogColFightResult>();
    const int points = server.lastReply<ResColosseumCombatResult>().point();
    EXPECT_THAT(texts(find<CDialogColFightResult>()), ElementsAre(concat(points, "포인트를 획득하였습니다."), first));
    EXPECT_TRUE(heard("win.mp3"));
    pressAndSettle("bt_conf.png");

    // The first four requests lead through the match and its result, the last three renew the
    // lobby. No quest is reported yet, since WIN_AND_LOSE also wants a defeat.
    EXPECT_THAT(server.requestNames(),
                ElementsAre("ReqQuickMatch", "ReqTicketUse", "ReqGetCharacterInfoNickname", "ReqColosseumCombatResult",
                            "ReqGetCharacterInfoNickname", "ReqGetCharacterColosseumRecord", "ReqColosseumUserList"));
    EXPECT_FALSE(isOpen<CDialog>());
    EXPECT_EQ(streak(), 1);
    EXPECT_THAT(record(), ElementsAre(concat(364 + points), "1", "0"));
    EXPECT_EQ(figure({126, 35}), "1");
    EXPECT_EQ(row(0).at(1), HERO);
    EXPECT_EQ(server.character(first).letters.size(), 1U);

    server.clearExchanges();
    EXPECT_EQ(tickets(), "0");
    press(FIGHT);
    expectNotice("STR_NOT_ENOUGH_COLO_TICKET", "-no-ticket");
    // Without a ticket the client does not even ask for an opponent.
    EXPECT_THAT(server.requestNames(), IsEmpty());

    waitForATicket();
    nextOpponentHas(9000, 600);
    const std::string second = meet();
    EXPECT_NE(second, first);
    Texts fought;
    // The request is kept in a variable of the loop, because fought_user() refers into it and a
    // temporary would be gone before the first pass.
    for (const auto request = server.lastRequest<ReqQuickMatch>(); const auto& met : request.fought_user())
        fought.push_back(wire::fromBase64(met.nickname()));
    // The hero's own name goes along with those he has met, so that he is matched with neither.
    EXPECT_THAT(fought, testing::UnorderedElementsAre(HERO, first));

    touchToFight();
    screenshot<CDialogColFightResult>("-lost");
    EXPECT_THAT(texts(find<CDialogColFightResult>()), ElementsAre(second));
    EXPECT_TRUE(heard("lose.mp3"));
    pressAndSettle("bt_conf.png");

    const auto report = server.lastRequest<ReqColosseumCombatResult>();
    EXPECT_EQ(wire::fromBase64(report.nickname_win()), second);
    EXPECT_EQ(report.level_win(), server.level(second));
    EXPECT_EQ(report.level_lose(), 10);
    // Now there is one win and one defeat, so the quest is reported between the record and the
    // ranking.
    EXPECT_THAT(server.requestNames(),
                ElementsAre("ReqQuickMatch", "ReqTicketUse", "ReqGetCharacterInfoNickname", "ReqColosseumCombatResult",
                            "ReqGetCharacterInfoNickname", "ReqGetCharacterColosseumRecord",
                            "ReqSendOnGoingQuestMission", "ReqColosseumUserList"));
    EXPECT_EQ(streak(), 0);
    // The defeat adds to the losses and takes no points away.
    EXPECT_THAT(record(), ElementsAre(concat(364 + points), "1", "1"));
    EXPECT_EQ(server.character(HERO).quests.at(0).stage, standin::QuestStage::Cleared);
}

IN_EACH_LANGUAGE(ColosseumScreens);

TEST_F(Colosseum, TheTenthChaosWinInARowReportsThreeQuestsInOrder)
{
    server.setLevel(HERO, 22);
    server.editCharacter(HERO, [](standin::Character& hero) {
        hero.wins = 11;
        hero.losses = 3;
        // Listed in an order that differs from the one expected below, which therefore cannot come
        // from the list, nor from the ids 9, 8 and 10.
        hero.quests = {{TEN_IN_A_ROW}, {WIN_AND_LOSE}, {TEN_WINS}};
    });
    enterLobby();
    // The streak is kept on the client, so it is set there; this win makes it 10.
    keyValues().setInt(STRAIGHT_WINS_KEY, 9);
    pressAndSettle(CHAOS_TAB);
    nextOpponentHas(1, 1);
    meet(MASSACRE);
    touchToFight();
    screenshot<CDialogColFightResult>("-chaos");
    EXPECT_TRUE(sees("혼돈의 수치 1포인트를 획득하였습니다."));
    pressAndSettle("bt_conf.png");

    std::vector<int> reported;
    for (const auto& exchange : server.exchanges()) {
        if (exchange.name == "ReqSendOnGoingQuestMission")
            reported.push_back(exchange.request->GetExtension(ReqSendOnGoingQuestMission::cmd).quest_id());
    }
    EXPECT_THAT(reported, ElementsAre(TEN_WINS, WIN_AND_LOSE, TEN_IN_A_ROW));
    EXPECT_EQ(server.lastRequest<ReqQuickMatch>().is_chaos(), 1);
    EXPECT_EQ(server.requestNames().back(), "ReqColosseumUserList");
    // After a chaos fight the lobby comes back with the chaos ranking.
    EXPECT_EQ(server.lastRequest<ReqColosseumUserList>().sort(), 1);
    EXPECT_EQ(warrior().getChaos(), 1);
}

TEST_F(Colosseum, NoOpponentKeepsTheTicketAndOneThatIsNotReadyIsTakenBack)
{
    enterLobby();
    server.alterReply<ResQuickMatch>([](ResQuickMatch& reply) { reply.set_result_msg(SEARCH_FAIL); });
    press(FIGHT);
    expectNotice("STR_COLO_NOT_MATCHING", "-no-opponent");
    EXPECT_EQ(tickets(), "1");

    // Used 600 seconds before the start, the ticket needs 300 more. The client still counts it as
    // ready until the match shows otherwise, so the countdown then begins at about 05:00.
    server.editCharacter(HERO, [](auto& hero) { hero.ticketUsedAt = support::TestServer::START_TIME - 600; });
    press(FIGHT);
    expectNotice("STR_NOT_ENOUGH_COLO_TICKET", "-no-ticket");
    wait(0.2);
    EXPECT_EQ(tickets(), "0");
    EXPECT_THAT(figure({266, 57}), testing::AnyOf("05:00", testing::StartsWith("04:")));
    EXPECT_EQ(server.count("ReqTicketUse"), 0);
}

TEST_F(Colosseum, EveryRefusalLeavesThePlayerInTheLobbyWithoutTheIndicator)
{
    server.editCharacter(HERO, [](standin::Character& hero) {
        // With ten wins behind him, each further win reports the quest, which gives the second
        // loop a report to refuse.
        hero.wins = 10;
        hero.quests.push_back({TEN_WINS});
    });
    enterLobby();
    const Texts leader = row(0);
    const auto expectStopAt = [&](const std::string& request) {
        // The refused request has to be the last one: nothing may be sent after it, and no
        // indicator or dialog may stay on screen.
        EXPECT_EQ(server.requestNames().back(), request);
        EXPECT_FALSE(platformManager().isLoading() || isOpen<CDialog>()) << request;
        EXPECT_EQ(row(0), leader);
    };

    // The three entries for FIGHT are refused one step later each time, so a match is broken off
    // at each request on its way.
    const std::pair<const char*, const char*> beforeTheFight[] = {{SEARCH, "ReqColosseumSearch"},
                                                                  {HONOUR_TAB, "ReqColosseumUserList"},
                                                                  {FIGHT, "ReqQuickMatch"},
                                                                  {FIGHT, "ReqTicketUse"},
                                                                  {FIGHT, "ReqGetCharacterInfoNickname"}};
    for (const auto& [button, request] : beforeTheFight) {
        server.refuse(request);
        pressAndSettle(button);
        expectStopAt(request);
        // A match refused after ReqTicketUse has cost its ticket, and the next one needs a new
        // one.
        waitForATicket();
    }
    for (const char* request : {"ReqGetCharacterInfoNickname", "ReqSendOnGoingQuestMission"}) {
        nextOpponentHas(1, 1);
        meet();
        // Refused only after meet(), because the match asks for ReqGetCharacterInfoNickname too
        // and would otherwise take the refusal meant for the time after the fight.
        server.refuse(request);
        fightItOut();
        expectStopAt(request);
        waitForATicket();
    }

    nextOpponentHas(1, 1);
    meet();
    // Unlike the refusals above, these two do not stop the lobby from being renewed: it goes on to
    // the ranking.
    server.refuse("ReqColosseumCombatResult");
    server.refuse("ReqGetCharacterColosseumRecord");
    touchToFight();
    waitUntilClosed<CDialogFightWithPlayer>();
    settle();
    expectStopAt("ReqColosseumUserList");
    // The two wins of the loop count, and the one whose result was refused does not.
    EXPECT_EQ(streak(), 2);
}

TEST_F(Colosseum, TheIndicatorCoversTheLastStepOfAMatchAndGoingBackAfterItDropsTheReply)
{
    enterLobby();
    // The last request of a match, sent when the ticket is already used.
    server.hold("ReqGetCharacterInfoNickname");
    pressAndSettle(FIGHT);
    ASSERT_TRUE(server.isHolding());
    EXPECT_TRUE(LoadingIndicator::isShowing());

    wait(2.1);
    press(BACK_BUTTON.normal);
    waitFor<MainScene>();
    // The reply arrives when another scene is running, and must not open the versus screen there.
    server.release();
    settle();
    EXPECT_FALSE(isOpen<CDialog>());
}

TEST_F(Colosseum, GoingBackBeforeTheRankingHasComeIsClean)
{
    // Held before the lobby is entered, since entering it asks for the ranking.
    server.hold("ReqColosseumUserList");
    enterLobby();
    wait(2.1);
    EXPECT_THAT(findAll<UserTableCell>(), IsEmpty());
    press(BACK_BUTTON.normal);
    waitFor<MainScene>();
    // The scene that asked is gone when the ranking comes; the reply has to pass without harm.
    server.release();
    settle();
}

TEST_F(Colosseum, LongSeasonsKeepAllDigitsAndLongSwordNamesWholeCharacters)
{
    enterLobby();
    // 90 seconds become 89 after the skipped one and show as one minute. The second case shows
    // that days and hours of zero have a single digit, while minutes keep two.
    const std::pair<int, Texts> countdowns[] = {{(123 * 24 + 4) * 3600 + 90, {"123", "04", "01"}},
                                                {7 * 60 + 12, {"0", "0", "07"}}};
    for (const auto& [seconds, shown] : countdowns) {
        user().setColosseumRemainTime(seconds);
        skipTime(1);
        wait(0.2);
        EXPECT_EQ(season(), shown);
    }

    std::string name;
    for (int i = 0; i < 50; ++i)
        name += "검";
    server.alterReply<ResColosseumUserList>(
        [&](ResColosseumUserList& reply) { reply.mutable_user_info(0)->set_sword_item_name(wire::toBase64(name)); });
    pressAndSettle(HONOUR_TAB);
    // Each of the 50 characters takes 3 bytes. The name is cut to 41 of them, 123 bytes, so the
    // cut falls between characters and never inside one.
    EXPECT_EQ(row(0).at(4), "+2 " + name.substr(0, 41 * 3));
}

/// Fights against a stored character, in which every roll is known.
class Duel : public Colosseum
{
protected:
    static constexpr const char* FOE = "Foe";

    Duel()
    {
        server.addAccount("foe@example.com");
        server.addCharacter("foe@example.com", FOE);
        server.setLevel(HERO, 79); // No rival has this level.
        server.setLevel(FOE, 79);
        // Makes the server's choice of an opponent the same in each run.
        server.fixRoll(standin::Roll::Opponent, 0);
    }

    /// Once the given rolls are used up, all miss. A swing rolls for critical and for its look; its landing rolls for
    /// the sword's effects.
    void begin(std::deque<int> percentRolls)
    {
        enterLobby();
        ASSERT_EQ(meet(), FOE);
        // Set once the opponent is known and before the fight begins. Only rolls with 100 sides
        // take from the list; any other gives 0, so nothing else varies.
        scriptRolls([rolls = std::move(percentRolls)](int sides) mutable {
            if (sides != 100)
                return 0;
            const int roll = rolls.empty() ? MISS : rolls.front();
            if (!rolls.empty())
                rolls.pop_front();
            return roll;
        });
        touchToFight();
    }

    // Call it before begin(), as the match hands over the opponent with the sword he wears then.
    void giveFoe(const standin::Item& sword) { server.wear(FOE, server.giveSword(FOE, sword)); }
    Texts log() { return texts(find<FightLog>()); }

    long blowsOf(const std::string& name)
    {
        return std::ranges::count_if(log(), [&](const std::string& line) { return line.starts_with(name); });
    }
};

TEST_F(Duel, TheOpponentsRangeCountsHisOwnSetAndBareHandsShowNone)
{
    giveFoe({.id = ITEM_BEAST_KING_SWORD});
    server.wear(FOE, server.give(FOE, ITEM_BEAST_KING_COSTUME));
    begin({});

    const auto foe = server.lastReply<ResQuickMatch>();
    // The 5 is the bonus for wearing both the sword and the costume of the set, added to both ends
    // of the range. The hero has no sword, so his name stands without a range.
    const int bonus = foe.default_power() + 5;
    EXPECT_THAT(
        texts(find<CDialogFightWithPlayer>()),
        testing::UnorderedElementsAre(HERO, FOE, concat(foe.power_min() + bonus, " ~ ", foe.power_max() + bonus)));
}

TEST_F(Duel, AStunHoldsTheOtherSideAndItsEndSetsHimGoingAgain)
{
    giveFoe({.id = ITEM_FIRST_SWORD, .jewels = {ITEM_STUN_GEM_1}});
    // Two rolls for each side's swing come first. The bare-handed hero has no effects to roll for,
    // so the fifth roll is the opponent's stun.
    begin({MISS, MISS, MISS, MISS, HIT});
    waitUntil([&] { return log().size() == 2; }, "the first two blows");
    EXPECT_EQ(log().back(), fightText("STR_STUN"));

    wait(1.9); // The stun of 1.5 seconds, and most of a swing.
    EXPECT_EQ(blowsOf(HERO), 1);
    // Brings the time since the stun to 2.1 seconds: 1.5 of standing still and a swing that lands
    // within the next 0.6.
    wait(0.2);
    EXPECT_EQ(blowsOf(HERO), 2);
}

TEST_F(Duel, BothPoisonsTickSideBySideUntilOneWarriorFalls)
{
    wield({.id = ITEM_FIRST_SWORD, .jewels = {ITEM_POISON_GEM_2}});
    giveFoe({.id = ITEM_FIRST_SWORD, .jewels = {ITEM_POISON_GEM_1}});
    // Four rolls for the two swings, then two for each landing, the first of which sets off the
    // poison. Later rolls miss, so no new poison is added.
    begin({MISS, MISS, MISS, MISS, HIT, MISS, HIT, MISS});
    // Puts the place before each number, which tells the two sides apart.
    const auto numbers = [&] {
        Texts shown;
        for (const CText* number : findAll<CText>(find<CDialogFightWithPlayer>()))
            shown.push_back(concat(number->position().x, ": ", number->getText()));
        return shown;
    };

    waitUntil([&] { return log().size() == 2; }, "the first two blows");
    EXPECT_THAT(numbers(), ElementsAre("461: +10", "361: +5"));
    wait(1.6);
    // A superset, because other numbers may be on screen when the poisons tick again.
    EXPECT_THAT(numbers(), IsSupersetOf({"461: +10", "361: +5"}));

    waitFor<CDialogColFightResult>(120);
    // Once the result shows, both poisons must be still: 3 more seconds bring no sound and no
    // second report.
    const std::size_t sounds = playedSounds().size();
    wait(3);
    EXPECT_EQ(playedSounds().size(), sounds);
    EXPECT_EQ(server.count("ReqColosseumCombatResult"), 1);
}

} // namespace
