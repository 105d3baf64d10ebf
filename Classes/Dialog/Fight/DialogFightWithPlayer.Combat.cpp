/*
 * Runs the blows of a fight between two warriors. Both sides share one set of methods that take a
 * Side, whose member pointers lead back to the methods bound to that side. Each side loops on its
 * own: swing chooses a blow, attackDone applies it, and the next swing is scheduled only if
 * updateFightStatus finds both still standing. Poison ticks run beside these loops, and a stun
 * breaks the victim's loop until TopazAnimationDone starts it again.
 */
#include "Dialog/Fight/DialogFightWithPlayer.h"

#include "Combat/PlayerFight.h"
#include "Dialog/Fight/FightScreen.h"
#include "Manager/AudioManager.h"
#include "Widget/Bar.h"
#include "Widget/FightEffects.h"
#include "Widget/FighterFigure.h"

void CDialogFightWithPlayer::startFight()
{
    UserWarriorAttack();
    FightWarriorAttack();
}

bool CDialogFightWithPlayer::updateFightStatus()
{
    // When both are down the player wins.
    if (m_opponent.hp <= 0) {
        FightWarriorDead();
        UserWarriorStn();
    } else if (m_user.hp <= 0) {
        UserWarriorDead();
        FightWarriorStn();
    }
    return !m_fightOver;
}

void CDialogFightWithPlayer::swing(Side& attacker)
{
    // topazActive is kept on the side that dealt the stun, so a fighter looks at its foe's flag. A
    // stunned side returns here without scheduling anything. The test is made only at the start,
    // so a swing already under way still lands.
    if (m_fightOver || foeOf(attacker).topazActive)
        return;
    // The effect comes first because it chooses attacker.blow, which the landing then reads.
    startSwing(*attacker.figure, m_rolls, [this, &attacker](bool critical) {
        (this->*attacker.swordAttackEffect)(critical);
        (this->*attacker.attackDone)();
    });
}

void CDialogFightWithPlayer::swordAttackEffect(Side& attacker, bool critical)
{
    attacker.blow = combat::chooseBlowAtPlayer(attacker.fighter, critical, m_rolls);
    // A stun that hits while the attacker's earlier one still lasts neither restarts nor lengthens
    // it.
    if (showsNumber(attacker.blow.hit))
        showEffect(this, attacker.blow.hit, effectPlaceOn(foeOf(attacker)));
    else if (attacker.blow.hit == EFFECT_STUN && !attacker.topazActive)
        TopazAnimation(attacker);
}

int CDialogFightWithPlayer::attackPoint(Side& attacker)
{
    const combat::Damage damage =
        combat::rollDamageToPlayer(attacker.fighter, attacker.blow, foeOf(attacker).fighter.armor, m_rolls);
    // The strongest poison counts: after 8, a 5 changes nothing, but a 12 raises the ticks already
    // running, as tickPoison reads this field each time.
    attacker.dotDamage = std::max(attacker.dotDamage, damage.poison);
    return damage.points;
}

void CDialogFightWithPlayer::attackDone(Side& attacker, int damage)
{
    Side& target = foeOf(attacker);
    const EFFECT_TYPE hit = attacker.blow.hit;
    hurt(target, damage);

    logBlow(attacker, hit, damage);
    if (showsNumber(hit))
        damageTextAnimation(hit, damage, target);
    // Poison starts before the status check, and its first tick is immediate. A target with 10 HP
    // that takes 6 and then a tick of 5 is at -1 and falls in this same landing. dotRunning keeps
    // a second poison hit from scheduling another tick.
    if (hit != EFFECT_POISON_HIT)
        sounds().UserAttackPlayEffect(hit, false);
    else if (!attacker.dotRunning)
        startPoison(attacker);

    if (updateFightStatus()) {
        (this->*attacker.stand)();
        scheduleOnce(attacker.attack, combat::swingDelay(attacker.fighter));
    }
}

void CDialogFightWithPlayer::UserWarriorStn()
{
    m_user.figure->stand({this, &CDialogFightWithPlayer::UserWarriorStnDone});
}

void CDialogFightWithPlayer::FightWarriorStn()
{
    m_opponent.figure->stand({this, &CDialogFightWithPlayer::FightWarriorStnDone});
}

void CDialogFightWithPlayer::hurt(Side& target, int damage)
{
    target.hp -= damage;
    const float ratio = barRatio(target.hp, target.totalHp);
    if (isUser(target))
        setUserHP(ratio);
    else
        setFightWarriorHP(ratio);
}

void CDialogFightWithPlayer::fall(Side& loser, engine::Callback<> onFallen)
{
    // Stops new swings and makes updateFightStatus return false. Both poisons end too, so no tick
    // hurts anyone after the fall.
    m_fightOver = true;
    doStopDotAnimation();
    doStopFightWarriorDotAnimation();
    loser.figure->fall(std::move(onFallen));
}

// Poison and stun

void CDialogFightWithPlayer::startPoison(Side& attacker)
{
    attacker.dotRunning = true;
    tickPoison(attacker);
    schedule(attacker.poisonTick, combat::POISON_INTERVAL);
}

void CDialogFightWithPlayer::stopPoison(Side& attacker)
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
    // Each stun's length is worked out from the one before, so the field has to keep its value
    // between stuns.
    attacker.topazDuration = combat::nextStunSeconds(attacker.fighter, attacker.topazDuration);
    showStun(this, effectPlaceOn(foeOf(attacker)), attacker.topazDuration,
             {this, &CDialogFightWithPlayer::TopazAnimationDone});
}

// The end of either stun frees both sides, on purpose.
void CDialogFightWithPlayer::TopazAnimationDone()
{
    for (Side* holder : {&m_user, &m_opponent}) {
        // The flag must be cleared before the swing below, which would otherwise return at once
        // because its foe still holds a stun. If both were stunned, the later callback finds no
        // flags left and does nothing.
        if (!std::exchange(holder->topazActive, false))
            continue;
        Side& freed = foeOf(*holder);
        // A wait that has outlasted the stun would start a second swing on top of this one.
        unschedule(freed.attack);
        swing(freed);
    }
}
