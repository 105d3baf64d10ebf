/*
 * Runs fights against monsters and checks the blows, the dialogs at the end, the requests sent and
 * the state left on the server. A test arms the hero before entering the field, scripts the dice
 * where the outcome matters and then starts a fight with a monster of chosen hit points and
 * damage. How a fight was left is read from two records kept by the fixture: switches for changes
 * of scene and exits for returns to the scene that started it. One set of tests repeats in each
 * language and takes screenshots; the others check timing and failures once.
 */
#include "Tests/Support/FightJourney.h"

#include "Combat/Effects.h"
#include "Data/EffectManager.h"
#include "Dialog/Common/DialogOneButton.h"
#include "Dialog/Common/DialogYesNo.h"
#include "Dialog/Fight/DialogFightResult.h"
#include "Dialog/Fight/DialogFightTrophyResult.h"
#include "Dialog/Fight/DialogFightWithMonster.h"
#include "Dialog/Fight/DialogInfiFightResult.h"
#include "Dialog/Fight/FightScreen.h"
#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Network/proto/DataCommand.pb.h"
#include "Network/proto/MonsterCommand.pb.h"
#include "Scene/Tutorial.h"
#include "Widget/FightEffects.h"
#include "Widget/FightLog.h"
#include "Widget/ItemSlot.h"

using standin::OptionKind;
using standin::Roll;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int HUNT_BEARS = 1;
constexpr int GATHER_HIDES = 4;
constexpr int CLIMB_THREE_STEPS = 6;
constexpr ITEM_ID COMMON_LOOT = 33;
// Far more damage than the hero can survive, for tests that need a quick defeat.
constexpr int DEADLY = 9999;

class MonsterFight : public support::FightJourney
{
protected:
    using FightJourney::FightJourney;

    // Changes only the server's hero. Call it before enterField, so that the client starts out
    // with the sword.
    void wield(const standin::Item& sword) { server.wear(HERO, server.giveSword(HERO, sword)); }

    void runAway()
    {
        // The button is not there until the fight screen is up, so pressing it at once after
        // starting a fight would fail.
        waitUntil([&] { return seesPicture("batt_esc00.png"); }, "the run-away button");
        press("batt_esc00.png");
        press("bt_conf.png");
    }

    int reportedHp() const { return server.lastRequest<tarnwick::ReqChangeHp>().hp(); }
    std::vector<std::string> log() const { return texts(find<FightLog>()); }
};

class MonsterFightScreens : public MonsterFight, public testing::WithParamInterface<support::Language>
{
protected:
    // The language is already known in the constructor, since GoogleTest sets the parameter before
    // it creates the fixture. Keeping the parameter out of the base class lets the plain TEST_F
    // cases share the same helpers.
    MonsterFightScreens() : MonsterFight(GetParam()) {}
};

TEST_P(MonsterFightScreens, FiveKillsEndInTheTrophiesAndTheServerHoldsTheLoot)
{
    takeQuest(HUNT_BEARS);
    takeQuest(GATHER_HIDES);
    wield({.id = 1, .option = {OptionKind::Drops, 1}});
    // The rolls for drops, gold and common loot are fixed, so the five kills bring the same loot
    // in every run.
    server.scriptRolls(Roll::Drop, {0, 0, 0, 0, 99});
    server.fixRoll(Roll::Gold, 0);
    server.scriptRolls(Roll::CommonLoot, {0, 99, 0, 99});
    const standin::Character before = server.character(HERO);
    enterField();

    std::map<ITEM_ID, int> expected;
    for (int kill = 1; kill <= 5; ++kill) {
        fight(bear(8, 1));
        waitFor<CDialogFightResult>();
        if (kill == 1)
            screenshot<CDialogFightResult>();
        const auto drops = server.lastReply<tarnwick::ResGetMonsterDropItemList>();
        // Starts an item at the number already in the bag when it first drops, then adds one per
        // drop; try_emplace leaves an existing entry alone. With 2 in the bag, two drops give 4.
        // This works only because the loot reaches the bag after the trophies are taken, not at
        // the kill.
        for (const auto& drop : drops.items())
            ++expected.try_emplace(drop.item_id(), server.countInBag(HERO, drop.item_id())).first->second;
        confirm<CDialogFightResult>();
    }
    // Five kills but four exits: the fifth sheet leads on to the trophies instead of back to the
    // field.
    EXPECT_EQ(exits.size(), 4U);
    EXPECT_TRUE(server.lastRequest<tarnwick::ReqGetMonsterDropItemList>().lucky());
    EXPECT_EQ(warrior().getLevel(), 2);
    EXPECT_EQ(timesPlayed("levelup.mp3"), 1);
    EXPECT_EQ(server.character(HERO).quests[0].stage, standin::QuestStage::Cleared);

    screenshot<CDialogFightTrophyResult>();
    drag({400, 150}, {400, 400});
    screenshot<CDialogFightTrophyResult>("-scrolled");
    confirm<CDialogFightTrophyResult>("bt_obta.png");

    EXPECT_THAT(switches, ElementsAre(SCENE_VILLAGE));
    EXPECT_THAT(warrior().getHunting_monster(), IsEmpty());
    // Each kill is worth 50 gold, so 250 must have arrived, once on the server and once in the
    // client's own copy.
    EXPECT_EQ(server.character(HERO).gold, before.gold + 5 * 50);
    EXPECT_EQ(warrior().getMoney(), before.gold + 5 * 50);
    EXPECT_GE(server.character(HERO).quests[1].progress.at(0), 2);
    for (const auto& [item, count] : expected)
        EXPECT_EQ(server.countInBag(HERO, item), count) << item;
}

