/*
 * Takes the player out of character selection: to the village, the tutorial, the login or out of
 * the game. A start first fixes the current character, puts the tutorial question if it is still
 * open, and then fetches the quests, whose reply opens the village. Logging out and exiting share
 * one request, and m_bExitAfterLogout tells its handler which of the two was meant.
 */
#include "Scene/SelectCharacterScene.h"

#include "Data/Sheets.h"
#include "Engine/Director.h"
#include "Manager/AudioManager.h"
#include "Manager/DBManager.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/SavedLogin.h"
#include "Manager/SceneManager.h"
#include "Manager/Texts.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Network/proto/QuestCommand.pb.h"
#include "Network/proto/UserCommand.pb.h"
#include "Scene/Tutorial.h"
#include "Widget/MenuRadio.h"

using namespace engine;

namespace {

// Values of a character's tutorial field.
constexpr int TUTORIAL_NOT_ASKED = 0;
constexpr int TUTORIAL_DECLINED = 2;

} // namespace

void SelectCharacterScene::onStartGame()
{
    if (isListChanging())
        return;
    sounds().playButtonEffect();
    if (m_nWarriorCount == 0) {
        showMessage(mainText("STR_FIRST_MAKE_CHARACTER"));
        return;
    }

    // Set before the branches below, because both the tutorial and the quest reply work with the
    // current character.
    user().setCurrentWarrior_idx(m_pMenuRadio->getSelectedIndex());
    user().runStopWatch();
    // The start pauses here, and the answer to the dialog carries it on.
    if (selectedWarrior().getTutorial() == TUTORIAL_NOT_ASKED) {
        dialogs().ShowYesNoDialog(mainText("STR_TUTORIAL1") + "\n" + mainText("STR_TUTORIAL2"),
                                  {this, &SelectCharacterScene::onTutorialYesNoDone});
        return;
    }

    const std::string nickname = selectedWarrior().getNickName();
    reqMyQuest(nickname);
    // Counting as met today keeps the colosseum from matching the character with itself.
    dataDB().deletePvPCharacterListOldData();
    dataDB().insertPvPCharacterInfo(nickname, nickname);
}

void SelectCharacterScene::onTutorialYesNoDone(enumPopupResult answer)
{
    if (answer == POPUP_CONFIRM) {
        tutorial().setTutorialModeOn();
        tutorial().setTutorialScene(SCENE01);
        scenes().setScene(SCENE_TUTORIAL, ETransition::None, 0.3f);
    } else {
        // Any answer but a confirmation counts as declining. It is sent to the server first, and
        // the start continues from that reply.
        tutorial().setTutorialModeOff();
        reqChangeTutorial();
    }
}

void SelectCharacterScene::reqChangeTutorial()
{
    startLoading(2);
    // The reply type is spelled out because a generic lambda does not reveal it. The reply itself
    // is ignored, so the game starts even if the refusal could not be stored.
    awaitReply<tarnwick::ResChangeTutorial>([this](const auto&) { onHandleChangeTutorialResponse(); });
    commands().sendCommand_ReqChangeTutorial(user().getUser_email(), selectedWarrior().getNickName(),
                                             TUTORIAL_DECLINED);
}

void SelectCharacterScene::onHandleChangeTutorialResponse()
{
    stopLoading();
    reqMyQuest(selectedWarrior().getNickName());
}

void SelectCharacterScene::reqMyQuest(const std::string& nickname)
{
    startLoading(2);
    awaitReply(&SelectCharacterScene::onHandleMyQuestResponse);
    commands().sendCommand_ReqMyQuest(user().getUser_email(), nickname);
}

void SelectCharacterScene::onHandleMyQuestResponse(const tarnwick::ResMyQuest& reply)
{
    stopLoading();
    // A logout or a reload may have overtaken the start.
    if (!user().getCurrentWarrior())
        return;
    // A failure does not hold the player back: the village opens with the quests the character
    // already has.
    if (reply.result_id() == tarnwick::SUCCESS)
        readQuests(reply, warrior());

    unloadSheet(LOGIN_SHEET);
    onCommonDone();
}

void SelectCharacterScene::onCommonDone()
{
    scenes().setScene(SCENE_VILLAGE, ETransition::None, 0.3f);
}

void SelectCharacterScene::onLogout()
{
    dialogs().ShowYesNoDialog(mainText("STR_LOGOUT"), {this, &SelectCharacterScene::onLogoutYesNoDone});
}

void SelectCharacterScene::onLogoutYesNoDone(enumPopupResult answer)
{
    if (answer != POPUP_CONFIRM)
        return;
    // Done before the server answers, so the saved login is dropped even if the logout request
    // fails. Exiting the game leaves it alone.
    savedLogin::logOut();
    reqLogout();
}

void SelectCharacterScene::onEnd()
{
    dialogs().ShowYesNoDialog(mainText("STR_EXIT_GAME"), {this, &SelectCharacterScene::onEndYesNoDone});
}

void SelectCharacterScene::onEndYesNoDone(enumPopupResult answer)
{
    if (answer != POPUP_CONFIRM)
        return;
    reqLogout();
    m_bExitAfterLogout = true;
}

void SelectCharacterScene::reqLogout()
{
    awaitReply(&SelectCharacterScene::onHandleLogoutResponse);
    commands().sendCommand_ReqLogout(user().getUser_email());
}

void SelectCharacterScene::onHandleLogoutResponse(const tarnwick::ResLogout& reply)
{
    // Clears the flag whatever the result. Otherwise a failed exit would make a later plain logout
    // close the game.
    const bool exits = std::exchange(m_bExitAfterLogout, false);
    if (reply.result_id() != tarnwick::SUCCESS)
        return;

    // Emptied before the login opens, so that the next account does not start with this one's
    // characters and warehouse.
    user().clearWarrior_list();
    user().clearUser_warehouse_item();
    user().clearUser_warehouse_detail_sword();
    user().clearUser_warehouse_sword();
    if (exits)
        director().end();
    else
        changeSceneToLogin();
}
