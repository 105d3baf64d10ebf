/*
 * Plays the fight as two loops that do not wait for each other, one for the character and one for
 * the monster. In each, an attack animation leads to the effect, then to the landing with its
 * damage, and `updateFightStatus` decides whether the next attack is scheduled. Poison ticks run
 * beside them, and a stun holds back the monster's loop. The loops share the hit points and
 * `m_fightOver`. Once a side is down, its dying animation ends in the handler for a win or a loss.
 */
#include "Dialog/Fight/DialogFightWithMonster.h"

#include "Combat/MonsterFight.h"
#include "Data/EffectManager.h"
#include "Dialog/Fight/FightScreen.h"
#include "Engine/Log.h"
#include "Manager/AudioManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Widget/Bar.h"
#include "Widget/FightEffects.h"
#include "Widget/FightLog.h"
#include "Widget/FighterFigure.h"
#include "Widget/Placing.h"

using namespace engine;

namespace {

constexpr Vec2 SPELL_ON_PLAYER{346, 212};

/// On the background, just below the status strip.
constexpr int FALLEN_MONSTER_Z = 4;

Action monsterMove(int actionKey, Callback<Node*> onDone)
{
    // An unknown key gives a delay of 0, so `onDone` still runs and the fight cannot get stuck on
    // a missing animation.
    const Action animation = effectManager().getMonsterAnimateByID(actionKey).value_or(actions::delay(0));
    return actions::sequence({animation, actions::call(std::move(onDone))});
}

} // namespace

void CDialogFightWithMonster::startFight()
{
    // From here on each side schedules its own next attack. `m_fightOver` must be false, or both
    // calls return at once.
    UserWarriorAttack();
    MonsterAttack();
}

// Tells whether the fight goes on. Both landings call it after taking off their damage, and a side
// schedules its next attack only on true.
bool CDialogFightWithMonster::updateFightStatus()
{
    // When both are down the character wins.
    if (m_monsterHp <= 0) {
        MonsterDead();
        UserWarriorStn();
        m_fightOver = true;
    } else if (m_userHp <= 0) {
        UserWarriorDead();
        MonsterStn();
        m_fightOver = true;
    }
    return !m_fightOver;
}

void CDialogFightWithMonster::hurtMonster(int damage)
{
    // The points may fall below 0, which is why the checks ask for 0 or less and not for exactly
    // 0.
    m_monsterHp -= damage;
    setMonsterHP(barRatio(m_monsterHp, m_monsterTotalHp));
}

void CDialogFightWithMonster::damageTextAnimation(EFFECT_TYPE type, int value, bool overMonster)
{
    showDamageNumber(this, type, value, overMonster ? m_monsterInfo.position + Vec2{15, 0} : DAMAGE_OVER_PLAYER);
}

// The character

void CDialogFightWithMonster::UserWarriorAttack()
{
    if (m_fightOver)
        return;
    startSwing(*m_userFigure, m_rolls, [this](bool critical) {
        UserWarriorSwordAttackEffect(critical);
        UserWarriorAttackDone();
    });
}

void CDialogFightWithMonster::UserWarriorSwordAttackEffect(bool critical)
{
    // The blow is kept because `UserWarriorAttackDone` needs it for the damage, the message and
    // the sound, so this method must run first.
    m_userBlow = combat::chooseBlow(m_user, critical, m_monster.getAttribute(), combat::MONSTER_STUN_CHANCES, m_rolls);
    if (showsNumber(m_userBlow.hit)) {
        showEffect(this, m_userBlow.hit, EFFECT_ON_OPPONENT);
    } else if (m_userBlow.hit == EFFECT_STUN && !m_userTopazActive) {
        // The new length is worked out from the previous one, so the last duration has to be kept
        // between stuns. A stun that comes while another is active changes nothing.
        m_userTopazDuration = combat::nextStunSeconds(m_user, m_userTopazDuration);
        TopazAnimation(m_userTopazDuration);
    }
}