TEST_P(MonsterFightScreens, ShowsTheSwordAndEveryKindOfBlowAndAsksBeforeRunningAway)
{
    server.setLevel(HERO, 20);
    server.wear(HERO, server.give(HERO, 90));
    wield({.id = ITEM_BEAST_KING_SWORD,
           .plus = 7,
           .option = {OptionKind::Critical, 5},
           .jewels = {ITEM_COLD_GEM_1, ITEM_FIRE_GEM_1, ITEM_POISON_GEM_1, ITEM_STUN_GEM_1, ITEM_HOLY_GEM_1}});
    enterField();
    // The fixed seed gives the same fight in every run. Rolls on 100 sides are kept within 0 to
    // 59, and other dice keep their full range. The lambda is mutable because it advances its own
    // generator.
    scriptRolls([dice = std::mt19937(1)](int sides) mutable { return dice() % (sides == 100 ? 60 : sides); });
    // Starts from the bear and turns it into another monster. Its 30,000 hit points keep it
    // standing until each kind of blow has been seen.
    CMonster succubus = bear(30000, 2);
    succubus.setMonster_id(49);
    succubus.setAttribute(combat::ELEMENT_COLD);
    succubus.setType2_probablity(20);
    fight(succubus, FightKind::Dungeon2);

    for (const char* key : {"STR_FIRE_DAMAGE", "STR_COLD_DAMAGE", "STR_POSION_DAMAGE", "STR_STUN"})
        waitUntil([&, text = fightText(key)] { return sees(text); }, key, 120);
    waitUntil([&] { return seesPicture("batt_num_critical.png"); }, "a critical blow");
    wait(0.2);
    screenshot<CDialogFightWithMonster>();

    press("batt_esc00.png");
    screenshot<CDialogYesNo>("-run-away");
    // While the question is open the fight must stand still, so five seconds add nothing to the
    // log. After cancel it has to move on within two.
    const auto frozen = log();
    wait(5);
    EXPECT_EQ(log(), frozen);
    press("bt_canc.png");
    wait(2);
    EXPECT_NE(log(), frozen);
    // Asking and cancelling decide nothing, so the server must not have heard of this fight yet.
    EXPECT_THAT(server.requestNames(), IsEmpty());
}

