/*
 * Moves the tutorial from one step to the next. A screen's announcement is looked up in COURSE,
 * the step found there is stored in tutorial(), transSceneTo tidies up or opens a dialog for it,
 * and transSceneDone sends the player on. The step is kept in tutorial() and not in the scene, so
 * it outlasts the trip to the battle field, and onEnter picks it up on the way back. The last step
 * reports to the server and leads to the village.
 */
#include "Scene/TutorScene.h"

#include "Dialog/Player/DialogLevelUp.h"
#include "Dialog/Village/DialogGateEntrance.h"
#include "Engine/Notifications.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Texts.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Scene/Tutorial.h"
#include "Widget/Placing.h"
#include "Widget/VillageSquare.h"

#include <algorithm>

using namespace engine;

namespace {

struct CourseRow
{
    // Has to equal the announced text exactly, as onSceneDone finds the row by it.
    std::string_view done;
    TutorialScene next;
};

/// In the order of play. The step from the field to SCENE08 is taken by coming back to this scene.
constexpr CourseRow COURSE[] = {
    {"SCENE01_DONE", SCENE02},
    {"SCENE02_DONE", SCENE03},
    {"SCENE03_DONE", SCENE03_ENCHANT},
    {"SCENE03_ENCHANT_DONE", SCENE04},
    {"SCENE04_DONE", SCENE05},
    {"SCENE05_DONE", SCENE05_PRODUCE},
    {"SCENE05_PRODUCE_DONE", SCENE06},
    {"SCENE06_DONE", SCENE07},
    {"SCENE07_DONE", SCENE07_FIELD},
    {"SCENE08_DONE", SCENE09},
    {"SCENE09_DONE", SCENE09_BUYSWORD},
    {"SCENE09_BUYSWORD_DONE", SCENE10},
    {"SCENE10_DONE", SCENE11},
    {"SCENE11_DONE", SCENE11_DRINKPOTION},
    {"SCENE11_DRINKPOTION_DONE", SCENE12},
    {"SCENE12_DONE", TUTORIAL_END},
};

/// A value of a character's tutorial field.
constexpr int TUTORIAL_COMPLETED = 1;

// The weak pointer is empty once its dialog is gone, so one that has already been closed is passed
// over.
void closeIfOpen(const WeakPtr<CDialog>& dialog)
{
    if (dialog)
        dialog->hide();
}

} // namespace

// "SCENE02_DONE", for example, gives SCENE03: the inn's dialog is closed and the blacksmith lit. A
// text without a row changes nothing.
void CTutorScene::onSceneDone(const Object* announcement)
{
    const auto row = std::ranges::find(COURSE, TextObject::of(announcement), &CourseRow::done);
    if (row == std::end(COURSE))
        return;
    // Stored before moving on, because transSceneToNextScene and transSceneDone read the step back
    // from tutorial().
    tutorial().setTutorialScene(row->next);
    transSceneToNextScene();
}

void CTutorScene::transSceneToNextScene()
{
    transSceneTo(tutorial().getTutorialScene());
}

void CTutorScene::transSceneTo(TutorialScene step)
{
    switch (step) {
    // Returns instead of breaking: endIntroduction calls transSceneDone itself, and going on below
    // would run it twice.
    case SCENE02: endIntroduction(); return;
    case SCENE03:
    // The inn is where both SCENE02 and the last talks take place, so both ends close the same
    // dialog.
    case TUTORIAL_END: closeIfOpen(m_innEntranceDialog); break;
    case SCENE03_ENCHANT: m_enchantDialog = dialogs().ShowEnchantDialog(); break;
    case SCENE04: closeIfOpen(m_enchantDialog); break;
    case SCENE05_PRODUCE: dialogs().ShowMagicProduceDialog(); break;
    case SCENE07: closeIfOpen(m_magicEntranceDialog); break;
    case SCENE09: discard(m_gateEntranceDialog); break;
    case SCENE11: closeIfOpen(m_storeEntranceDialog); break;
    case SCENE12: closeIfOpen(m_myInfoDialog); break;
    default: break;
    }
    transSceneDone();
}

// Takes no step as a parameter, since it also serves as the callback at the end of the
// introduction's fade.
void CTutorScene::transSceneDone()
{
    switch (tutorial().getTutorialScene()) {
    case SCENE02:
    case SCENE11: doFocusButton(PLACE_INN); break;
    case SCENE03: doFocusButton(PLACE_BLACKSMITH); break;
    case SCENE05: doFocusButton(PLACE_MAGIC_WORKSHOP); break;
    case SCENE07: doFocusButton(PLACE_GATE); break;
    case SCENE07_FIELD: setOutForTheField(); break;
    case SCENE09: doFocusButton(PLACE_STORE); break;
    case SCENE09_BUYSWORD: dialogs().ShowStoreDialog(); break;
    case SCENE11_DRINKPOTION: m_myInfoDialog = dialogs().ShowMyInfoDialog(); break;
    case TUTORIAL_END: reqChangeTutorial(); break;
    default:
        // The room that is open goes on with its next talk.
        break;
    }
}

void CTutorScene::endIntroduction()
{
    using namespace actions;
    if (!m_introduction)
        return transSceneDone();
    // The box goes at once, while the figure takes a second to fade. m_introduction stays filled
    // meanwhile, as the figure is reached through it.
    discard(m_speechBox);
    m_introduction->warriorFigure()->runAction(sequence({fadeOut(1), call({this, &CTutorScene::transSceneDone})}));
}

void CTutorScene::setOutForTheField()
{
    // Worn on the client only, on purpose: the server is not told.
    const std::vector<user_items>& swords = warrior().getUser_sword();
    // The first sword in the list is worn, or 0 stands for none if the list is empty.
    warrior().setWear_sword(swords.empty() ? 0 : swords.front().uid);
    // The step stays at SCENE07_FIELD, by which onEnter knows that SCENE08 is due when the player
    // returns.
    scenes().setScene(SCENE_BATTLE_FIELD, ETransition::Fade, 0.3f);
}

void CTutorScene::startTutorialScene08()
{
    // Set before the gate's dialog is created, so that it finds SCENE08 as the current step from
    // the start.
    tutorial().setTutorialScene(SCENE08);
    m_gateEntranceDialog = m_background->addChild(engine::create<CDialogGateEntrance>(), 3000);
}

void CTutorScene::reqChangeTutorial()
{
    startLoading(2);
    awaitReply(&CTutorScene::onHandleChangeTutorialResponse);
    commands().sendCommand_ReqChangeTutorial(user().getUser_email(), warrior().getNickName(), TUTORIAL_COMPLETED);
}

void CTutorScene::onHandleChangeTutorialResponse(const tarnwick::ResChangeTutorial& reply)
{
    stopLoading();
    // A refusal skips the rewards but still leads to the village, so the player is not held in the
    // tutorial. After a success onTutorialComplete is handed to the popup as its callback.
    if (reply.result_id() != tarnwick::SUCCESS) {
        onTutorialComplete();
        return;
    }
    // Level 3 on purpose, whatever the reply says.
    const std::string message = mainText("STR_LEVEL") + " 3" + mainText("STR_LEVEL_SUCCESS");
    CDialogLevelUp* popup =
        dialogs().ShowLevelUpDialog(message, toRewards(reply.items()), {this, &CTutorScene::onTutorialComplete});
    if (popup)
        popup->setTitleMessage(tutorialText("TUTORIAL_COMPLETE"));
}

void CTutorScene::onTutorialComplete()
{
    scenes().setScene(SCENE_VILLAGE, ETransition::None, 0.3f);
}
