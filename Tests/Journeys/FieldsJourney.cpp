/*
 * Plays the walks through the fields: choosing a field, meeting monsters, finding experience and
 * boxes, fighting, and bringing the trophies home. Chance is scripted on both sides, the client's
 * percent rolls through scriptPercents and the server's loot through its own rolls, so that each
 * walk is known beforehand. Most tests prepare the hero on the server, set out, step through the
 * dialogs in order and compare the server's records with what the client shows. FieldScreens
 * repeats the main walks in each language, while the Fields tests cover limits, refusals and ways
 * of leaving.
 */
#include "Data/FieldTable.h"
#include "Data/ItemFactory.h"
#include "Data/Sheets.h"
#include "Dialog/Common/DialogOneButton.h"
#include "Dialog/Common/DialogTreasureBox.h"
#include "Dialog/Common/DialogYesNo.h"
#include "Dialog/Fight/DialogFightResult.h"
#include "Dialog/Fight/DialogFightTrophyResult.h"
#include "Dialog/Fight/DialogFightWithMonster.h"
#include "Dialog/Fight/DialogGetExp.h"
#include "Dialog/Fight/DialogInfiFightResult.h"
#include "Dialog/Fight/DialogInfiniteMonster.h"
#include "Dialog/Fight/DialogMeetMonster.h"
#include "Dialog/Player/DialogMyInfo.h"
#include "Dialog/Player/DialogSetting.h"
#include "Engine/KeyValueStore.h"
#include "Manager/SceneManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/proto/DataCommand.pb.h"
#include "Network/proto/MonsterCommand.pb.h"
#include "Scene/AdventureScene.h"
#include "Scene/BattleFieldScene.h"
#include "Scene/InfiniteScene.h"
#include "Scene/MainScene.h"
#include "Scene/Tutorial.h"
#include "Tests/Support/BagSteps.h"
#include "Tests/Support/Journey.h"

#include <deque>

using engine::keyValues;
using standin::Roll;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int GATHER_COMMON_LOOT = 4;
constexpr ITEM_ID COMMON_LOOT = 33;
// An id that the client is expected not to know, so meeting it counts as meeting no monster.
constexpr MONSTER_ID UNKNOWN_MONSTER = 999;

// The percent rolls on either side of each boundary.
constexpr int LAST_MONSTER = 69;
// On a walk, a roll up to 69 meets a monster, 70 to 94 finds experience, and 95 or more finds a
// box.
constexpr int FIRST_EXPERIENCE = 70;
constexpr int LAST_EXPERIENCE = 94;
constexpr int FIRST_BOX = 95;
// When slipping past a monster, 69 still succeeds and 70 is already caught.
constexpr int LAST_ESCAPE = 69;
constexpr int FIRST_CAPTURE = 70;

constexpr const char* SLIP_PAST = "adv_bt_05.jpg";
constexpr const char* TAKE_ALL = "bt_obta.png";

class Fields : public support::Journey
{
protected:
    // The hero exists from construction on, so a test can edit it on the server before the client
    // starts.
    explicit Fields(support::Language language = support::Language::Korean) : Journey(language) { addHero(); }

    void wearTheFirstSword() { server.wear(HERO, server.uidOf(HERO, 1)); }

    // The exchanges are cleared just before setting out, so later counts and last messages belong
    // to the run and not to the way there.
    void startIn(BTN_BATTLE_FIELD_INDEX field)
    {
        startPlaying();
        goToTheFields();
        server.clearExchanges();
        setOutFor(field);
    }

    /// The next rolls of the client; after them every walk ends at a monster.
    void scriptPercents(std::deque<int> rolls)
    {
        // The lambda owns its copy of the rolls and uses them up one by one. Only rolls of 100
        // sides take from the script; others get 0, so an unrelated random choice cannot shift the
        // order. Given {95, 70}, the walk finds a box, then experience, and after that each
        // percent roll is 69.
        scriptRolls([rolls](int sides) mutable {
            if (sides != 100 || rolls.empty())
                return sides == 100 ? LAST_MONSTER : 0;
            const int roll = rolls.front();
            rolls.pop_front();
            return roll;
        });
    }

