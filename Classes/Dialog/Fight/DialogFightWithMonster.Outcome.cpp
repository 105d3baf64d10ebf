/*
 * Carries the end of a fight through a chain of server requests, each reply handler starting the
 * next link. `reportOutcome` notes the outcome in `m_afterFightStep` and saves the hit points;
 * later handlers branch on that field, so it must stay right until the chain ends. A dungeon win
 * goes through experience, drops, result sheet, quest reports and a character refresh, then on to
 * the next fight or the trophies. A loss offers a revival, which resumes the same fight, or the
 * way back to the village. Fleeing reports the run and closes the dialog.
 */
#include "Dialog/Fight/DialogFightWithMonster.h"

#include "Combat/Options.h"
#include "Data/ItemFactory.h"
#include "Data/Places.h"
#include "Data/Sheets.h"
#include "Dialog/Fight/RunReports.h"
#include "Engine/Frames.h"
#include "Manager/AudioManager.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/QuestManager.h"
#include "Manager/SceneManager.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Network/proto/DataCommand.pb.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Network/proto/MonsterCommand.pb.h"
#include "Network/proto/UserCommand.pb.h"
#include "Scene/Tutorial.h"
#include "Widget/Bar.h"

namespace {

constexpr std::size_t MONSTERS_PER_RUN = 5;
constexpr int REVIVE_GEMS = 5;
constexpr double REVIVE_DELAY = 0.5;

void switchToTutorial()
{
    // The sheets are unloaded first, so that `removeUnused` can also drop textures that only they
    // were holding.
    unloadMonsterSheets(FIELD_DUNGEON_1);
    unloadSheet(GREMLIN_SHEET);
    engine::textures().removeUnused();
    scenes().setScene(SCENE_TUTORIAL, ETransition::Fade, 0.2f);
}

} // namespace

void CDialogFightWithMonster::reportOutcome(AfterFight outcome, int hp)
{
    // While the report of a flight is under way, an outcome that comes in late must not start a
    // second chain.
    if (m_requestPending)
        return;
    m_afterFightStep = outcome;
    // A last blow can push the points below 0: -7 is saved as 0.
    reqChangeHp(std::max(hp, 0));
}

void CDialogFightWithMonster::reqChangeHp(int hp)
{
    // Not every chain ends in a refresh of the character, and the next fight starts from this value.
    warrior().setCurrent_hp(hp);
    awaitReply(&CDialogFightWithMonster::onHandleChangeHpResponse);
    commands().sendCommand_ReqChangeHp(warrior().getNickName(), hp);
}

void CDialogFightWithMonster::onHandleChangeHpResponse(const tarnwick::ResChangeHp&)
{
    // The reply's content is not looked at; the step noted before the request alone decides how to
    // go on. Nothing is the step of a revival, where saving the points is all there is to do.
    switch (m_afterFightStep) {
    case AfterFight::Nothing: break;
    case AfterFight::Won:
    case AfterFight::WonLastOfRun: reqExpIncrease(); break;
    case AfterFight::LevelUp: LevelUpAnimation(); break;
    case AfterFight::Lost:
        sounds().playEffect("lose.mp3");
        dialogs().ShowDialogFightResult({this, &CDialogFightWithMonster::onWarriorLoseDone}, reviveOffer(),
                                        m_monsterInfo, m_monster);
        break;
    case AfterFight::StepWon:
        dialogs().ShowDialogInfiFightResult(
            m_infiStep, m_infiRewardItems, {this, &CDialogFightWithMonster::onInfiWarriorWinDone}, InfiResult::StepWon);
        break;
    case AfterFight::StepLost:
        dialogs().ShowDialogInfiFightResult(m_infiStep, m_infiRewardItems,
                                            {this, &CDialogFightWithMonster::onInfiWarriorLoseDone},
                                            InfiResult::StepLost);
        break;
    case AfterFight::RunningAway:
        if (m_fightKind == FightKind::Infinite)
            reqInfiDungeonExploreDone();
        else
            reqDungeonExploreDone();
        break;
    }
}

void CDialogFightWithMonster::exitWith(FightExit result)
{
    // Set before the exit, because the opener's handler is called from within `onDialogExit`.
    m_exitResult = result;
    onDialogExit();
}

void CDialogFightWithMonster::leaveForVillage()
{
    returnToVillage();
    hide();
}

// A win in a dungeon

void CDialogFightWithMonster::reqExpIncrease()
{
    awaitReply(&CDialogFightWithMonster::onHandleExpIncreaseResponse);
    commands().sendCommand_ReqExpIncrease(warrior().getNickName(), m_monster.getReward_exp());
}

