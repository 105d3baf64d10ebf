#pragma once

#include "StandIn/Server/Rules/Text.h"

#include <span>

namespace standin {

/// Decides which screen of the client reports a mission, and what its target is.
enum class QuestType
{
    Hunt = 1,       ///< A monster.
    Enchant = 2,    ///< The level of a sword.
    Jewels = 3,     ///< Like Enchant, but the client has a rule of its own for the quest's id.
    Collection = 4, ///< Likewise.
    Gather = 5,     ///< An item that drops.
    Craft = 6,      ///< A product.
    Climb = 8,      ///< A step of the infinite dungeon.
    Wins = 9,       ///< Always 10.
    Streak = 10,    ///< Always 10.
    WinAndLoss = 11 ///< Always 1.
};

struct Mission
{
    int target;
    int count;
    Text text; ///< "{}" is the monster or the item that is the target.
};

struct Quest
{
    int id;
    QuestType type;
    int level; ///< Only advice.
    Text giver;
    Text title;
    Text story;
    std::vector<Mission> missions; ///< At most three.
    int exp;
    int gold;
    std::vector<ItemCount> rewards; ///< The player picks one of at most four.
};

/// In the order in which they are offered.
std::span<const Quest> allQuests();

} // namespace standin