    // Replaces the monster id in replies of the given type, once unless told otherwise. The change
    // has to be in place before the client asks.
    template <class Reply>
    void sendMonster(MONSTER_ID id, int times = 1)
    {
        server.alterReply<Reply>([id](auto& reply) { reply.set_monster_id(id); }, times);
    }

    // Expects the infinite dungeon's encounter to be coming up, and returns once the result of the
    // won fight is confirmed. The next encounter may not be open yet.
    void winStep()
    {
        fightTheMonster();
        confirm<CDialogInfiFightResult>();
    }

    void arriveHome()
    {
        waitFor<MainScene>();
        settle();
    }

    // Counting the highlighted buttons also catches a previous choice that stayed lit beside the
    // new one. The large picture has to belong to the same field.
    bool isChosen(BTN_BATTLE_FIELD_INDEX field) const
    {
        const auto marked = [&](const FieldRow& row) { return seesPicture(row.selectedButton); };
        return std::ranges::count_if(FIELD_TABLE, marked) == 1 && marked(fieldRow(field)) &&
               seesPicture(std::string("images/bg/adventure/") + fieldRow(field).picture);
    }
};

class FieldScreens : public Fields, public testing::WithParamInterface<support::Language>
{
protected:
    // Google Test sets the parameter before it builds the fixture, so GetParam can already be used
    // here.
    FieldScreens() : Fields(GetParam()) {}
};

TEST_P(FieldScreens, EachFieldIsShownAndTheHardOnesTurnABeginnerAway)
{
    startPlaying();
    goToTheFields();
    EXPECT_TRUE(isChosen(FIELD_DUNGEON_1));
    screenshot<BattleFieldScene>();
    for (const FieldRow& field : FIELD_TABLE) {
        chooseField(field.index);
        EXPECT_TRUE(isChosen(field.index)) << field.index;
        screenshot<BattleFieldScene>("-" + std::to_string(field.index));
    }

    setOutFor(FIELD_DUNGEON_3);
    screenshot<CDialogOneButton>("-dungeon-level");
    EXPECT_TRUE(sees(user().isKorean() ? "레벨 21 이상" : "Come back at level 21"));
    press("bt_conf.png");
    setOutFor(FIELD_COLOSSEUM);
    screenshot<CDialogOneButton>("-colosseum-level");
    press("bt_conf.png");
    // A refused start still stores the field as the current one, but not as the last one visited,
    // which stays 0.
    EXPECT_EQ(keyValues().getInt(CURRENT_DUNGEON_KEY), FIELD_COLOSSEUM);
    EXPECT_EQ(keyValues().getInt(LAST_FIELD_KEY), 0);

    press(VILLAGE_BUTTON.normal);
    arriveHome();
}

