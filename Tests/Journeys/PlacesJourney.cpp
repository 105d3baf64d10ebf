/*
 * Walks through the places of the village: choosing and entering them by touch, the keepers and
 * their talk, the quests that are settled on leaving, the warning at the gate, and the talks of
 * the tutorial. The first fixture adds a hero and knows how to read which places are lit. The
 * second pages through a talk and compares each line with the tutorial's own text. Most taps go to
 * fixed points of the screen, so these tests depend on the layout of the village and its rooms.
 */
#include "Tests/Support/Journey.h"

#include "Dialog/Player/DialogQuestDetailInfo.h"
#include "Dialog/Village/DialogBlackSmithEntrance.h"
#include "Dialog/Village/DialogEnterPlaceInfo.h"
#include "Dialog/Village/DialogGateEntrance.h"
#include "Engine/Log.h"
#include "Engine/Notifications.h"
#include "Manager/SceneManager.h"
#include "Manager/Texts.h"
#include "Scene/BattleFieldScene.h"
#include "Scene/MainScene.h"
#include "Scene/Tutorial.h"
#include "Widget/VillageSquare.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr engine::Vec2 BLACKSMITH{366, 315};
constexpr engine::Vec2 GATE{505, 358};
constexpr engine::Vec2 INN{685, 192};
// Inside a room, where a touch here reaches the keeper.
constexpr engine::Vec2 KEEPER{200, 200};

class Places : public support::Journey
{
protected:
    Places() { addHero(); }

    // Goes through the sprites of the square in the order they are found, and returns the frame
    // names of those that are lit.
    std::vector<std::string> litPlaces()
    {
        std::vector<std::string> lit;
        for (const engine::Sprite* sprite : findAll<engine::Sprite>(find<VillageSquare>())) {
            // The name alone is not enough: the picture of a place counts as lit only while it
            // lies above zero in z.
            if (sprite->frame().name.starts_with("vil_sel_") && sprite->z() > 0)
                lit.push_back(sprite->frame().name);
        }
        return lit;
    }

    long doorSounds() { return std::ranges::count(playedSounds(), "sounds/in.mp3"); }

    void reachTheGate()
    {
        startPlaying();
        enterPlace(PLACE_GATE);
    }
};

TEST_F(Places, OneTouchChoosesAndASecondEnters)
{
    startPlaying();
    tap(BLACKSMITH);
    EXPECT_THAT(litPlaces(), ElementsAre("vil_sel_forge.png"));
    EXPECT_TRUE(seesPicture("vil_info05.png") && seesPicture("vil_win2.png"));
    tap(BLACKSMITH);
    waitUntilClosed<CDialogEnterPlaceInfo>(0.1);
    EXPECT_TRUE(isOpen<CDialogBlackSmithEntrance>());
    EXPECT_THAT(litPlaces(), IsEmpty());
    EXPECT_EQ(doorSounds(), 1);
    leavePlace();

    // With the gate chosen, a touch on another place only puts the choice away. The inn is lit by
    // the next touch, not by this one.
    tap(GATE);
    tap(INN);
    waitUntilClosed<CDialog>(0.1);
    EXPECT_THAT(litPlaces(), IsEmpty());
    tap(INN);
    EXPECT_THAT(litPlaces(), ElementsAre("vil_sel_home.png"));
    screenshot<CDialogEnterPlaceInfo>("-left");
    tap(GATE);
    waitUntilClosed<CDialog>(0.1);

    // Enters by the helper this time, and here too neither the info nor a lit place may be left
    // behind.
    enterPlace(PLACE_GATE);
    EXPECT_FALSE(isOpen<CDialogEnterPlaceInfo>());
    EXPECT_THAT(litPlaces(), IsEmpty());
    EXPECT_EQ(doorSounds(), 1);
}

TEST_F(Places, TheKeeperSaysSomethingElseWhenTouched)
{
    startPlaying();
    enterPlace(PLACE_STORE);
    const auto greeting = texts(find<PlaceRoom>());
    // The same point that is the inn in the village. Here it misses the keeper, so the greeting
    // has to stay.
    tap(INN);
    EXPECT_EQ(texts(find<PlaceRoom>()), greeting);
    tap(KEEPER);
    EXPECT_NE(texts(find<PlaceRoom>()), greeting);
}

TEST_F(Places, LeavingAWorkplaceSettlesItsQuests)
{
    // Four quests that are still running. Which of them are cleared on leaving depends on the
    // place.
    server.editCharacter(HERO, [](auto& hero) { hero.quests = {{14}, {3}, {2}, {17}}; });
    server.giveSword(HERO, {.id = 1, .plus = 2, .jewels = {67, 68}});
    startPlaying();
    server.clearExchanges();
    enterPlace(PLACE_MAGIC_WORKSHOP);
    leavePlace();
    // The workshop reports nothing for these quests, so leaving it only asks for cleared ones.
    EXPECT_THAT(server.requestNames(), ElementsAre("ReqNotRewardClearQuest"));

    enterPlace(PLACE_BLACKSMITH);
    // Cleared after entering, so only the requests sent on leaving are counted.
    server.clearExchanges();
    // Turns down one report, the first. The later ones get through, and the question about cleared
    // quests still has to follow them.
    server.refuse("ReqSendOnGoingQuestMission");
    leavePlace();
    EXPECT_EQ(server.count("ReqNotRewardClearQuest"), 1);
    EXPECT_TRUE(isOpen<CDialogQuestDetailInfo>());

    // Collected in the order in which the hero holds his quests: 14 and 3 were cleared, while 2
    // was refused and 17 is still running.
    std::vector<int> cleared;
    for (const standin::TakenQuest& quest : server.character(HERO).quests) {
        if (quest.stage == standin::QuestStage::Cleared)
            cleared.push_back(quest.id);
    }
    EXPECT_THAT(cleared, ElementsAre(14, 3)) << "the report of quest 2 came first, and was refused";
}

