#include "Dialog/Fight/DialogFightWithPlayer.h"

#include "Combat/PlayerFight.h"
#include "Dialog/Fight/FightScreen.h"
#include "Manager/AudioManager.h"
#include "Widget/FightEffects.h"
#include "Widget/FighterFigure.h"

void CDialogFightWithPlayer::startFight()
{
    UserWarriorAttack();
    FightWarriorAttack();
}

void CDialogFightWithPlayer::swing(Side& attacker)
{
    if (m_fightOver || foeOf(attacker).topazActive)
        return;
    startSwing(*attacker.figure, m_rolls,
               [this, &attacker](bool critical) { attackDone(attacker, swordAttackEffect(attacker, critical)); });
}

combat::Blow CDialogFightWithPlayer::swordAttackEffect(Side& attacker, bool critical)
{
    const combat::Blow blow = combat::chooseBlowAtPlayer(attacker.fighter, critical, m_rolls);
    if (showsNumber(blow.hit))
        showEffect(this, blow.hit, effectPlaceOn(foeOf(attacker)));
    else if (blow.hit == EFFECT_STUN && !attacker.topazActive)
        TopazAnimation(attacker);
    return blow;
}

void CDialogFightWithPlayer::attackDone(Side& attacker, combat::Blow blow)
{
    Side& target = foeOf(attacker);
    const combat::Damage damage = combat::rollDamageToPlayer(attacker.fighter, blow, target.fighter.armor, m_rolls);
    attacker.dotDamage = std::max(attacker.dotDamage, damage.poison);
    hurt(target, damage.points);

    logBlow(attacker, blow.hit, damage.points);
    if (showsNumber(blow.hit))
        damageTextAnimation(blow.hit, damage.points, target);
    if (blow.hit != EFFECT_POISON_HIT)
        sounds().UserAttackPlayEffect(blow.hit, false);
    else if (!attacker.dotRunning)
        doStartDotAnimation(attacker);

    if (updateFightStatus()) {
        attacker.figure->stand();
        scheduleOnce(attacker.attack, combat::swingDelay(attacker.fighter));
    }
}

void CDialogFightWithPlayer::hurt(Side& target, int damage)
{
    target.hp -= damage;
    showHitPoints(target);
}

bool CDialogFightWithPlayer::updateFightStatus()
{
    // When both are down the player wins.
    if (m_opponent.hp <= 0)
        fall(m_opponent);
    else if (m_user.hp <= 0)
        fall(m_user);
    return !m_fightOver;
}

void CDialogFightWithPlayer::fall(Side& loser)
{
    m_fightOver = true;
    doStopDotAnimation(m_user);
    doStopDotAnimation(m_opponent);
    loser.figure->fall({this, loser.onFallen});
    foeOf(loser).figure->stand();
}

// Poison and stun

void CDialogFightWithPlayer::doStartDotAnimation(Side& attacker)
{
    attacker.dotRunning = true;
    tickPoison(attacker);
    schedule(attacker.poisonTick, combat::POISON_INTERVAL);
}

void CDialogFightWithPlayer::doStopDotAnimation(Side& attacker)
{
    attacker.dotRunning = false;
    unschedule(attacker.poisonTick);
}

// A tick never ends the fight, on purpose: the victim falls at the next landing of either side.
void CDialogFightWithPlayer::tickPoison(const Side& attacker)
{
    Side& target = foeOf(attacker);
    hurt(target, attacker.dotDamage);
    damageTextAnimation(EFFECT_POISON_HIT, attacker.dotDamage, target);
    showPoisonTick(this, effectPlaceOn(target));
}

void CDialogFightWithPlayer::TopazAnimation(Side& attacker)
{
    attacker.topazActive = true;
    attacker.topazDuration = combat::nextStunSeconds(attacker.fighter, attacker.topazDuration);
    showStun(this, effectPlaceOn(foeOf(attacker)), attacker.topazDuration,
             {this, &CDialogFightWithPlayer::TopazAnimationDone});
}

// The end of either stun frees both sides, on purpose.
void CDialogFightWithPlayer::TopazAnimationDone()
{
    for (Side* holder : {&m_user, &m_opponent}) {
        if (!std::exchange(holder->topazActive, false))
            continue;
        Side& freed = foeOf(*holder);
        // A wait that has outlasted the stun would start a second swing on top of this one.
        unschedule(freed.attack);
        swing(freed);
    }
}