TEST_P(FieldScreens, ANewHeroKillsFiveGainsALevelAndBringsTheLootHome)
{
    wearTheFirstSword();
    standin::Character expected = server.character(HERO);
    std::map<ITEM_ID, int> expectedItems;
    startIn(FIELD_DUNGEON_1);

    for (int kill = 1; kill <= 5; ++kill) {
        scriptPercents({});
        waitFor<CDialogMeetMonster>();
        const auto isPortrait = [](const std::string& picture) { return picture.starts_with("btst_"); };
        // The portraits are those of the monsters already beaten, so the first encounter shows
        // none and the fifth shows four.
        EXPECT_EQ(std::ranges::count_if(pictures(), isPortrait), kill - 1);
        if (kill == 5)
            screenshot<CDialogMeetMonster>();
        fightTheMonster();

        const auto drops = server.lastReply<tarnwick::ResGetMonsterDropItemList>();
        expected.gold += drops.money();
        // try_emplace takes the bag's count only when an item drops for the first time; later
        // drops just add one. With two in the bag and two drops, four are expected. This relies on
        // the server's bag not changing before the run is reported.
        for (const auto& drop : drops.items())
            ++expectedItems.try_emplace(drop.item_id(), server.countInBag(HERO, drop.item_id())).first->second;
        confirm<CDialogFightResult>();
    }
    // The fifth kill ends the walk, so the trophies follow without another encounter.
    confirm<CDialogFightTrophyResult>(TAKE_ALL);
    arriveHome();

    const auto report = server.lastRequest<tarnwick::ReqDungeonExploreDone>();
    EXPECT_EQ(std::tuple(report.dungeon_id(), report.depeat_monster()), std::tuple(1, 5));
    EXPECT_THAT(report.enter_date(), testing::StartsWith("2030-01-1"));
    EXPECT_GE(warrior().getLevel(), 2);
    EXPECT_EQ(server.character(HERO).gold, expected.gold);
    EXPECT_EQ(warrior().getMoney(), expected.gold);
    // Without any drop the loop below would check nothing and still pass.
    EXPECT_THAT(expectedItems, testing::Not(IsEmpty()));
    for (const auto& [item, count] : expectedItems)
        EXPECT_EQ(server.countInBag(HERO, item), count) << item;
}

TEST_P(FieldScreens, ExperienceAndBoxesAreFoundAndAMonsterIsSlippedPastOrNot)
{
    // With the gathering quest running, loot from the box also has to be reported as quest
    // progress.
    server.editCharacter(HERO, [](standin::Character& hero) { hero.quests.push_back({GATHER_COMMON_LOOT}); });
    server.fixRoll(Roll::CommonLoot, 0);
    const standin::Character before = server.character(HERO);
    const int owned = server.countInBag(HERO, COMMON_LOOT);
    startIn(FIELD_DUNGEON_1);
    // The order is experience, box, a monster slipped past, and a monster that notices the hero.
    // Each encounter takes two rolls, one to meet and one to escape.
    scriptPercents({FIRST_EXPERIENCE, FIRST_BOX, LAST_MONSTER, LAST_ESCAPE, LAST_MONSTER, FIRST_CAPTURE});
    // Waits for one frame of an animation and takes the picture while it is showing.
    const auto watch = [&](const std::string& frame, const std::string& suffix) {
        waitUntil([&] { return seesPicture(frame); }, frame);
        screenshot<AdventureScene>(suffix);
    };

    screenshot<AdventureScene>();
    watch("adv_ale_exp03.png", "-experience");
    screenshot<CDialogGetExp>();
    // The amount shown is compared with what the server really added since the start.
    EXPECT_TRUE(sees("EXP " + std::to_string(server.character(HERO).exp - before.exp)));
    press("bt_conf.png");

    watch("adv_ale_trea03.png", "-treasure");
    watch("vil_ani_box03.jpg", "-box");
    watch("vil_ani_box08.jpg", "-open-box");
    screenshot<CDialogTreasureBox>("-found");
    EXPECT_TRUE(sees(std::to_string(server.character(HERO).gold - before.gold)));
    EXPECT_EQ(server.countInBag(HERO, COMMON_LOOT), owned + 2);
    EXPECT_EQ(server.count("ReqSendOnGoingQuestMission"), 2);
    press("bt_conf.png");

    watch("adv_ale_appear_03.png", "-monster");
    confirm<CDialogMeetMonster>(SLIP_PAST);
    EXPECT_FALSE(isOpen<CDialog>());

    // The second attempt rolls 70 and fails. The fight opens only after the message has been
    // confirmed, and the encounter must be closed by then.
    confirm<CDialogMeetMonster>(SLIP_PAST);
    screenshot<CDialogOneButton>("-seen");
    EXPECT_FALSE(isOpen<CDialogFightWithMonster>());
    press("bt_conf.png");
    waitFor<CDialogFightWithMonster>();
    EXPECT_FALSE(isOpen<CDialogMeetMonster>());
}