void CDialogFightWithMonster::UserWarriorAttackDone()
{
    // The player fled during the swing: the blow is dropped, and no further attack is scheduled.
    if (m_afterFightStep == AfterFight::RunningAway) {
        UserWarriorStn();
        return;
    }
    // Besides the damage this sets the poison strength, so it has to come before the ticks are
    // started below.
    const int damage = getWarriorAttackPoint();
    hurtMonster(damage);

    const EFFECT_TYPE hit = m_userBlow.hit;
    std::string message = blowOpening(hit, warrior().getNickName());
    if (showsNumber(hit)) {
        message += concat(' ', damage, ' ', fightText("STR_DAMAGE_ATTACK_TARGET"));
        damageTextAnimation(hit, damage, true);
    }
    // A poison hit has no attack sound here. The first one starts the ticks; later ones can only
    // make the running ticks stronger.
    if (hit != EFFECT_POISON_HIT)
        sounds().UserAttackPlayEffect(hit, false);
    else if (!m_userDotRunning)
        doStartDotAnimation();
    addDisplayMessage(message, WHITE);

    if (updateFightStatus()) {
        UserWarriorStn();
        scheduleOnce(&CDialogFightWithMonster::UserWarriorAttack, combat::swingDelay(m_user));
    }
}

int CDialogFightWithMonster::getWarriorAttackPoint()
{
    const combat::Damage damage = combat::rollWarriorDamage(m_user, m_userBlow, m_monster, m_rolls);
    // The strongest poison so far counts: after a 12, an 8 leaves it at 12 and a 15 raises it.
    // Running ticks use the new value from the next one on.
    m_userDotDamage = std::max(m_userDotDamage, damage.poison);
    return damage.points;
}

void CDialogFightWithMonster::UserWarriorStn()
{
    m_userFigure->stand({this, &CDialogFightWithMonster::UserWarriorStnDone});
}

void CDialogFightWithMonster::UserWarriorStnDone()
{
    // Checked when a standing move ends, so the winner finishes the move before freezing.
    if (m_monsterHp <= 0)
        m_userFigure->stopAllActions();
}

void CDialogFightWithMonster::UserWarriorDead()
{
    // Without this the ticks would go on wearing the monster down while the player decides whether
    // to revive.
    doStopDotAnimation();
    m_userFigure->fall({this, &CDialogFightWithMonster::UserWarriorDeadDone});
}

void CDialogFightWithMonster::UserWarriorDeadDone()
{
    if (m_fightKind == FightKind::Infinite)
        onInfiWarriorLose();
    else
        onWarriorLose();
}

void CDialogFightWithMonster::LevelUpAnimation()
{
    // The chain after the win waits for this effect and goes on in `onLevelUpAnimationDone`.
    showEffect(m_userFigure, EFFECT_LEVEL_UP, {45, m_userFigure->height()},
               {this, &CDialogFightWithMonster::onLevelUpAnimationDone});
    sounds().UserAttackPlayEffect(EFFECT_LEVEL_UP, false);
}

// The monster

void CDialogFightWithMonster::MonsterAttack()
{
    // A stun only keeps new attacks from starting; the landing does not check for it.
    // `TopazAnimationDone` gets the loop going again.
    if (m_fightOver || m_userTopazActive)
        return;
    const bool heavy = m_rolls.isCritical(m_monster.getType2_probablity());
    const int actionKey = heavy ? m_monsterInfo.actions.att2 : m_monsterInfo.actions.att1;
    // The pose creates the sprite that the move then runs on, so the two lines cannot be swapped.
    poseMonster(actionKey, this);
    m_monsterSprite->runAction(monsterMove(actionKey, [this, heavy] {
        MonsterAttackEffect(heavy);
        MonsterAttackDone(heavy);
    }));
}

void CDialogFightWithMonster::MonsterAttackEffect(bool heavy)
{
    // Not every attack has a spell; without one nothing is shown.
    if (const auto spell = combat::spellOf(m_monster, heavy))
        showEffect(this, *spell, SPELL_ON_PLAYER);
}

