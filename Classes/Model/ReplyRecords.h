#pragma once

#include "Model/Colosseum.h"
#include "Model/News.h"
#include "Model/Warrior.h"

#include <vector>

class CUser;

namespace tarnwick {
class ResCharacterEquipmentsInfo;
class ResColosseumLetter;
class ResColosseumSearch;
class ResColosseumUserList;
class ResGetCharacterInfoNickname;
class ResGetCharacterList;
class ResGetMonsterDropItemList;
class ResGetMonsterFromDungeonEnter;
class ResGetMonsterFromEnterInfinite;
class ResGetMonsterFromId;
class ResMyInventoryItemList;
class ResMyQuest;
class ResMyWareHouseItemList;
class ResNews;
class ResNotRewardClearQuest;
class ResQuickMatch;
} // namespace tarnwick

// From replies to records, with the texts decoded. None of these looks at the reply's result: the caller does.

/// Tickets and healing charges start at zero.
std::vector<CWarrior> toWarriors(const tarnwick::ResGetCharacterList& reply);

/// Overwrites the figures, except the tickets and healing charges, which the countdowns keep. The lists stay.
void readCharacter(const tarnwick::ResGetCharacterInfoNickname& reply, CWarrior& character);

/// Sets what a fight needs, and makes the worn sword the opponent's only one.
void readOpponent(const tarnwick::ResQuickMatch& reply, CWarrior& opponent);

/// Replaces the bag and its four tabs. The sword details stay.
void readInventory(const tarnwick::ResMyInventoryItemList& reply, CWarrior& character);

/// Replaces the storage and its swords, and forgets their details.
void readWarehouse(const tarnwick::ResMyWareHouseItemList& reply, CUser& account);

std::vector<user_sword_info> toSwords(const tarnwick::ResCharacterEquipmentsInfo& reply);

/// Adds the details to the character's, replacing those with the same uid.
void readSwords(const tarnwick::ResCharacterEquipmentsInfo& reply, CWarrior& character);

/// Sets everything but the drops.
void readMonster(const tarnwick::ResGetMonsterFromId& reply, CMonster& monster);
void readMonster(const tarnwick::ResGetMonsterFromDungeonEnter& reply, CMonster& monster);
void readMonster(const tarnwick::ResGetMonsterFromEnterInfinite& reply, CMonster& monster);

void readDrops(const tarnwick::ResGetMonsterDropItemList& reply, CMonster& monster);

/// Replaces the available, the in-progress and the completed quests.
void readQuests(const tarnwick::ResMyQuest& reply, CWarrior& character);

/// Replaces the quests that wait for their reward to be taken.
void readQuests(const tarnwick::ResNotRewardClearQuest& reply, CWarrior& character);

/// From any reply's list of item ids with counts.
template <class Entries>
std::vector<user_items> toRewards(const Entries& entries)
{
    std::vector<user_items> rewards;
    for (const auto& entry : entries)
        rewards.push_back({.item_id = entry.item_id(), .count = entry.count()});
    return rewards;
}

std::vector<col_user_info> toRanking(const tarnwick::ResColosseumUserList& reply);
std::vector<col_user_info> toRanking(const tarnwick::ResColosseumSearch& reply);

std::vector<letter_info> toLetters(const tarnwick::ResColosseumLetter& reply);

std::vector<_eNews> toNews(const tarnwick::ResNews& reply);