TEST_P(FieldScreens, ThreeInfiniteStepsBringHomeTheThirdReward)
{
    server.setLevel(HERO, 8);
    wearTheFirstSword();
    server.scriptRolls(Roll::Loot, {1, 2, 0, 1});
    const int gold = server.character(HERO).gold;
    const int owned = server.countInBag(HERO, COMMON_LOOT);
    startIn(FIELD_INFINITE_DUNGEON);
    waitFor<CDialogInfiniteMonster>();
    screenshot<InfiniteScene>();

    winStep();
    winStep();
    screenshot<CDialogInfiniteMonster>();
    // Read before the third fight, because the encounter already shows the reward that winning it
    // will bring.
    const auto third = server.lastReply<tarnwick::ResGetInfiniteReward>();
    EXPECT_TRUE(sees(std::to_string(third.ea())));
    EXPECT_FALSE(seesPicture(itemFactory().getItem(COMMON_LOOT).image)) << "only this step's reward is shown";
    winStep();

    confirm<CDialogInfiniteMonster>(VILLAGE_BUTTON.normal);
    screenshot<CDialogInfiFightResult>("-retreated");
    press("bt_conf.png");
    arriveHome();
    EXPECT_EQ(server.lastRequest<tarnwick::ReqInfiDungeonExploreDone>().step(), 3);
    // A reward replaces the one before it instead of adding to it, so gold grows by the third
    // alone and the loot of an earlier step never reaches the bag.
    EXPECT_EQ(server.character(HERO).gold, gold + third.ea());
    EXPECT_EQ(server.countInBag(HERO, COMMON_LOOT), owned);

    goToTheFields();
    EXPECT_TRUE(isChosen(FIELD_INFINITE_DUNGEON));
}

IN_EACH_LANGUAGE(FieldScreens);

TEST_F(Fields, EachDungeonOpensAtItsLevel)
{
    // No button belongs to 77, so the screen has to fall back to the first dungeon.
    keyValues().setInt(LAST_FIELD_KEY, 77);
    startPlaying();
    goToTheFields();
    EXPECT_TRUE(isChosen(FIELD_DUNGEON_1)) << "a stored field without a button";

    for (const auto& [field, level] :
         {std::pair{FIELD_DUNGEON_2, 11}, {FIELD_DUNGEON_3, 21}, {FIELD_DUNGEON_4, 41}, {FIELD_DUNGEON_5, 61}}) {
        // Each limit is tried from both sides: at level 10 the second dungeon turns the hero away,
        // at level 11 it opens. Only the client's hero changes level, so the client itself has to
        // do the checking.
        warrior().setLevel(level - 1);
        setOutFor(field);
        confirm<CDialogOneButton>();
        warrior().setLevel(level);
        setOutFor(field);
        walkToAMonster();
        screenshot<CDialogMeetMonster>("-" + std::to_string(field));
        EXPECT_EQ(server.lastRequest<tarnwick::ReqGetMonsterFromDungeonEnter>().dungeon_id(), field);

        press(VILLAGE_BUTTON.normal);
        arriveHome();
        goToTheFields();
        EXPECT_TRUE(isChosen(field));
    }
    EXPECT_EQ(server.count("ReqDungeonExploreDone"), 0) << "without trophies there is nothing to report";
}

TEST_F(Fields, RunningFromAFightForfeitsWhatGoingHomeKeeps)
{
    wearTheFirstSword();
    const int gold = server.character(HERO).gold;
    startPlaying();
    // Leaves the hero at a second encounter with the first monster's trophies in hand, the point
    // from which both ways of leaving are compared.
    const auto beatOneAndMeetAnother = [&] {
        goToTheFields();
        setOutFor(FIELD_DUNGEON_1);
        scriptPercents({});
        fightTheMonster();
        confirm<CDialogFightResult>();
        waitFor<CDialogMeetMonster>();
    };

    beatOneAndMeetAnother();
    press(FIGHT_BUTTON.normal);
    waitUntil([&] { return seesPicture("batt_esc00.png"); }, "the run-away button");
    press("batt_esc00.png");
    confirm<CDialogYesNo>();
    arriveHome();
    // The wait gives a walk that was still running time to ask for a third monster.
    wait(3);
    EXPECT_EQ(server.count("ReqGetMonsterFromDungeonEnter"), 2) << "the walk has ended with its scene";
    EXPECT_EQ(server.character(HERO).gold, gold);

    beatOneAndMeetAnother();
    press(VILLAGE_BUTTON.normal);
    confirm<CDialogFightTrophyResult>(TAKE_ALL);
    arriveHome();
    // One monster was beaten on this second walk, so its drop is the whole gain; nothing from the
    // forfeited walk is added.
    EXPECT_EQ(server.character(HERO).gold, gold + server.lastReply<tarnwick::ResGetMonsterDropItemList>().money());
}

