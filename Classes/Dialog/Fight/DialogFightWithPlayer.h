#pragma once

#include "Combat/Effects.h"
#include "Data/WarriorLookTable.h"
#include "Dialog/Common/ExitPopup.h"
#include "Engine/Callback.h"
#include "Model/Warrior.h"

class FightLog;
class FighterFigure;
struct StatusColumns;

namespace tarnwick {
class ResColosseumCombatResult;
}

/// The current character against another player's, in real time. Both sides run the same loop of swing, landing and
/// wait until one falls; then the winner is reported, and the result popup leads back to the opener.
class CDialogFightWithPlayer : public ExitPopup
{
public:
    static auto create(const CWarrior& opponent, bool isChaos)
    {
        return engine::create<CDialogFightWithPlayer>(opponent, isChaos);
    }

    CDialogFightWithPlayer(CWarrior opponent, bool isChaos);
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    // Hooks for debugging.
    void UserWarriorSwordAttackDone() const {}
    void FightWarriorSwordAttackDone() const {}

private:
    using Step = void (CDialogFightWithPlayer::*)();

    /// One of the two warriors. The poison and the stun are those that he inflicts.
    struct Side
    {
        // A node has one timer for each member, and each step of a loop is named for its side, so each side has
        // members of its own for them.
        Step attack;
        void (CDialogFightWithPlayer::*swordAttackEffect)(bool critical);
        Step attackDone;
        Step stand;
        Step dead;
        Step poisonTick;

        std::string nickname;
        combat::Fighter fighter;
        WARRIOR_ID look = WARRIOR_PLAIN;
        int hp = 0; ///< May go below 0.
        int totalHp = 0;
        combat::Blow blow; ///< Of the swing under way.

        bool dotRunning = false;
        int dotDamage = 0;
        bool topazActive = false;
        float topazDuration = combat::BASE_STUN_SECONDS;

        engine::Node* hpBar = nullptr;
        FighterFigure* figure = nullptr;
    };

    bool isUser(const Side& side) const { return &side == &m_user; }
    Side& foeOf(const Side& side) { return isUser(side) ? m_opponent : m_user; }

    // The screen
    void createBackGround();
    void createStatus(Side& side, const StatusColumns& columns);
    void createFigure(Side& side);
    void addDisplayMessage(const std::string& text, engine::Color color);
    void logBlow(const Side& attacker, EFFECT_TYPE hit, int damage);
    engine::Vec2 effectPlaceOn(const Side& target) const;
    void damageTextAnimation(EFFECT_TYPE type, int value, const Side& target);

    // The fight
    void startFight();
    /// False, once the fall of a side has been started.
    bool updateFightStatus();

    void UserWarriorAttack() { swing(m_user); }
    void UserWarriorSwordAttackEffect(bool critical) { swordAttackEffect(m_user, critical); }
    void UserWarriorAttackDone() { attackDone(m_user, getWarriorAttackPoint()); }
    int getWarriorAttackPoint() { return attackPoint(m_user); }
    void UserWarriorStn();
    void UserWarriorStnDone() {}
    void UserWarriorDead() { fall(m_user, {this, &CDialogFightWithPlayer::UserWarriorDeadDone}); }
    void UserWarriorDeadDone() { onColLose(); }
    void setUserHP(float ratio);

    void FightWarriorAttack() { swing(m_opponent); }
    void FightWarriorSwordAttackEffect(bool critical) { swordAttackEffect(m_opponent, critical); }
    void FightWarriorAttackDone() { attackDone(m_opponent, getFightWarriorAttackPoint()); }
    int getFightWarriorAttackPoint() { return attackPoint(m_opponent); }
    void FightWarriorStn();
    void FightWarriorStnDone() {}
    void FightWarriorDead() { fall(m_opponent, {this, &CDialogFightWithPlayer::FightWarriorDeadDone}); }
    void FightWarriorDeadDone() { onColWin(); }
    void setFightWarriorHP(float ratio);

    // What the two loops do alike
    void swing(Side& attacker);
    void swordAttackEffect(Side& attacker, bool critical);
    int attackPoint(Side& attacker);
    void attackDone(Side& attacker, int damage);
    void hurt(Side& target, int damage);
    void fall(Side& loser, engine::Callback<> onFallen);

    void doStartDotAnimation() { startPoison(m_user); }
    void doStopDotAnimation() { stopPoison(m_user); }
    void DotDamageAnimation() { tickPoison(m_user); }
    void doStartFightWarriorDotAnimation() { startPoison(m_opponent); }
    void doStopFightWarriorDotAnimation() { stopPoison(m_opponent); }
    void FightWarriorDotDamageAnimation() { tickPoison(m_opponent); }
    void startPoison(Side& attacker);
    void stopPoison(Side& attacker);
    void tickPoison(const Side& attacker);
    void TopazAnimation(Side& attacker);
    void TopazAnimationDone();

    // The outcome
    void onColWin();
    void onColLose();
    void reqColosseumCombatResult(const CWarrior& winner, const CWarrior& loser, bool won);
    void onHandleColosseumCombatResultResponse(const tarnwick::ResColosseumCombatResult& reply);
    void onColWinDone(enumPopupResult answer);
    void onColLoseDone(enumPopupResult answer) { onColWinDone(answer); }

    CWarrior m_fightWarrior;
    bool m_isChaos;
    combat::Rolls m_rolls;

    Side m_user{.attack = &CDialogFightWithPlayer::UserWarriorAttack,
                .swordAttackEffect = &CDialogFightWithPlayer::UserWarriorSwordAttackEffect,
                .attackDone = &CDialogFightWithPlayer::UserWarriorAttackDone,
                .stand = &CDialogFightWithPlayer::UserWarriorStn,
                .dead = &CDialogFightWithPlayer::UserWarriorDead,
                .poisonTick = &CDialogFightWithPlayer::DotDamageAnimation};
    Side m_opponent{.attack = &CDialogFightWithPlayer::FightWarriorAttack,
                    .swordAttackEffect = &CDialogFightWithPlayer::FightWarriorSwordAttackEffect,
                    .attackDone = &CDialogFightWithPlayer::FightWarriorAttackDone,
                    .stand = &CDialogFightWithPlayer::FightWarriorStn,
                    .dead = &CDialogFightWithPlayer::FightWarriorDead,
                    .poisonTick = &CDialogFightWithPlayer::FightWarriorDotDamageAnimation};
    bool m_fightOver = false;
    bool m_isWin = false;

    FightLog* m_log = nullptr;
};
