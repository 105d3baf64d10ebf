/*
 * Tests what lies beneath the game's screens: popups and their callbacks, the stack of dialogs,
 * lost connections, changes of scene, and music across pauses and restarts. Most tests launch onto
 * an empty scene, so that no screen adds dialogs or requests of its own. They then call the
 * managers directly and check the dialogs, the recorded events or the server's requests. Several
 * rely on time or frames passing, so the waits are part of what is tested.
 */
#include "Tests/Support/Journey.h"

#include "Dialog/Common/DialogInventoryExtand.h"
#include "Dialog/Common/DialogMessagePopup.h"
#include "Dialog/Common/DialogOneButton.h"
#include "Dialog/Common/DialogTreasureBox.h"
#include "Dialog/Common/DialogVilliageInformation.h"
#include "Dialog/Common/DialogYesNo.h"
#include "Engine/Audio.h"
#include "Manager/AudioManager.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/NetworkManager.h"
#include "Platform/LoadingIndicator.h"
#include "Scene/SceneBase.h"

using engine::director;
using testing::ElementsAre;

namespace {

using Popups = support::BilingualJourney;
using Shell = support::Journey;

TEST_P(Popups, TellTheirOpenerHowTheyWereClosed)
{
    launchOntoEmptyScene();
    const std::string message = mainText("STR_NETWORK_ERROR2");
    std::vector<std::string> events;
    // The callbacks write to a local list, so each popup must be closed before the test returns.
    const auto noteExit = [&] { events.emplace_back("exit"); };
    const auto noteAnswer = [&](enumPopupResult answer) {
        events.emplace_back(answer == POPUP_CONFIRM ? "yes" : "no");
    };

    showMessage(message, noteExit);
    screenshot<CDialogMessagePopup>();
    // A touch does not close this popup. It goes by itself after two seconds: still there at 1.9,
    // gone 0.1 later.
    tap({400, 240});
    wait(1.9);
    EXPECT_TRUE(isOpen<CDialogMessagePopup>());
    wait(0.1);

    dialogs().ShowOneButtonDialog(message, noteExit);
    screenshot<CDialogOneButton>();
    press("bt_conf.png");

    dialogs().ShowYesNoDialog(message, noteAnswer);
    screenshot<CDialogYesNo>();
    press("bt_canc.png");

    dialogs().ShowInventoryExtandDialog(10000, noteAnswer);
    screenshot<CDialogInventoryExtand>();
    EXPECT_TRUE(seesPicture("vil_inven_gold.jpg"));
    press("bt_conf.png");

    dialogs().ShowGetTreasureBoxItemsDialog({12, 31, 67, 85, 93, 9999}, 500, noteExit);
    screenshot<CDialogTreasureBox>();
    EXPECT_TRUE(sees("500"));
    // The finger moves 300 to the left, but the offset stops at 337 - 469 = -132, where the
    // contents end.
    drag({550, 240}, {250, 240});
    EXPECT_EQ(find<engine::ScrollView>()->offset().x, 337 - 469);
    press("bt_conf.png");

    dialogs().ShowVilliageInformationDialog();
    screenshot<CDialogVilliageInformation>();
    // This dialog closes at a touch and takes no callback, so it adds no event.
    tap({10, 10});

    EXPECT_FALSE(isOpen<CDialog>());
    // One event for each popup with a callback, in order: message, one button, declined question,
    // accepted extension, treasure box.
    EXPECT_THAT(events, ElementsAre("exit", "exit", "no", "yes", "exit"));
}

TEST_P(Popups, ALostConnectionAsksOnceAboveEverythingAndRetries)
{
    addHero();
    // Stopped before the launch, so the request below cannot be sent and has to wait for the
    // connection.
    server.stop();
    launchOntoEmptyScene();
    dialogs().ShowOneButtonDialog("earlier");
    user().setUser_email(EMAIL);
    commands().sendCommand_ReqCharacterList(EMAIL);
    startLoading(0);

    screenshot<CDialogNetErrorWarning>();
    EXPECT_TRUE(sees(mainText("STR_NETWORK_ERROR3")));
    // Neither another dialog nor further loading may bring a second warning, even after thirty
    // seconds, and no indicator may turn while the player is being asked.
    dialogs().ShowOneButtonDialog("later");
    startLoading(0);
    wait(30);
    EXPECT_FALSE(LoadingIndicator::isShowing());
    EXPECT_EQ(findAll<CDialogNetErrorWarning>().size(), 1u);

    server.start();
    press("bt_ret00.png");
    waitUntil([&] { return !platformManager().isLoading(); }, "the connection");
    // The request made while the server was down is sent after the retry, once and without being
    // asked for again.
    EXPECT_THAT(server.requestNames(), ElementsAre("ReqGetCharacterList"));
}

IN_EACH_LANGUAGE(Popups);

TEST_F(Shell, AnErrorPopupThatGoesWithItsSceneLetsTheConnectionRetry)
{
    server.stop();
    launchOntoEmptyScene();
    waitFor<CDialogNetErrorWarning>();

    server.start();
    // The popup is destroyed with its scene and its button is never pressed. The connection must
    // be tried again all the same.
    director().replaceScene(sceneWith<CSceneBase>());
    waitUntil([] { return network().isConnected(); }, "the connection");
}

TEST_F(Shell, ADialogOpenedFromACallbackGetsTheNextTouchWhateverClosedBelowIt)
{
    launchOntoEmptyScene();
    CDialog* first = dialogs().ShowOneButtonDialog("first");
    CDialog* second = dialogs().ShowOneButtonDialog("second");
    dialogs().ShowOneButtonDialog("third");
    // The callback runs while the question is closing, and takes away dialogs from the middle of
    // the stack before it opens a new one.
    dialogs().ShowYesNoDialog("question", [&] {
        first->hide();
        // Hiding the same dialog twice must not take another one off the stack: "third" has to
        // survive.
        first->hide();
        second->hide();
        dialogs().ShowOneButtonDialog("answer");
    });

    press("bt_canc.png");
    EXPECT_THAT(texts(), ElementsAre("third", "answer"));
    // The touch has to reach "answer", the newest, and leave "third" open.
    press("bt_conf.png");
    EXPECT_THAT(texts(), ElementsAre("third"));
}

TEST_F(Shell, ADialogThatWentWithItsSceneOnlyRaisesLaterOnes)
{
    launchOntoEmptyScene();
    dialogs().ShowOneButtonDialog("old");
    director().replaceScene(sceneWith<CSceneBase>());
    frame();

    // "old" was never hidden, so its level is still counted and "new" stands at 2. Popping null
    // changes nothing; popping the top goes back to one level, so "newer" stands at 2 again.
    EXPECT_EQ(dialogs().ShowOneButtonDialog("new")->z(), 2);
    dialogs().popDialog(nullptr);
    EXPECT_THAT(texts(), ElementsAre("new"));
    dialogs().popDialog();
    EXPECT_EQ(dialogs().ShowOneButtonDialog("newer")->z(), 2);
}

TEST_F(Shell, ReturningToLoginEmptiesTheOldSceneAndAFailedSwitchIsStillRecorded)
{
    launchOntoEmptyScene();
    scenes().setBuilder(SCENE_LOGIN, [](int) { return sceneWith<CSceneBase>(); });
    dialogs().ShowOneButtonDialog("one");
    dialogs().ShowOneButtonDialog("two");

    // No scene is built for 12, so the result is null, but the number is recorded and is the
    // previous scene after the next switch.
    EXPECT_EQ(scenes().setScene(static_cast<EScene>(12), ETransition::None, 0), nullptr);
    scenes().setScene(SCENE_LOGIN, ETransition::Fade, 0.3f);
    EXPECT_EQ(scenes().getPrevSceneID(), 12);
    // The old scene is already empty when setScene() returns, dialogs included.
    EXPECT_TRUE(director().runningScene()->children().empty());
}

TEST_F(Shell, ComingBackAsksForTheTimeOnceACharacterIsPlayed)
{
    addHero();
    startPlaying();
    sounds().playBG();
    // Entering the game sends requests too. Cleared here, the record shows only what coming back
    // causes.
    server.clearExchanges();

    application.onEnterBackground();
    EXPECT_FALSE(sounds().isPlaying());
    application.onEnterForeground();
    settle();
    EXPECT_TRUE(sounds().isPlaying());
    EXPECT_THAT(server.requestNames(), ElementsAre("ReqServerTime"));
}

TEST_F(Shell, MusicSwitchedOffStaysOffAfterARestart)
{
    overRestarts({[&] {
                      launchOntoEmptyScene();
                      sounds().playBG(AudioManager::BATTLE_MUSIC);
                      // The mute must be stored at once, since the second part starts the game
                      // anew and asks for music before touching the switch.
                      sounds().toggleMute();
                      EXPECT_FALSE(sounds().isPlaying());
                  },
                  [&] {
                      launchOntoEmptyScene();
                      sounds().playBG(AudioManager::BATTLE_MUSIC);
                      EXPECT_FALSE(sounds().isPlaying());
                      // Unmuting starts the music by itself, with no further playBG().
                      sounds().toggleMute();
                      EXPECT_EQ(engine::audio().currentMusic(), "sounds/square2.mp3");
                  }});
}

} // namespace