void CDialogFightWithMonster::onHandleExpIncreaseResponse(const tarnwick::ResExpIncrease& reply)
{
    const bool succeeded = reply.result_id() == tarnwick::SUCCESS;
    if (succeeded)
        setUserExp(barRatio(reply.exp_now(), reply.exp_need()));

    // A new level fills the hit points, so they are saved a second time, and the reply to that
    // plays the level-up effect. Without a new level, or if the request failed, the chain goes
    // straight to the drops.
    if (succeeded && reply.level() > warrior().getLevel()) {
        setUserHP(1);
        reportOutcome(AfterFight::LevelUp, reply.total_hp());
    } else {
        reqGetMonsterDropItemList();
    }
}

void CDialogFightWithMonster::reqGetMonsterDropItemList()
{
    // The request's "lucky" is the drop option, not the lucky one.
    const bool lucky = m_user.sword && combat::hasOption(m_user.sword->options_all, OPTION_ITEM_DROP_INCREASE);
    awaitReply(&CDialogFightWithMonster::onHandleGetMonsterDropItemListResponse);
    commands().sendCommand_ReqGetMonsterDropItemList(m_monster.getMonster_id(), lucky);
}

void CDialogFightWithMonster::onHandleGetMonsterDropItemListResponse(const tarnwick::ResGetMonsterDropItemList& reply)
{
    // A level-up has left its own step in this field, so the win has to be noted again for the
    // handlers that follow.
    m_afterFightStep = AfterFight::Won;
    if (reply.result_id() == tarnwick::SUCCESS) {
        // The drops must be in the monster before it joins the hunting list, as the trophy sheet
        // takes its items and gold from there.
        readDrops(reply, m_monster);
        warrior().addHunting_monster(m_monster);
        // The list already holds this kill, so the fifth recorded one ends the run. A failed reply
        // records nothing, and the run then goes on by one more fight.
        if (warrior().getHunting_monster().size() == MONSTERS_PER_RUN)
            m_afterFightStep = AfterFight::WonLastOfRun;
    }
    sounds().playEffect("win.mp3");
    dialogs().ShowDialogFightResult({this, &CDialogFightWithMonster::onWarriorWinDone}, FightResult::Won, m_monsterInfo,
                                    m_monster);
}

void CDialogFightWithMonster::onWarriorWinDone(FightResult answer)
{
    // Leaving here skips the report of the kill, on purpose.
    if (answer != FightResult::Won) {
        // The sheet shows what the hunting list holds by now, this kill included if its drops came
        // through.
        showTrophies();
        return;
    }
    // The character is refreshed from the callback, so the refresh follows the quest reports.
    m_questReports.send(questManager().reportsFor(QUEST_HUNT, {m_monster.getMonster_id()}),
                        [this] { reqGetCharacterInfoNickname(); });
}

void CDialogFightWithMonster::reqGetCharacterInfoNickname()
{
    // A won step returns early from the reply handler, before `stopLoading`; showing the loading
    // sign for it would leave the sign up.
    if (m_afterFightStep != AfterFight::StepWon)
        startLoading(2);
    awaitReply(&CDialogFightWithMonster::onHandleGetCharacterInfoNicknameResponse);
    commands().sendCommand_ReqGetCharacterInfoNickname(warrior().getNickName());
}

void CDialogFightWithMonster::onHandleGetCharacterInfoNicknameResponse(
    const tarnwick::ResGetCharacterInfoNickname& reply)
{
    // If the refresh fails, the character keeps his old values and the chain still goes on.
    if (reply.result_id() == tarnwick::SUCCESS)
        readCharacter(reply, warrior());

    if (m_afterFightStep == AfterFight::StepWon) {
        exitWith(FightExit::StepWon);
        return;
    }
    stopLoading();
    if (m_afterFightStep == AfterFight::Won)
        onDialogExit();
    else if (m_afterFightStep == AfterFight::WonLastOfRun)
        showTrophies();
}

void CDialogFightWithMonster::showTrophies()
{
    dialogs().ShowDialogFightTrophyResult({this, &CDialogFightWithMonster::onWarriorTrophyResult});
}

void CDialogFightWithMonster::onWarriorTrophyResult()
{
    if (tutorial().isTutoring())
        switchToTutorial();
    else
        leaveForVillage();
    // Emptied only at the end of the run, because the trophy sheet is built from this list.
    // Otherwise the old kills would count towards the next run's five.
    warrior().clearHunting_monster();
}

// A loss in a dungeon

FightResult CDialogFightWithMonster::reviveOffer()
{
    // The item comes before gems: a player with the item and 20 gems is offered the item. Without
    // it, 5 gems are enough for the gem offer, and 4 lead to the village.
    if (searchInventoryItem(itemFactory().getItem(ITEM_REVIVE), 1))
        return FightResult::ReviveWithItem;
    return user().getCash() >= REVIVE_GEMS ? FightResult::ReviveForGems : FightResult::BackToVillage;
}

