#pragma once

#include "StandIn/Server/Rules/Dice.h"
#include "StandIn/Server/State/Records.h"

/// Potions, boxes and the two charges that come back with time.
namespace standin {

constexpr int RECOVERY_SECONDS = 420;
constexpr int TICKET_SECONDS = 900;

bool hasRecovery(const Character& character, Time now);
bool hasTicket(const Character& character, Time now);

void drinkPotion(Character& character, int uid, ITEM_ID potion);

/// Puts the contents in the bag and returns them, one entry for each piece.
std::vector<ITEM_ID> openBox(Character& character, int uid, ITEM_ID box, Dice& dice);

} // namespace standin