TEST_F(Fields, APotionDrunkBeforeTheFightShowsOnTheBar)
{
    server.editCharacter(HERO, [](standin::Character& hero) { hero.hp = 10; });
    startIn(FIELD_DUNGEON_1);
    walkToAMonster();
    const auto sprites = findAll<engine::Sprite>();
    // The same sprite is looked at again after the potion, so the open encounter itself must
    // update its bar. The bar has to be on screen here, since the result of the search is
    // dereferenced at once.
    const auto* bar =
        *std::ranges::find(sprites, "vil_sta_hp01.png", [](auto* sprite) { return sprite->frame().name; });
    EXPECT_FLOAT_EQ(bar->scale().x, 0.1f);

    press("vil_sta_bt_my00.png");
    screenshot<CDialogMyInfo>("-encounter");
    support::openBagTab(*this, INVEN_TAB_SUPPLIES);
    support::chooseFromBag(*this, ITEM_POTION_SMALL);
    press("bt_conf.png");
    settle();
    confirm<CDialogMyInfo>(EXIT_BUTTON.normal);
    // Ten hit points gave 0.1, so the bar fits a maximum of 100 and the potion a gain of 30.
    EXPECT_FLOAT_EQ(bar->scale().x, 0.4f);

    press("vil_sta_bt_sett00.png");
    waitFor<CDialogSetting>();
}

TEST_F(Fields, RefusedFindingsShowEmptyAndTheWalkGoesOn)
{
    startIn(FIELD_DUNGEON_1);
    scriptPercents({FIRST_BOX, LAST_EXPERIENCE, FIRST_BOX});
    confirm<CDialogTreasureBox>();
    // The refusals come after a first, filled box, so the empty box later also shows that nothing
    // of the earlier contents lingers.
    server.refuse("ReqDungeonExploreExp");
    server.refuse("ReqDungeonExploreFindBox");
    waitFor<CDialogGetExp>();
    EXPECT_TRUE(sees("EXP NULL"));
    press("bt_conf.png");
    // Just the background and the button are left, with no picture of a find.
    EXPECT_THAT(pictures(&waitFor<CDialogTreasureBox>()), ElementsAre("popupback.png", "bt_conf.png"));
    press("bt_conf.png");
    waitFor<CDialogMeetMonster>();
}

TEST_F(Fields, TheThirdMissingMonsterInARowEndsTheRunWithItsTrophies)
{
    using Reply = tarnwick::ResGetMonsterFromDungeonEnter;
    wearTheFirstSword();
    // The refusal and the unknown id are two misses in a row, and the third request brings a real
    // monster.
    server.refuse("ReqGetMonsterFromDungeonEnter");
    sendMonster<Reply>(UNKNOWN_MONSTER);
    startIn(FIELD_DUNGEON_1);
    scriptPercents({});
    fightTheMonster();

    server.clearExchanges();
    // Set before the result is confirmed, because the walk then goes on to its next request.
    // Beating a monster has started the count anew, so three more misses are needed; had the
    // earlier two still counted, one request would have ended the run.
    sendMonster<Reply>(UNKNOWN_MONSTER, support::TestServer::ALWAYS);
    confirm<CDialogFightResult>();
    confirm<CDialogFightTrophyResult>(TAKE_ALL);
    arriveHome();
    EXPECT_EQ(server.count("ReqGetMonsterFromDungeonEnter"), 3);
}