void CDialogFightWithMonster::onWarriorLoseDone(FightResult answer)
{
    const std::vector<user_items>& supplies = warrior().getUser_supplies();
    // The answer names only the way of reviving, so the entry to use up is looked up again here.
    const auto reviveItem = std::ranges::find(supplies, ITEM_REVIVE, &user_items::item_id);

    // If the item is no longer there, the second branch catches the answer and leads to the
    // village, just as it does for Exit and BackToVillage. What remains is the gem offer, for
    // which the balance is checked once more.
    if (answer == FightResult::ReviveWithItem && reviveItem != supplies.end())
        reqItemUse({*reviveItem});
    else if (answer != FightResult::ReviveForGems)
        leaveForVillage();
    else if (user().getCash() >= REVIVE_GEMS)
        reqCashDecrease();
    else
        dialogs().ShowOneButtonDialog("보석 수량이 부족합니다.", {this, &CDialogFightWithMonster::onCashShortageDone});
}

void CDialogFightWithMonster::onCashShortageDone()
{
    returnToVillage();
}

void CDialogFightWithMonster::reqCashDecrease()
{
    awaitReply(&CDialogFightWithMonster::onHandleCashDecreaseResponse);
    commands().sendCommand_ReqCashDecrease(user().getUser_email(), REVIVE_GEMS);
}

void CDialogFightWithMonster::onHandleCashDecreaseResponse(const tarnwick::ResCashDecrease& reply)
{
    if (reply.result_id() != tarnwick::SUCCESS) {
        leaveForVillage();
        return;
    }
    // The server's balance is taken over as it is, so the price is not subtracted here as well.
    user().setCash(reply.cash());
    updateSyncServerData(false);
}

void CDialogFightWithMonster::reqItemUse(const std::vector<user_items>& items)
{
    awaitReply(&CDialogFightWithMonster::onHandleItemUseResponse);
    commands().sendCommand_ReqItemUse(items);
}

void CDialogFightWithMonster::onHandleItemUseResponse(const tarnwick::ResItemUse& reply)
{
    if (reply.result_id() == tarnwick::SUCCESS)
        updateSyncServerData(false);
    else
        leaveForVillage();
}

// Resumes the fight after a revival with full hit points for the character. The monster's points
// are not touched, so the damage done before the fall still counts.
void CDialogFightWithMonster::onEventCharacterUpdateDone()
{
    CDialogInventory::onEventCharacterUpdateDone();
    m_userHp = m_userTotalHp;
    // With the step Nothing the full points are saved and the reply starts no further request.
    reportOutcome(AfterFight::Nothing, m_userHp);
    setUserHP(1);
    // Must be false before `startFight` runs, or neither side would attack.
    m_fightOver = false;
    scheduleOnce(&CDialogFightWithMonster::startFight, REVIVE_DELAY);
}

// Running away, which forfeits the loot of the whole run

void CDialogFightWithMonster::reqDungeonExploreDone()
{
    // From here until the reply `reportOutcome` does nothing, so the fight cannot also end in a
    // win or a loss.
    m_requestPending = true;
    startLoading(2);
    awaitReply(&CDialogFightWithMonster::onHandleRunAwayDungeonExploreDoneResponse);
    // No items and 0 gold are reported, but the kills still count: after three recorded monsters
    // the report says 3.
    sendDungeonRun({}, static_cast<int>(warrior().getHunting_monster().size()), 0);
}

void CDialogFightWithMonster::onHandleRunAwayDungeonExploreDoneResponse(const tarnwick::ResDungeonExploreDone&)
{
    // Cleared whether or not the server accepted the report; the player leaves in either case.
    m_requestPending = false;
    stopLoading();
    returnToVillage();
    onDialogExit();
}

void CDialogFightWithMonster::reqInfiDungeonExploreDone()
{
    // Blocks late outcomes here too, but without the loading sign, so the reply handler has none
    // to take down.
    m_requestPending = true;
    awaitReply(&CDialogFightWithMonster::onHandleInfiDungeonExploreDoneResponse);
    sendInfiniteRun(m_infiStep, ITEM_NONE, 0, 0);
}

void CDialogFightWithMonster::onHandleInfiDungeonExploreDoneResponse(const tarnwick::ResInfiDungeonExploreDone&)
{
    m_requestPending = false;
    // The infinite dungeon's scene goes to the village after every exit but a won step.
    onDialogExit();
}

// A won step of the infinite dungeon

void CDialogFightWithMonster::onInfiWarriorWinDone()
{
    // Both ways end in `exitWith(FightExit::StepWon)`. Without reports the character is refreshed
    // first, and the step StepWon brings that reply to the same exit; with reports the exit
    // follows once the queue is through.
    const auto reports = questManager().reportsFor(QUEST_CLIMB, {m_infiStep});
    if (reports.empty())
        reqGetCharacterInfoNickname();
    else
        m_questReports.send(reports, [this] { exitWith(FightExit::StepWon); });
}