TEST_P(MonsterFightScreens, TheFallenReviveByFeatherThenByGemsAndThenGoHome)
{
    server.give(HERO, ITEM_REVIVE);
    // One feather and 9 gems pay for exactly two revivals. The feather goes first, then 5 gems,
    // and the 4 that are left do not cover a third.
    server.setGems(EMAIL, 9);
    enterField();
    // Half the hit points plus one means two blows bring the hero down. With 100 in total each
    // takes 51: the first leaves 49, the second ends it.
    fight(bear(1000, warrior().getTotal_hp() / 2 + 1));

    screenshot<CDialogFightResult>("-feather");
    EXPECT_EQ(reportedHp(), 0);
    confirm<CDialogFightResult>();
    EXPECT_EQ(server.countInBag(HERO, ITEM_REVIVE), 0);
    EXPECT_EQ(server.character(HERO).hp, warrior().getTotal_hp());

    screenshot<CDialogFightResult>("-gems");
    confirm<CDialogFightResult>();
    EXPECT_EQ(server.account(EMAIL).gems, 4);
    EXPECT_EQ(user().getCash(), 4);

    screenshot<CDialogFightResult>("-village");
    press("bt_conf.png");
    EXPECT_FALSE(isOpen<CDialogFightWithMonster>()) << "the fight is closed, not just the sheet above it";
    settle();
    // After the third defeat nothing restores the hit points, so the server keeps 0. The way out
    // is a change of scene, not an exit back to the field.
    EXPECT_EQ(server.character(HERO).hp, 0);
    EXPECT_THAT(switches, ElementsAre(SCENE_VILLAGE));
    EXPECT_THAT(exits, IsEmpty());
}

TEST_P(MonsterFightScreens, InfiniteStepsCarryTheHitPointsOnAlsoAfterAQuestReport)
{
    takeQuest(CLIMB_THREE_STEPS);
    enterField();
    // Followed by hand across the steps: each bear lands one blow of 3, so a start at 100 must
    // read 97, 94 and 91. Anything that refills the hero between steps breaks this.
    int hp = warrior().getCurrent_hp();
    for (int step = 1; step <= 3; ++step) {
        fightStep(step, bear(2 * warrior().getDefault_power(), 3));
        screenshot<CDialogInfiFightResult>();
        confirm<CDialogInfiFightResult>();
        EXPECT_EQ(warrior().getCurrent_hp(), hp -= 3);
    }
    // The character was fetched twice and the quest reported once along the way. Fetched data must
    // not overwrite the hit points the hero carries from step to step.
    EXPECT_EQ(server.count("ReqGetCharacterInfoNickname"), 2);
    EXPECT_EQ(server.count("ReqSendOnGoingQuestMission"), 1);

    fightStep(4, bear(1000, DEADLY));
    screenshot<CDialogInfiFightResult>("-lost");
    confirm<CDialogInfiFightResult>();
    EXPECT_THAT(exits, ElementsAre(FightExit::StepWon, FightExit::StepWon, FightExit::StepWon, FightExit::StepLost));
    // The sum is zero only if neither request was sent. Inside the infinite dungeon a step reports
    // neither experience nor the end of the run.
    EXPECT_EQ(server.count("ReqExpIncrease") + server.count("ReqInfiDungeonExploreDone"), 0);
}

IN_EACH_LANGUAGE(MonsterFightScreens);

TEST_F(MonsterFight, AStunHoldsTheMonsterAndItsReleaseStartsNoSecondLoop)
{
    wield({.id = 1, .jewels = {ITEM_STUN_GEM_1}});
    enterField();
    // Loaded ahead of the fight because the length of the attack animation is read below, before
    // the fight would bring its sheets in.
    loadFightSheets();
    monster info;
    ASSERT_TRUE(monsterFactory().getMonster(1, info));
    const double attack = effectManager().getMonsterAnimateByID(info.actions.att1)->duration();
    // The hero strikes after 0.2 seconds, the attack takes 0.5 and the stun holds for 1.5, so the
    // monster is free again at 2.2.
    const double release = 0.2 + 0.5 + 1.5;

    // The wait after its first attack runs out just after the release.
    const double delay = release + 0.2 - (0.2 + attack);
    // With an attack of 0.6 seconds, for example, the delay is 1.6. The first blow lands at 0.8
    // and the old wait would run out at 2.4, shortly after the release at 2.2.
    CMonster foe = bear(1000, 1);
    foe.setType1_delay(static_cast<int>(delay * 1000));
    // The first three percent rolls fail and the fourth succeeds, which lets the stun take hold.
    percentRolls = {MISS, MISS, MISS, 0};
    fight(foe);

    std::vector<double> landings;
    // Runs half a delay past the fourth expected blow, so that a surplus one would still be
    // caught. A frame adds at most one landing, stamped with the time at its end.
    for (int frames = 1; frames * FRAME < release + 3 * attack + 2.5 * delay; ++frames) {
        frame();
        if (timesPlayed("m_attack01.mp3") > std::ssize(landings))
            landings.push_back(frames * FRAME);
    }
    const auto near = [](double seconds) { return DoubleNear(seconds, 0.12); };
    // The release starts the next attack at once. Using the same 0.6 and 1.6, blows land at 0.8,
    // 2.8, 5.0 and 7.2. If the old wait were still running, it would add another near 3.0 and the
    // list would no longer match.
    EXPECT_THAT(landings, ElementsAre(near(0.2 + attack), near(release + attack), near(release + 2 * attack + delay),
                                      near(release + 3 * attack + 2 * delay)));
}

