#pragma once

#include "Model/Quest.h"

/// The quest types that the screens report one target at a time, by what their missions target.
enum ReportedQuestType : int
{
    QUEST_HUNT = 1,   ///< A monster.
    QUEST_GATHER = 5, ///< An item that drops.
    QUEST_CRAFT = 6,  ///< An item from the workshop.
    QUEST_CLIMB = 8,  ///< A step of the infinite dungeon.
};

class CQuestManager
{
public:
    static CQuestManager* getInstance();

    /// The frame of a quest type's icon; empty for a type that has none.
    std::string getQuestTypeSpriteName(int questType) const;

    /// Finds the current character's quest in progress that has a mission on that target; of several, the last.
    quest_send_mission_info getQuestSendInfoByTargetId(int questType, int targetId) const;

    /// The same for each target in turn, leaving out those that no quest asks for.
    std::vector<quest_send_mission_info> reportsFor(int questType, const std::vector<int>& targetIds) const;
};

inline CQuestManager& questManager()
{
    return *CQuestManager::getInstance();
}