TEST_F(Places, TheGateWarnsTheUnarmed)
{
    // The hero has a sword but does not wear it, which is what the gate looks at.
    reachTheGate();
    press("bt_figh.png");
    EXPECT_TRUE(sees(mainText("STR_WEAR_WEAPON")));
    // Cancelling leads back to the gate. Only confirming takes him into the fight unarmed.
    press("bt_canc.png");
    EXPECT_TRUE(isOpen<CDialogGateEntrance>());
    press("bt_figh.png");
    press("bt_conf.png");
    waitFor<BattleFieldScene>(0.1);
}

TEST_F(Places, TheGateLetsTheArmedPass)
{
    // With the sword worn, the same button leads straight to the field, without a question.
    server.wear(HERO, server.uidOf(HERO, ITEM_FIRST_SWORD));
    reachTheGate();
    press("bt_figh.png");
    waitFor<BattleFieldScene>(0.1);
}

class RoomTalks : public support::BilingualJourney
{
protected:
    /// Reads a talk to its end, and returns in how many of its lines the hero was named.
    int readTalk(TutorialScene talk)
    {
        int named = 0;
        for (int line = tutorial().getMsgIndexScene(talk); line < tutorial().getMaxMsgIndexScene(talk); ++line) {
            // Has to be read before the tap. It is the line that the tap will bring, and
            // afterwards the tutorial is already one further.
            const _npc_message_ext expected = tutorial().getMsgScene(talk);
            tap(KEEPER);
            const engine::Label* label = find<engine::Label>(find<PlaceRoom>());
            EXPECT_THAT(label->text(), testing::StartsWith(expected.message));
            EXPECT_FALSE(label->overflows()) << label->text();
            // Searches behind the expected text only, so a line counts when the name was added to
            // it, and not when the text itself contains it.
            if (label->text().find(HERO, expected.message.size()) != std::string::npos) {
                ++named;
                wait(1);
                screenshot(engine::concat("PlaceRoom-talk", talk));
            }
        }
        // The last line is on the screen by now, and this touch goes past it.
        tap(KEEPER);
        return named;
    }
};

TEST_P(RoomTalks, EachIsPagedThroughAndAnnouncedOnce)
{
    addHero();
    startPlaying();
    std::vector<std::string> announced;
    engine::notifications().observe(find<MainScene>(), CTutorial::STEP_DONE, [&](engine::Object* payload) {
        announced.push_back(engine::TextObject::of(payload));
    });
    tutorial().setTutorialModeOn();

    // One talk in each row, in the order of the tutorial. A row without a place goes on where the
    // row before it ended.
    const struct
    {
        TutorialScene talk;
        const char* end;
        int namings;
        velmPlace entered = PLACE_NONE;
    } talks[] = {
        {SCENE02, "SCENE02_DONE", 1, PLACE_INN},
        {SCENE03, "SCENE03_DONE", 1, PLACE_BLACKSMITH},
        {SCENE04, "SCENE04_DONE", 0},
        {SCENE05, "SCENE05_DONE", 1, PLACE_MAGIC_WORKSHOP},
        {SCENE06, "SCENE06_DONE", 0},
        {SCENE07, "SCENE07_DONE", 1, PLACE_GATE},
        {SCENE08, "SCENE08_DONE", 0, PLACE_GATE},
        {SCENE09, "SCENE09_DONE", 1, PLACE_STORE},
        {SCENE10, "SCENE10_DONE", 0},
        {SCENE11, "SCENE11_DONE", 0, PLACE_INN},
        {SCENE12, "SCENE12_DONE", 0},
    };
    for (const auto& row : talks) {
        SCOPED_TRACE(row.end);
        tutorial().setTutorialScene(row.talk);
        if (row.entered != PLACE_NONE) {
            // The room of the row before is still open, and has to go before another place can be
            // entered.
            dialogs().popDialog(find<PlaceRoom>());
            enterPlace(row.entered);
            EXPECT_EQ(tutorial().getMsgIndexScene(row.talk), 1);
            // While the keeper talks there is no menu to touch in the room.
            EXPECT_THAT(findAll<engine::MenuItem>(find<PlaceRoom>()), IsEmpty());
        }
        EXPECT_EQ(readTalk(row.talk), row.namings);
        // A further touch, away from the keeper, which must not announce the end a second time.
        tap({400, 120});
        // Takes the list and leaves it empty for the next row, so a repeated or late announcement
        // would fail there.
        EXPECT_THAT(std::exchange(announced, {}), ElementsAre(row.end));
        EXPECT_EQ(isOpen<PlaceRoom>(), row.talk != SCENE04);
    }
}

IN_EACH_LANGUAGE(RoomTalks);

} // namespace