void CDialogFightWithMonster::MonsterAttackDone(bool heavy)
{
    // As with the character's swing, a hit that lands after the player has fled costs nothing, so
    // the hit points already reported stay right.
    if (m_afterFightStep == AfterFight::RunningAway) {
        MonsterStn();
        return;
    }
    const int damage = getMonsterAttackPoint(heavy);
    m_userHp -= damage;
    setUserHP(barRatio(m_userHp, m_userTotalHp));

    damageTextAnimation(heavy ? EFFECT_CRITICAL : EFFECT_NORMAL, damage, false);
    sounds().UserAttackPlayEffect(heavy ? EFFECT_CRITICAL : EFFECT_MONSTER_ATTACK, false);
    const std::string attack = fightText(heavy ? "STR_CRITICAL_ATTACK_TARGET" : "STR_ATTACK_TARGET");
    addDisplayMessage(
        concat(m_monsterInfo.names.first, ' ', attack, ' ', damage, ' ', fightText("STR_DAMAGE_UNDER_ATTACK")),
        FightLog::HURT);

    if (updateFightStatus()) {
        MonsterStn();
        // The pause depends on the attack just made, as a heavy one may call for another wait.
        scheduleOnce(&CDialogFightWithMonster::MonsterAttack, combat::attackDelay(m_monster, heavy));
    }
}

int CDialogFightWithMonster::getMonsterAttackPoint(bool heavy)
{
    return combat::rollMonsterDamage(m_monster, heavy, m_user.armor, m_rolls);
}

void CDialogFightWithMonster::MonsterStn()
{
    poseMonster(m_monsterInfo.actions.stn, this);
    // The callback is part of the repeated sequence, so `MonsterStnDone` gets its chance to stop
    // the loop after every round.
    m_monsterSprite->runAction(actions::repeatForever(
        monsterMove(m_monsterInfo.actions.stn, {this, &CDialogFightWithMonster::MonsterStnDone})));
}

void CDialogFightWithMonster::MonsterStnDone()
{
    if (m_userHp <= 0)
        m_monsterSprite->stopAllActions();
}

void CDialogFightWithMonster::MonsterDead()
{
    doStopDotAnimation();
    // The fallen monster lies on the window, whereas the other poses are children of the dialog
    // itself.
    poseMonster(m_monsterInfo.actions.dead, m_window, FALLEN_MONSTER_Z);
    m_monsterSprite->runAction(
        monsterMove(m_monsterInfo.actions.dead, {this, &CDialogFightWithMonster::MonsterDeadDone}));
}

void CDialogFightWithMonster::MonsterDeadDone()
{
    if (m_fightKind == FightKind::Infinite)
        onInfiWarriorWin();
    else
        onWarriorWin();
}

void CDialogFightWithMonster::poseMonster(int actionKey, Node* parent, int z)
{
    // Each pose is a new sprite in place of the old one, so no pointer to the sprite may be kept
    // across this call. Before the first pose there is none to remove.
    if (m_monsterSprite)
        m_monsterSprite->removeFromParent();
    m_monsterSprite = addSprite(parent, effectManager().getMonsterSpriteNameByID(actionKey), m_monsterInfo.position, z);
}

// Poison and stun

void CDialogFightWithMonster::doStartDotAnimation()
{
    m_userDotRunning = true;
    // The first tick comes together with the blow; the schedule brings the following ones.
    DotDamageAnimation();
    schedule(&CDialogFightWithMonster::DotDamageAnimation, combat::POISON_INTERVAL);
}

void CDialogFightWithMonster::doStopDotAnimation()
{
    // Lets a later poison hit start the ticks anew. The poison strength is left as it is.
    m_userDotRunning = false;
    unschedule(&CDialogFightWithMonster::DotDamageAnimation);
}

// A tick never ends the fight, on purpose: the monster falls at the next landing of either side.
void CDialogFightWithMonster::DotDamageAnimation()
{
    hurtMonster(m_userDotDamage);
    damageTextAnimation(EFFECT_POISON_HIT, m_userDotDamage, true);
    showPoisonTick(this, EFFECT_ON_OPPONENT);
}

void CDialogFightWithMonster::TopazAnimation(float duration)
{
    m_userTopazActive = true;
    showStun(this, EFFECT_ON_OPPONENT, duration, {this, &CDialogFightWithMonster::TopazAnimationDone});
}

void CDialogFightWithMonster::TopazAnimationDone()
{
    // Must be cleared before the call below, since `MonsterAttack` returns at once while it is
    // set.
    m_userTopazActive = false;
    // A wait that has outlasted the stun would start a second attack on top of this one.
    unschedule(&CDialogFightWithMonster::MonsterAttack);
    MonsterAttack();
}
