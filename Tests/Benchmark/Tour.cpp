/*
 * Plays through the client's screens with a well-equipped hero, so that benchmarks can measure on
 * them. The constructor fills the account on the server, and arriveInTheVillage() has to follow a
 * launch before any other stage. Each stage starts in the village and returns there, which lets
 * them run one after another. Meanwhile frame() notes how long each kind of dialog takes to come
 * up.
 */
#include "Tests/Benchmark/Tour.h"

#include "Dialog/Fight/DialogColFightResult.h"
#include "Dialog/Fight/DialogFightResult.h"
#include "Dialog/Fight/DialogFightTrophyResult.h"
#include "Dialog/Fight/DialogInfiFightResult.h"
#include "Dialog/Fight/DialogInfiniteMonster.h"
#include "Dialog/Fight/DialogMeetPlayer.h"
#include "Network/proto/MonsterCommand.pb.h"
#include "Scene/ColosseumScene.h"
#include "Scene/MainScene.h"
#include "Tests/Support/BagSteps.h"
#include "Tests/Support/ForgeSteps.h"
#include "Widget/Placing.h"

using engine::director;

namespace {

// Given to the hero in the constructor and enchanted in visitTheCraftsmen(), so that the sword he
// wears is left alone.
constexpr ITEM_ID SPARE_SWORD = 2;

} // namespace

Tour::Tour()
{
    // Pictures are then decoded when they are loaded, which puts that cost into the opening times
    // taken in frame().
    engine::Texture::setDecodesLazily(false);
    addHero();
    server.setLevel(HERO, 55);
    server.setGold(HERO, 1'000'000);
    server.give(HERO, SPARE_SWORD);
    server.wear(HERO, server.giveSword(HERO, {.id = 27, .plus = 9, .jewels = {ITEM_FIRE_GEM_1}}));
    // The hero gets the twelve swords 5 to 16, and below 12 each of the twenty materials 41 to 60,
    // so that bag and storage have much to show.
    for (ITEM_ID sword = 5; sword < 17; ++sword)
        server.give(HERO, sword);
    server.editAccount(EMAIL, [](standin::Account& account) {
        for (ITEM_ID material = 41; material < 61; ++material)
            account.storage.push_back({.id = material, .count = 12});
    });
}

// Runs for every frame of the journey but draws only when another screen has come to the front. If
// that is a dialog, the time since the end of the last frame counts as its opening time, the
// drawing included.
void Tour::frame()
{
    Journey::frame();

    // Drawing every frame would only make the tour long.
    const auto& screens = director().runningScene()->children();
    // The last child is the one in front. With no children this is null, which the cast below
    // turns into no dialog, so nothing is timed.
    engine::Node* front = screens.empty() ? nullptr : screens.back().get();
    if (front != m_frontScreen.get()) {
        m_frontScreen = front;
        director().draw();
        if (dynamic_cast<CDialog*>(front)) {
            // A new entry starts at zero. If a class opens in 12 ms and later in 9 ms, 12 stays.
            Milliseconds& longest = m_openingTimes[nameOf(typeid(*front))];
            longest = std::max(longest, Milliseconds(std::chrono::steady_clock::now() - m_lastFrameEnd));
        }
    }
    // Taken after the drawing, so that one frame's drawing is not counted into the next dialog's
    // time.
    m_lastFrameEnd = std::chrono::steady_clock::now();
}

void Tour::arriveInTheVillage()
{
    logIn();
    skipNews();
    pressStart();
    comeHome();
    // Set last: if a step before it throws, hasArrived() stays false.
    m_arrived = true;
}

void Tour::comeHome()
{
    waitFor<MainScene>();
    settle();
}

// Opens a dialog and closes it again. Settling in between lets frames pass, in which frame() sees
// and times the dialog.
void Tour::lookInto(const std::string& button)
{
    press(button);
    settle();
    press(EXIT_BUTTON.normal);
    settle();
}

void Tour::atTheStorage(const Measure& measure)
{
    enterPlace(PLACE_INN);
    press("bt_stor.png");
    measure();
    press(EXIT_BUTTON.normal);
    settle();
    leavePlace();
}