TEST_F(Fields, AnEncounterLeavesOutOnlyThePicturesThatItDoesNotKnow)
{
    server.alterReply<tarnwick::ResGetMonsterFromDungeonEnter>([](auto& reply) {
        reply.set_monster_id(0);
        reply.set_attribute(7);
    });
    startIn(FIELD_DUNGEON_1);
    // Only 7 is an id that the client knows, so of the three beaten monsters one portrait is
    // drawn.
    for (const MONSTER_ID id : {0, UNKNOWN_MONSTER, 7}) {
        CMonster beaten;
        beaten.setMonster_id(id);
        warrior().addHunting_monster(beaten);
    }
    walkToAMonster();

    EXPECT_TRUE(seesPicture("images/bg/adventure/adv_stage01_bear.jpg"));
    std::vector<float> portraits;
    for (const auto* sprite : findAll<engine::Sprite>()) {
        EXPECT_FALSE(sprite->frame().name.starts_with("batt_ele"));
        if (sprite->frame().name.starts_with("btst_"))
            portraits.push_back(sprite->position().x);
    }
    EXPECT_THAT(portraits, ElementsAre(132));
}

TEST_F(Fields, TheTutorialLeavesNoChoiceButToFightItsGoblin)
{
    keyValues().setInt(LAST_FIELD_KEY, FIELD_INFINITE_DUNGEON);
    startPlaying();
    enterPlace(PLACE_GATE);
    // Switched on before the gate is passed, so that the field screen opens in tutorial mode and
    // ignores the stored infinite dungeon.
    tutorial().setTutorialModeOn();
    passTheGate();
    EXPECT_THAT(buttons(fieldRow(FIELD_DUNGEON_2).button), IsEmpty());
    // Neither the village button nor another field may have an effect: the scene stays and the
    // first dungeon remains chosen.
    press(VILLAGE_BUTTON.normal);
    chooseField(FIELD_DUNGEON_1);
    chooseField(FIELD_COLOSSEUM);
    EXPECT_TRUE(isChosen(FIELD_DUNGEON_1));
    screenshot<BattleFieldScene>("-tutorial");

    server.refuse("ReqGetMonsterFromId", 3 * 5);
    press("selmap_bt_15.jpg");
    // On an ordinary walk these rolls would find a box and experience, but the tutorial has to
    // reach its monster regardless.
    scriptPercents({FIRST_BOX, FIRST_EXPERIENCE});
    screenshot<CDialogMeetMonster>("-tutorial");
    EXPECT_EQ(server.lastRequest<tarnwick::ReqGetMonsterFromId>().monster_id(), 13);
    EXPECT_THAT(buttons("vil_sta_bt_my00.png"), IsEmpty());
    // Both buttons are present but must do nothing, or the fight that follows could not start from
    // this encounter.
    tap(*buttons(SLIP_PAST).back());
    tap(*buttons(VILLAGE_BUTTON.normal).back());
    fightTheMonster();
    EXPECT_TRUE(seesPicture("batt_win01.png"));
}

TEST_F(Fields, AnInfiniteRunThatTheServerFailsKeepsTheLastRewardWon)
{
    const std::function<void()> faults[] = {
        [&] { server.refuse("ReqGetMonsterFromEnterInfinite"); },
        [&] { server.refuse("ReqGetInfiniteReward"); },
        [&] { sendMonster<tarnwick::ResGetMonsterFromEnterInfinite>(UNKNOWN_MONSTER); },
    };
    server.setLevel(HERO, 30);
    server.fixRoll(Roll::Loot, 0);
    startPlaying();
    for (const auto& fail : faults) {
        // The difference of the addresses is the index of the fault, which names the failing
        // round.
        SCOPED_TRACE(&fail - faults);
        const int gold = server.character(HERO).gold;
        goToTheFields();
        // Each fault is tried twice. Here it strikes on entering, before anything is won, so the
        // hero is simply sent home.
        fail();
        setOutFor(FIELD_INFINITE_DUNGEON);
        arriveHome();

        goToTheFields();
        setOutFor(FIELD_INFINITE_DUNGEON);
        fightTheMonster();
        const int reward = server.lastReply<tarnwick::ResGetInfiniteReward>().ea();
        // Set between winning and confirming, because confirming asks for the second step. That
        // step fails, and the first reward must still be reported and paid.
        fail();
        press("bt_conf.png");
        confirm<CDialogInfiFightResult>();
        arriveHome();
        EXPECT_EQ(server.lastRequest<tarnwick::ReqInfiDungeonExploreDone>().step(), 1);
        EXPECT_EQ(server.character(HERO).gold, gold + reward);
    }
}

