#pragma once

#include "Combat/Effects.h"
#include "Data/WarriorLookTable.h"
#include "Dialog/Common/ExitPopup.h"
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
        // A node has one timer for each member, so each side has members of its own for them.
        Step attack;
        Step poisonTick;
        Step onFallen;

        std::string nickname;
        combat::Fighter fighter;
        WARRIOR_ID look = WARRIOR_PLAIN;
        int hp = 0; ///< May go below 0.
        int totalHp = 0;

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
    void showHitPoints(const Side& side);
    void addDisplayMessage(const std::string& text, engine::Color color);
    void logBlow(const Side& attacker, EFFECT_TYPE hit, int damage);
    engine::Vec2 effectPlaceOn(const Side& target) const;
    void damageTextAnimation(EFFECT_TYPE type, int value, const Side& target);

    // The fight
    void startFight();
    void UserWarriorAttack() { swing(m_user); }
    void FightWarriorAttack() { swing(m_opponent); }
    void swing(Side& attacker);
    combat::Blow swordAttackEffect(Side& attacker, bool critical);
    void attackDone(Side& attacker, combat::Blow blow);
    void hurt(Side& target, int damage);
    /// False, once the fall of a side has been started.
    bool updateFightStatus();
    void fall(Side& loser);

    void doStartDotAnimation(Side& attacker);
    void doStopDotAnimation(Side& attacker);
    void DotDamageAnimation() { tickPoison(m_user); }
    void FightWarriorDotDamageAnimation() { tickPoison(m_opponent); }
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
                .poisonTick = &CDialogFightWithPlayer::DotDamageAnimation,
                .onFallen = &CDialogFightWithPlayer::onColLose};
    Side m_opponent{.attack = &CDialogFightWithPlayer::FightWarriorAttack,
                    .poisonTick = &CDialogFightWithPlayer::FightWarriorDotDamageAnimation,
                    .onFallen = &CDialogFightWithPlayer::onColWin};
    bool m_fightOver = false;
    bool m_isWin = false;

    FightLog* m_log = nullptr;
};