TEST_F(MonsterFight, PoisonEndsNoFightAndAWinWithBothDownReportsNoHitPoints)
{
    wield({.id = 1, .option = {OptionKind::Poison, 500}});
    enterField();
    // The bear takes 3 with each blow, so the hero survives the first with 1 and falls to the
    // second, about four seconds later.
    warrior().setCurrent_hp(4);
    user_sword_info slowSword = warrior().getUser_detail_sword().back();
    // After one strike the hero waits a minute, so within this test the rest of the damage has to
    // come from the poison.
    slowSword.delay = 60'000;
    warrior().addUser_detail_sword(slowSword);
    CMonster foe = bear(800, 3);
    foe.setType1_delay(4000);
    percentRolls = {MISS, MISS, MISS, 0};
    fight(foe);

    wait(4);
    EXPECT_EQ(timesPlayed("poison.mp3"), 3);
    // Three doses have been played and still nothing is reported: poison alone does not settle the
    // fight.
    EXPECT_THAT(server.requestNames(), IsEmpty());
    waitUntil([&] { return server.count("ReqChangeHp") > 0; }, "the outcome");
    // The two blows would take the hero below zero, but 0 is what gets reported. With both sides
    // down the fight still counts as won.
    EXPECT_EQ(reportedHp(), 0);
    waitFor<CDialogFightResult>();
    EXPECT_TRUE(seesPicture("batt_win01.png"));
    wait(2);
    // One dose came between the first check and the outcome. The two seconds of waiting show that
    // none follows once the fight is over.
    EXPECT_EQ(timesPlayed("poison.mp3"), 4);
}

TEST_F(MonsterFight, ASwordWithoutDetailsIsNoSword)
{
    wield({.id = 1});
    enterField();
    // Cleared only after entering the field, so the hero still wears a sword whose details are
    // missing. The fight must then use the bare default power, shown as a range with equal ends.
    warrior().clearUser_detail_sword();
    CMonster foe = bear(1000, 1);
    foe.setAttribute(0);
    fight(foe, FightKind{9});
    // Time for three attacks of 0.5 seconds with two pauses of 0.64 between them, plus 0.2 at the
    // start and 0.2 to spare, 3.18 in all.
    wait(0.2 + 3 * 0.5 + 2 * 0.64 + 0.2);

    const std::string power = std::to_string(warrior().getDefault_power());
    EXPECT_TRUE(sees(power + " ~ " + power));
    EXPECT_EQ(timesPlayed("c_attack01.mp3"), 3);
    EXPECT_TRUE(seesPicture("images/bg/battle_colosseum/batt_bg_stage01_01.jpg"));
    EXPECT_FALSE(seesPicture("batt_ele06.png"));
}

TEST_F(MonsterFight, RunningAwayIsReportedOnceAndForfeitsTheLoot)
{
    enterField();
    // Stands for an earlier win whose 30 gold and one item have not been collected. Running away
    // still reports the kill, but with no money and no items.
    CMonster beaten = bear(1, 1);
    beaten.setGold(30);
    beaten.setItem_list({COMMON_LOOT});
    warrior().addHunting_monster(beaten);
    fight(bear(1000, 1));
    // Keeps the answer back so that the time between leaving and the change of scene can be
    // examined. In it a second press must not ask again and no blow may fall.
    server.hold("ReqChangeHp");
    runAway();

    const auto lines = log();
    press("batt_esc00.png");
    EXPECT_FALSE(isOpen<CDialogYesNo>());
    wait(2);
    EXPECT_EQ(log(), lines);
    server.release();
    settle();

    EXPECT_THAT(server.requestNames(), ElementsAre("ReqChangeHp", "ReqDungeonExploreDone"));
    const auto report = server.lastRequest<tarnwick::ReqDungeonExploreDone>();
    EXPECT_EQ(std::tuple(report.dungeon_id(), report.depeat_monster(), report.money(), report.items_size()),
              std::tuple(1, 1, 0, 0));
    EXPECT_THAT(switches, ElementsAre(SCENE_VILLAGE));
}

