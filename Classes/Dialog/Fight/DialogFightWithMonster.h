#pragma once

#include "Combat/Effects.h"
#include "Data/MonsterFactory.h"
#include "Data/WarriorLookTable.h"
#include "Dialog/Fight/FightKind.h"
#include "Dialog/Inventory/DialogInventory.h"
#include "Model/Monster.h"
#include "Network/QuestReportQueue.h"

class FightLog;
class FighterFigure;

namespace tarnwick {
class ResCashDecrease;
class ResChangeHp;
class ResDungeonExploreDone;
class ResExpIncrease;
class ResGetCharacterInfoNickname;
class ResGetMonsterDropItemList;
class ResInfiDungeonExploreDone;
class ResItemUse;
} // namespace tarnwick

/// The current character against one monster, in real time. Each side runs its own loop of attack, landing and wait
/// until one falls; then a chain of requests reports the outcome, with the result sheets in between.
/// Of the inventory it uses only the item search and the re-sync.
class CDialogFightWithMonster : public CDialogInventory
{
public:
    static auto create(const CMonster& fought, const monster& info, FightKind kind = FightKind::Dungeon1)
    {
        return engine::create<CDialogFightWithMonster>(fought, info, kind);
    }

    CDialogFightWithMonster(CMonster fought, monster info, FightKind kind);
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    void setExitCallBackHandler(AnswerCallback<FightExit> onExit) { m_onExit = std::move(onExit); }
    void setInfiStep(int step) { m_infiStep = step; }
    void setInfiRewardItem(std::vector<user_items> rewards) { m_infiRewardItems = std::move(rewards); }

    void onDialogExit();
    void onDialogTimeout() { onDialogExit(); }

    // Hooks for debugging.
    void logMonsterInfo() const {}
    void UserWarriorSwordAttackDone() const {}

private:
    /// Decides what the next reply leads to.
    enum class AfterFight
    {
        Nothing,
        Won,
        WonLastOfRun,
        LevelUp,
        Lost,
        StepWon,
        StepLost,
        RunningAway,
    };

    // The screen
    void createBackGround();
    void createMonsterStatus();
    void createUserStatus();
    void setMonsterHP(float ratio);
    void setUserHP(float ratio);
    void setUserExp(float ratio);
    void addDisplayMessage(const std::string& text, engine::Color color);
    void addButtonRunAway();
    void onRunAway();
    void onRunAwayYesNoDone(enumPopupResult answer);

    // The fight
    void startFight();
    /// False, once the fall of a side has been started.
    bool updateFightStatus();
    void hurtMonster(int damage);
    void damageTextAnimation(EFFECT_TYPE type, int value, bool overMonster);

    void UserWarriorAttack();
    void UserWarriorSwordAttackEffect(bool critical);
    void UserWarriorAttackDone();
    int getWarriorAttackPoint();
    void UserWarriorStn();
    void UserWarriorStnDone();
    void UserWarriorDead();
    void UserWarriorDeadDone();
    void LevelUpAnimation();
    void onLevelUpAnimationDone() { reqGetMonsterDropItemList(); }

    void MonsterAttack();
    void MonsterAttackEffect(bool heavy);
    void MonsterAttackDone(bool heavy);
    int getMonsterAttackPoint(bool heavy);
    void MonsterStn();
    void MonsterStnDone();
    void doStartMonsterStnAnimation(float interval) { schedule(&CDialogFightWithMonster::MonsterStn, interval); }
    void doStopMonsterStnAnimation() { unschedule(&CDialogFightWithMonster::MonsterStn); }
    void MonsterDead();
    void MonsterDeadDone();
    /// Replaces the monster's figure by a still of that action, which cuts short whatever the old one was doing.
    void poseMonster(int actionKey, engine::Node* parent, int z = 0);

    void doStartDotAnimation();
    void doStopDotAnimation();
    void DotDamageAnimation();
    void TopazAnimation(float duration);
    void TopazAnimationDone();

    // The outcome
    void onWarriorWin() { reportOutcome(AfterFight::Won, m_userHp); }
    void onWarriorLose() { reportOutcome(AfterFight::Lost, 0); }
    void onInfiWarriorWin() { reportOutcome(AfterFight::StepWon, m_userHp); }
    void onInfiWarriorLose() { reportOutcome(AfterFight::StepLost, 0); }
    void reportOutcome(AfterFight outcome, int hp);
    void reqChangeHp(int hp);
    void onHandleChangeHpResponse(const tarnwick::ResChangeHp& reply);

    void reqExpIncrease();
    void onHandleExpIncreaseResponse(const tarnwick::ResExpIncrease& reply);
    void reqGetMonsterDropItemList();
    void onHandleGetMonsterDropItemListResponse(const tarnwick::ResGetMonsterDropItemList& reply);
    void onWarriorWinDone(FightResult answer);
    // These two hide the re-sync's members of the same names, and must not override them.
    void reqGetCharacterInfoNickname();
    void onHandleGetCharacterInfoNicknameResponse(const tarnwick::ResGetCharacterInfoNickname& reply);
    void showTrophies();
    void onWarriorTrophyResult();

    FightResult reviveOffer();
    void onWarriorLoseDone(FightResult answer);
    void onCashShortageDone();
    void reqCashDecrease();
    void onHandleCashDecreaseResponse(const tarnwick::ResCashDecrease& reply);
    void reqItemUse(const std::vector<user_items>& items);
    void onHandleItemUseResponse(const tarnwick::ResItemUse& reply);
    /// The revive, at the end of the re-sync that follows the payment.
    void onEventCharacterUpdateDone() override;

    void reqDungeonExploreDone();
    void onHandleRunAwayDungeonExploreDoneResponse(const tarnwick::ResDungeonExploreDone& reply);
    void reqInfiDungeonExploreDone();
    void onHandleInfiDungeonExploreDoneResponse(const tarnwick::ResInfiDungeonExploreDone& reply);
    void onInfiWarriorWinDone();
    void onInfiWarriorLoseDone() { exitWith(FightExit::StepLost); }

    void exitWith(FightExit result);
    /// Without telling the opener.
    void leaveForVillage();

    CMonster m_monster;
    monster m_monsterInfo;
    FightKind m_fightKind;
    combat::Fighter m_user;
    WARRIOR_ID m_userLook = WARRIOR_PLAIN;
    combat::Rolls m_rolls;

    // Either side may go below 0.
    int m_monsterHp = 0;
    int m_monsterTotalHp = 0;
    int m_userHp = 0;
    int m_userTotalHp = 0;
    bool m_fightOver = false;

    combat::Blow m_userBlow;
    bool m_userDotRunning = false;
    int m_userDotDamage = 0;
    bool m_userTopazActive = false;
    float m_userTopazDuration = combat::BASE_STUN_SECONDS;

    AfterFight m_afterFightStep = AfterFight::Nothing;
    bool m_requestPending = false; ///< The report of running away is under way.
    QuestReportQueue m_questReports{*this};
    int m_infiStep = 1;
    std::vector<user_items> m_infiRewardItems;
    FightExit m_exitResult = FightExit::Left;
    AnswerCallback<FightExit> m_onExit;

    engine::Node* m_monsterHpBar = nullptr;
    engine::Node* m_userHpBar = nullptr;
    engine::Node* m_userExpBar = nullptr;
    FightLog* m_log = nullptr;
    FighterFigure* m_userFigure = nullptr;
    engine::Sprite* m_monsterSprite = nullptr;
};