void Tour::atAFight(const Measure& measure)
{
    using Reply = tarnwick::ResGetMonsterFromDungeonEnter;
    // It outlasts the measure, and strikes without harm, so that the hero can fight it again and again.
    server.alterReply<Reply>([](Reply& monster) {
        monster.set_hp(10'000);
        monster.set_type1_power_min(0);
        monster.set_type1_power_max(0);
        monster.set_type2_power_min(0);
        monster.set_type2_power_max(0);
    });
    goToTheFields();
    setOutFor(FIELD_DUNGEON_1);
    walkToAMonster();
    press(FIGHT_BUTTON.normal);
    // The measure starts some way into the fight and not on its first frame.
    wait(8);
    measure();
    // Nothing is pressed during the fight; it plays on to its result, for which this waits much
    // longer than usual.
    waitFor<CDialogFightResult>(300);
    press("bt_exit.png");
    confirm<CDialogFightTrophyResult>("bt_obta.png");
    comeHome();
}

void Tour::huntOnce()
{
    goToTheFields();
    setOutFor(FIELD_DUNGEON_1);
    walkToAMonster();
    fightTheMonster();
    confirm<CDialogFightResult>("bt_exit.png");
    confirm<CDialogFightTrophyResult>("bt_obta.png");
    comeHome();
    // Dropped after each hunt, so that the server's record does not grow with the number of
    // rounds.
    server.clearExchanges();
}

void Tour::visitEverything()
{
    visitTheVillagesOwnDialogs();
    visitTheCraftsmen();
    visitTheShops();
    visitTheInfiniteDungeon();
    fightInTheColosseum();
}

void Tour::visitTheVillagesOwnDialogs()
{
    for (const char* button : {"vil_sta_bt_quest00.png", "vil_sta_bt_my00.png", "vil_sta_bt_sett00.png",
                               "col_bt_01.png", "vil_sta_bt_kakao.png"})
        lookInto(button);
    press("vil_sta_bt_info00.png");
    // This dialog is closed by a tap on the screen instead of the exit button, so lookInto() does
    // not fit it.
    tap(SCREEN_CENTER);
}

void Tour::visitTheCraftsmen()
{
    enterPlace(PLACE_BLACKSMITH);
    lookInto(SET_GEM_BUTTON.normal);
    // The same button is pressed twice: first to open the dialog, then, with a sword chosen, to
    // enchant it.
    press(ENCHANT_BUTTON.normal);
    support::chooseFromBag(*this, SPARE_SWORD);
    press(ENCHANT_BUTTON.normal);
    support::hammer(*this);
    press(EXIT_BUTTON.normal);
    leavePlace();

    enterPlace(PLACE_MAGIC_WORKSHOP);
    lookInto(CRAFT_BUTTON.normal);
    leavePlace();
}

void Tour::visitTheShops()
{
    lookInto("vil_sta_bt_cash00.png");
    enterPlace(PLACE_STORE);
    lookInto("bt_shop.png");
    leavePlace();
}

void Tour::visitTheInfiniteDungeon()
{
    goToTheFields();
    setOutFor(FIELD_INFINITE_DUNGEON);
    fightTheMonster();
    // The result appears twice: after the fight, and again once the village is chosen in the
    // dialog of the next monster.
    confirm<CDialogInfiFightResult>();
    confirm<CDialogInfiniteMonster>(VILLAGE_BUTTON.normal);
    confirm<CDialogInfiFightResult>();
    comeHome();
}

void Tour::atTheRanking(const Measure& measure)
{
    goToTheFields();
    setOutFor(FIELD_COLOSSEUM);
    waitFor<ColosseumScene>();
    settle();
    measure();
    press(BACK_BUTTON.normal);
    comeHome();
}

// Uses the measure as its place to fight. The last confirmation has to lead back to the ranking,
// because atTheRanking() presses the back button there.
void Tour::fightInTheColosseum()
{
    atTheRanking([this] {
        press("col_bt_fights.png");
        tap(waitFor<CDialogMeetPlayer>());
        waitFor<CDialogColFightResult>(300);
        confirm<CDialogColFightResult>();
    });
}