TEST_F(MonsterFight, RunningFromTheInfiniteDungeonLeavesTheSwitchToItsScene)
{
    enterField();
    fightStep(7, bear(1000, 1));
    runAway();
    settle();
    // The report names the step being fought when the hero left. Unlike the ordinary dungeon, no
    // change to the village is requested here; the scene learns of it through the exit.
    EXPECT_EQ(server.lastRequest<tarnwick::ReqInfiDungeonExploreDone>().step(), 7);
    EXPECT_THAT(exits, ElementsAre(FightExit::Left));
    EXPECT_THAT(switches, IsEmpty());
}

TEST_F(MonsterFight, AReviveThatIsNotPaidForEndsInTheVillage)
{
    server.give(HERO, ITEM_REVIVE);
    enterField();
    for (const char* payment : {"ReqItemUse", "ReqCashDecrease"}) {
        server.refuse(payment);
        // Cleared in each round, because the wait below would otherwise be satisfied by the change
        // left over from the round before.
        switches.clear();
        fight(bear(1000, DEADLY));
        confirm<CDialogFightResult>();
        waitUntil([&] { return !switches.empty(); }, "the village");
        settle();
        EXPECT_GT(server.count(payment), 0);
        EXPECT_EQ(server.character(HERO).hp, 0);
        // The refused feather is still in the client's bag. Taking it away makes the next round
        // pay with gems, which brings the second refusal into play.
        warrior().clearUser_supplies();
    }

    fight(bear(1000, DEADLY));
    waitFor<CDialogFightResult>();
    // The gems drop below the price while the sheet offering a revival is already open, so the
    // button has to check again and show a message.
    user().setCash(4);
    press("bt_conf.png");
    confirm<CDialogOneButton>();
    // One change comes from the second round and one from here, since the list was last cleared at
    // the start of that round.
    EXPECT_EQ(switches.size(), 2U);
    EXPECT_EQ(server.count("ReqGetCharacterInfoNickname"), 0);
}

TEST_F(MonsterFight, AWinOutlivesTheRefusalOfEveryReport)
{
    takeQuest(HUNT_BEARS);
    enterField();
    for (const char* request : {"ReqChangeHp", "ReqExpIncrease", "ReqGetMonsterDropItemList",
                                "ReqSendOnGoingQuestMission", "ReqGetCharacterInfoNickname", "ReqDungeonExploreDone"})
        server.refuse(request);
    fight(bear(1, 1));
    // The first win is confirmed in order to go on, so the refused report of leaving is not needed
    // yet. It meets the second win, which ends with the exit button, and the gold must then stay
    // as it was.
    confirm<CDialogFightResult>();
    waitUntilClosed<CDialogFightWithMonster>();
    EXPECT_THAT(warrior().getHunting_monster(), IsEmpty());

    const int gold = warrior().getMoney();
    fight(bear(1, 1));
    confirm<CDialogFightResult>("bt_exit.png");
    confirm<CDialogFightTrophyResult>("bt_obta.png");
    waitUntil([&] { return !switches.empty(); }, "the village");
    EXPECT_EQ(warrior().getMoney(), gold);
    EXPECT_THAT(server.character(HERO).quests[0].progress, testing::Each(0)) << "leaving does not report the kill";
}

TEST_F(MonsterFight, InTheTutorialTheOnlyWayIsToWinAndLeave)
{
    enterField();
    tutorial().setTutorialModeOn();
    fight(bear(4 * warrior().getDefault_power(), 1));
    waitFor<CDialogFightResult>();
    EXPECT_FALSE(seesPicture("batt_esc00.png"));
    // A win normally offers to go on as well. In the tutorial only the exit is left, and it leads
    // to the tutorial's scene instead of the village.
    EXPECT_FALSE(seesPicture("bt_conf.png"));
    screenshot<CDialogFightResult>("-tutorial");
    press("bt_exit.png");
    screenshot<CDialogFightTrophyResult>("-tutorial");
    confirm<CDialogFightTrophyResult>("bt_obta.png");
    EXPECT_THAT(switches, ElementsAre(SCENE_TUTORIAL));
}

