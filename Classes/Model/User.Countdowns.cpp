/*
 * Counts down to the next healing charge, the next ticket and the end of the colosseum season. The
 * setCurrentWarrior... methods work out the seconds left from stored times and start a one-second
 * timer when there is something to wait for. Each tick is passed to the UI thread, where onTimer
 * lowers the countdowns and refreshes their texts. The character's server time has to be set
 * before a restart, because the other times are measured against it.
 */
#include "Model/User.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Network/CommandHandler.h"

#include <Poco/Format.h>
#include <Poco/Timespan.h>

using namespace std::chrono_literals;

/// Something that a character who has none gets one of, a fixed time after the last use.
struct CUser::Charge
{
    long rechargeSeconds;
    // Member pointers let showOrGrant, restart and spend serve both kinds of charge. Changing one
    // of these signatures in CWarrior breaks the two constants below.
    int (CWarrior::*count)() const;
    void (CWarrior::*setCount)(int);
    std::string (CWarrior::*useTime)() const;
    void (CWarrior::*setUseTime)(std::string);
};

const CUser::Charge CUser::POTION{POTION_RECHARGE_SECONDS, &CWarrior::getRecovery, &CWarrior::setRecovery,
                                  &CWarrior::getRecovery_use_time, &CWarrior::setRecovery_use_time};
const CUser::Charge CUser::TICKET{TICKET_RECHARGE_SECONDS, &CWarrior::getTicket, &CWarrior::setTicket,
                                  &CWarrior::getTicket_use_time, &CWarrior::setTicket_use_time};

namespace {

std::string minutesText(long seconds)
{
    // Whole hours are dropped, so this suits spans under an hour: 420 gives "07:00".
    const Poco::Timespan span(seconds, 0);
    return Poco::format("%02d:%02d", span.minutes(), span.seconds());
}

std::string daysText(long seconds)
{
    // 90061 seconds give "01d01h01m01s".
    const Poco::Timespan span(seconds, 0);
    return Poco::format("%02dd%02dh%02dm%02ds", span.days(), span.hours(), span.minutes(), span.seconds());
}

} // namespace

void CUser::runStopWatch()
{
    // Several restarts may call this; a running timer is kept so that its rhythm is not broken.
    if (m_stop_watch)
        return;
    m_stop_watch = gameClock().startTimer(0s, 1s, [this] {
        // A tick may still be queued when stopStopWatch runs, so the status is checked again on
        // the UI thread.
        engine::director().runOnUiThread([this] {
            if (getTimerStatus())
                onTimer();
        });
    });
}

void CUser::stopStopWatch()
{
    m_stop_watch.reset();
}

void CUser::onTimer()
{
    // Without a character the colosseum countdown stands still as well.
    const CWarrior* character = getCurrentWarrior();
    if (!character)
        return;
    // The countdown moves only while no charge is held.
    if (character->getRecovery() == 0)
        checkPotionChargeTime();
    if (character->getTicket() == 0)
        checkTicketChargeTime();
    checkColosseumChargeTime();
}

void CUser::checkPotionChargeTime()
{
    setPotionRemainTimeMinusASecond();
    showOrGrant(POTION, m_potion);
}

void CUser::checkTicketChargeTime()
{
    setTicketRemainTimeMinusASecond();
    if (m_ticket.seconds > 0)
        engine::logDebug("remain   ", m_ticket.seconds / 60, " minutes ", m_ticket.seconds % 60, " seconds");
    showOrGrant(TICKET, m_ticket);
}

void CUser::checkColosseumChargeTime()
{
    setColosseumRemainTimeMinusASecond();
    // The request goes out on the one tick that reaches 0. A countdown never set starts at 0, so
    // its first tick gives -1 and nothing is asked.
    if (m_colosseum.seconds < 0)
        return;
    m_colosseum.text = daysText(m_colosseum.seconds);
    if (m_colosseum.seconds == 0 && getCurrentWarrior())
        commands().sendCommand_ReqServerTime(m_user_email, warrior().getNickName());
}

void CUser::showOrGrant(const Charge& charge, Countdown& countdown)
{
    if (countdown.seconds < 0)
        return;
    if (countdown.seconds == 0) {
        (warrior().*charge.setCount)(1);
        // Refilled at once for the next use, so the potion's text goes from "00:01" to "07:00".
        countdown.seconds = charge.rechargeSeconds;
    }
    countdown.text = minutesText(countdown.seconds);
}

void CUser::setCurrentWarriorPotionRemainTime()
{
    restart(POTION, m_potion);
}

void CUser::setCurrentWarriorTicketRemainTime()
{
    restart(TICKET, m_ticket);
}

void CUser::setCurrentWarriorColosseumRemainTime()
{
    const auto remaining = secondsBetween(warrior().getServer_time(), m_limit_date);
    if (!remaining)
        return;
    // A season already over is stored too; its next tick falls below zero and sends nothing.
    setColosseumRemainTime(*remaining);
    if (*remaining > 0) {
        m_colosseum.text = daysText(*remaining);
        runStopWatch();
    }
}

void CUser::restart(const Charge& charge, Countdown& countdown)
{
    CWarrior& character = warrior();
    const auto elapsed = secondsBetween((character.*charge.useTime)(), character.getServer_time());
    if (!elapsed)
        return;

    // For a potion used 100 seconds ago, 420 - 100 leaves 320, shown as "05:20". After 420 seconds
    // or more, or with a negative difference, the charge is granted instead.
    countdown.seconds = charge.rechargeSeconds;
    if ((character.*charge.count)() == 0) {
        if (*elapsed < 0 || *elapsed >= charge.rechargeSeconds) {
            (character.*charge.setCount)(1);
        } else if (*elapsed > 0) {
            countdown.seconds -= *elapsed;
            runStopWatch();
        }
    }
    countdown.text = minutesText(countdown.seconds);
}

bool CUser::drinkHealingPotion()
{
    if (!spend(POTION))
        return false;
    // A successful spend proves that there is a character, so warrior() cannot throw here.
    warrior().setCurrent_hp(warrior().getTotal_hp());
    return true;
}

bool CUser::submitTicket()
{
    return spend(TICKET);
}

bool CUser::spend(const Charge& charge)
{
    CWarrior* character = getCurrentWarrior();
    // No character counts as no charge.
    const int held = character ? (character->*charge.count)() : 0;
    if (held < 1)
        return false;
    (character->*charge.setUseTime)(utcTimeText());
    (character->*charge.setCount)(held - 1);
    return true;
}