TEST_F(Fields, TheInfiniteDungeonIsLeftOnceAndEmptyHandedByRetreatingRunningOrFalling)
{
    int arrivals = 0;
    // The high hit points keep the fight from being won early. A power of 1 leaves time to run
    // away, while 9999 fells the hero.
    const auto toughMonster = [&](int power) {
        server.alterReply<tarnwick::ResGetMonsterFromEnterInfinite>([power](auto& reply) {
            reply.set_hp(9999);
            reply.set_type1_power_min(power);
            reply.set_type1_power_max(power);
        });
        goToTheFields();
        setOutFor(FIELD_INFINITE_DUNGEON);
    };
    const int gold = server.character(HERO).gold;
    server.fixRoll(Roll::Loot, 0);
    startPlaying();
    // Counts the entries into the village and still builds the usual scene. It is installed after
    // startPlaying, so the first entry is not counted and a scene change made twice would raise
    // the total above three.
    scenes().setBuilder(SCENE_VILLAGE, [&](int) {
        ++arrivals;
        return MainScene::scene();
    });

    toughMonster(1);
    confirm<CDialogInfiniteMonster>(VILLAGE_BUTTON.normal);
    arriveHome();
    EXPECT_EQ(server.count("ReqInfiDungeonExploreDone"), 0);

    toughMonster(1);
    confirm<CDialogInfiniteMonster>(FIGHT_BUTTON.normal);
    waitUntil([&] { return seesPicture("batt_esc00.png"); }, "the run-away button");
    press("batt_esc00.png");
    confirm<CDialogYesNo>();
    arriveHome();

    toughMonster(9999);
    fightTheMonster();
    confirm<CDialogInfiFightResult>();
    arriveHome();
    EXPECT_EQ(arrivals, 3);
    EXPECT_EQ(server.character(HERO).gold, gold);
}

TEST_F(Fields, TheTwentyFifthStepIsTheLast)
{
    // With one hit point per monster the 25 fights stay short, and the change has to hold for each
    // of them.
    server.alterReply<tarnwick::ResGetMonsterFromEnterInfinite>([](auto& reply) { reply.set_hp(1); },
                                                                support::TestServer::ALWAYS);
    server.setLevel(HERO, 80);
    server.fixRoll(Roll::Loot, 0);
    const int gold = server.character(HERO).gold;
    startIn(FIELD_INFINITE_DUNGEON);

    for (int step = 1; step <= 25; ++step) {
        // The second sheet of monsters is loaded for steps 6 to 10 only, so it must arrive after
        // the fifth win and be released after the tenth.
        EXPECT_EQ(engine::frames().hasSheet("images/mon_stage02/mon_stage02.plist"), step > 5 && step <= 10) << step;
        winStep();
    }
    // The closing result follows the last win directly, without a request for a step 26.
    screenshot<CDialogInfiFightResult>("-cleared");
    press("bt_conf.png");
    arriveHome();
    EXPECT_EQ(server.count("ReqGetMonsterFromEnterInfinite"), 25);
    EXPECT_EQ(server.lastRequest<tarnwick::ReqInfiDungeonExploreDone>().step(), 25);
    EXPECT_EQ(server.character(HERO).gold, gold + server.lastReply<tarnwick::ResGetInfiniteReward>().ea());
}

} // namespace