TEST_F(MonsterFight, TrophiesKeepEveryDropAndAreTakenOnce)
{
    constexpr ITEM_ID UNKNOWN_ITEM = 9999;
    enterField();
    const struct
    {
        // The three monsters cover a doubled drop, a kill without gold and an item the client does
        // not know.
        int id;
        int gold;
        std::vector<int> drops;
    } hunted[] = {{0, 30, {31, 31}}, {1, 0, {32, 34}}, {4, 15, {UNKNOWN_ITEM, 36}}};
    for (const auto& [id, gold, drops] : hunted) {
        CMonster beaten;
        beaten.setMonster_id(id);
        beaten.setGold(gold);
        beaten.setItem_list(drops);
        warrior().addHunting_monster(beaten);
    }
    int answers = 0;
    dialogs().ShowDialogFightTrophyResult([&] { ++answers; });
    // Two slots for gold, as the monster with 0 gold gets none, and six for drops. The doubled
    // item takes two slots, and the unknown one is not left out.
    EXPECT_EQ(std::ranges::count(pictures(), ITEM_SLOT_PICTURE), 2 + 6);
    EXPECT_EQ(std::ranges::count(pictures(), GOLD_THUMBNAIL), 2);

    press("bt_obta.png");
    waitUntil([&] { return answers > 0; }, "the answer");
    const auto report = server.lastRequest<tarnwick::ReqDungeonExploreDone>();
    // Three monsters, 30 + 0 + 15 = 45 gold and all six items, the unknown one included.
    EXPECT_EQ(std::tuple(report.depeat_monster(), report.money(), report.items_size()), std::tuple(3, 45, 6));
    server.clearExchanges();
    // The button can still be pressed after the answer, but must not claim the loot again.
    press("bt_obta.png");
    settle();
    EXPECT_THAT(server.requestNames(), IsEmpty());
}

TEST_F(MonsterFight, AnInfiniteRunReportsItsOneRewardOnce)
{
    const user_items stones{.item_id = ITEM_ENCHANT_STONE_1, .count = 2};
    const user_items gold{.item_id = ITEM_GOLD, .count = 5000};
    // The last two columns are the expected gains. Offered both rewards, a retreat brings the 2
    // stones and a cleared run the 5000 gold, never both. A retreat with a single reward on offer
    // brings nothing, nor does a cleared run without any.
    const struct
    {
        InfiResult kind;
        std::vector<user_items> rewards;
        int stones;
        int gold;
    } runs[] = {
        {InfiResult::Retreated, {stones, gold}, 2, 0},
        {InfiResult::Cleared, {stones, gold}, 0, 5000},
        {InfiResult::Retreated, {stones}, 0, 0},
        {InfiResult::Cleared, {}, 0, 0},
    };
    enterField();
    for (const auto& run : runs) {
        // The row's index names the failing case. It can be computed because run refers to the
        // element in the array, not to a copy.
        SCOPED_TRACE(&run - runs);
        const int stonesBefore = server.countInBag(HERO, stones.item_id);
        const int goldBefore = warrior().getMoney();
        // Holding the answer makes the second press fall while the first request is still open. If
        // both counted, the first row would bring 4 stones instead of 2.
        server.hold("ReqInfiDungeonExploreDone");
        dialogs().ShowDialogInfiFightResult(3, run.rewards, {}, run.kind);
        press("bt_conf.png");
        press("bt_conf.png");
        ASSERT_TRUE(server.waitUntilHolding());
        server.release();
        settle();
        EXPECT_FALSE(isOpen<CDialogInfiFightResult>());
        EXPECT_EQ(server.countInBag(HERO, stones.item_id), stonesBefore + run.stones);
        EXPECT_EQ(server.character(HERO).gold, goldBefore + run.gold);
        EXPECT_EQ(warrior().getMoney(), goldBefore + run.gold);
    }
}

TEST(DamageNumber, HasOneCommaAtMostAndAPlusForAnElement)
{
    EXPECT_EQ(damageText(EFFECT_NORMAL, 999), "999");
    // A comma is set only before the last three digits, so a number in the millions does not get a
    // second one.
    EXPECT_EQ(damageText(EFFECT_CRITICAL, 1234567), "1234,567");
    EXPECT_EQ(damageText(EFFECT_FIRE_HIT, 1234), "+1,234");
}

} // namespace
