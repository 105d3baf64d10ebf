/*
 * Drives a run through the infinite dungeon as a loop over m_step. For each step it requests the
 * monster, then the reward, then opens the encounter and the fight; a won fight raises m_step and
 * starts the next round. A refused reply, a monster that cannot be looked up or the last step won
 * leads to endRun, while any other end of a fight goes straight back to the village. Monster
 * sheets are swapped as the steps move from one dungeon to the next.
 */
#include "Scene/InfiniteScene.h"

#include "Data/Places.h"
#include "Data/Sheets.h"
#include "Dialog/Fight/EncounterPopup.h"
#include "Dialog/Fight/FightScreen.h"
#include "Manager/AudioManager.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/SceneManager.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/MonsterCommand.pb.h"

using namespace engine;

namespace {

constexpr int STEPS_PER_DUNGEON = 5;
constexpr int LAST_STEP = STEPS_PER_DUNGEON * FIELD_DUNGEON_5;

/// The steps borrow their monsters from one dungeon after the other.
void keepSheetsForStep(int step)
{
    // Steps 1 to 5 give dungeon 1, and step 6 gives (6 - 1) / 5 + 1 = 2. The sheets of all
    // dungeons before it are unloaded, so the result does not depend on which step came before.
    const int dungeon = (step - 1) / STEPS_PER_DUNGEON + 1;
    for (int passed = FIELD_DUNGEON_1; passed < dungeon; ++passed)
        unloadMonsterSheets(passed);
    if (dungeon >= FIELD_DUNGEON_5)
        unloadSheet(GREMLIN_SHEET);
    loadMonsterSheets(dungeon);
    // Runs after the unloading, since a sheet that is still loaded would keep its textures in use.
    textures().removeUnused();
}

} // namespace

bool InfiniteScene::init()
{
    keepSheetsForStep(m_step);
    prepareFightSheets();
    sounds().playBG(AudioManager::BATTLE_MUSIC);
    return true;
}

// Starting the chain only here keeps the first encounter from opening during the transition.
void InfiniteScene::onEnterTransitionDidFinish()
{
    CSceneBase::onEnterTransitionDidFinish();
    reqGetMonsterFromEnterInfinite();
}

void InfiniteScene::onExit()
{
    CSceneBase::onExit();
    unloadAllMonsterSheets();
    textures().removeUnused();
}

void InfiniteScene::reqGetMonsterFromEnterInfinite()
{
    startLoading(2);
    awaitReply(&InfiniteScene::onHandleGetMonsterFromEnterInfiniteResponse);
    commands().sendCommand_ReqGetMonsterFromEnterInfinite(m_step, warrior().getNickName());
}

// On success the loading indicator stays up, because the reward is requested at once and its
// handler takes the indicator down. A refusal ends the chain, so it has to be taken down here.
void InfiniteScene::onHandleGetMonsterFromEnterInfiniteResponse(const tarnwick::ResGetMonsterFromEnterInfinite& reply)
{
    if (reply.result_id() != tarnwick::SUCCESS) {
        onRemoveLoading();
        endRun();
        return;
    }
    readMonster(reply, m_monster);
    reqGetInfiniteReward();
}

void InfiniteScene::reqGetInfiniteReward()
{
    awaitReply(&InfiniteScene::onHandleGetInfiniteRewardResponse);
    commands().sendCommand_ReqGetInfiniteReward(m_step);
}

void InfiniteScene::onHandleGetInfiniteRewardResponse(const tarnwick::ResGetInfiniteReward& reply)
{
    onRemoveLoading();
    if (reply.result_id() != tarnwick::SUCCESS) {
        endRun();
        return;
    }
    // Added before the fight, so during a step the list is one longer than the number of steps
    // won.
    m_rewards.push_back({.item_id = reply.item_id(), .count = reply.ea()});
    onCallInfiDialog();
}

void InfiniteScene::onRemoveLoading()
{
    stopLoading();
}

void InfiniteScene::onCallInfiDialog()
{
    if (lookUpMonster(m_monster, m_monsterInfo))
        dialogs().ShowInfiniteMonsterDialog(m_monster, m_monsterInfo, m_rewards, m_step,
                                            {this, &InfiniteScene::onMeetWithMonsterDone});
    else
        endRun();
}

void InfiniteScene::onMeetWithMonsterDone()
{
    dialogs().ShowFightWithMonsterDialog(m_monster, m_monsterInfo, FightKind::Infinite, m_step, m_rewards,
                                         {this, &InfiniteScene::onFightWithMonsterDone});
}

void InfiniteScene::onFightWithMonsterDone(FightExit outcome)
{
    if (outcome != FightExit::StepWon) {
        returnToVillage();
        return;
    }
    // The step is raised before the request, which sends m_step to the server, and before endRun,
    // which counts the steps won as m_step - 1.
    keepSheetsForStep(++m_step);
    if (m_step > LAST_STEP)
        endRun();
    else
        reqGetMonsterFromEnterInfinite();
}

void InfiniteScene::endRun()
{
    const int stepsWon = m_step - 1;
    if (stepsWon == 0) {
        returnToVillage();
        return;
    }
    // A surplus reward belongs to a step that was fetched but not won. At step 4 with 4 rewards, 4
    // > 3 gives Retreated; with 3 rewards, 3 > 3 fails and gives Cleared.
    const InfiResult kind = std::ssize(m_rewards) > stepsWon ? InfiResult::Retreated : InfiResult::Cleared;
    dialogs().ShowDialogInfiFightResult(stepsWon, m_rewards, {this, &InfiniteScene::onGoToVilliageDone}, kind);
}

void InfiniteScene::onGoToVilliageDone()
{
    returnToVillage();
}
