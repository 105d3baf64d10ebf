#pragma once

#include "StandIn/Server/Rules/Dice.h"
#include "StandIn/Server/State/Records.h"

namespace standin {

enum class FightKind
{
    Honour,
    Chaos
};

struct Season
{
    int inning; ///< The client shows this less one.
    Time end;
};

/// Seasons last four weeks. They only count: points are kept.
Season seasonAt(Time now);

/// The forty characters that nobody plays, so that there is always somebody to fight. They hold their equipment but
/// cannot wear it before it has uids.
std::vector<Character> makeRivals();

/// Best first; equals stay in their order.
void rank(std::vector<Character>& characters, FightKind kind);

/// One of those nearest to this level. The list must not be empty.
Character pickOpponent(std::vector<Character> candidates, int level, Dice& dice);

/// Enters the fight in the challenger's record and returns the points that he won. The defender, who was not there,
/// only gets a letter.
int settleFight(Character& challenger, Character& defender, FightKind kind, bool challengerWon, Time now);

} // namespace standin
