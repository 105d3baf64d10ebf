#pragma once

#include "StandIn/Server/Rules/Dice.h"
#include "StandIn/Server/Rules/QuestTable.h"

/// A quest is accepted, runs until its missions are done, and is then paid once. The client repeats itself, so asking
/// for what has already happened is no error. An unknown quest or target throws Refusal.
namespace standin {

constexpr int MAX_RUNNING_QUESTS = 5;

const Quest& questNumbered(int id);

/// Null for a quest that is still on offer.
const TakenQuest* findTaken(const Character& character, int id);

int progressOf(const TakenQuest& taken, std::size_t mission);

/// False if too many are running.
bool acceptQuest(Character& character, int id);

/// Its progress is lost.
void giveUpQuest(Character& character, int id);

/// One step of the mission with this target.
void reportProgress(Character& character, int id, int target);

/// Returns whether the experience brought a new level.
bool payQuest(Character& character, int id, ITEM_ID chosenReward, Dice& dice);

/// The monsters that running quests still ask for.
std::vector<int> wantedMonsters(const Character& character);

} // namespace standin
