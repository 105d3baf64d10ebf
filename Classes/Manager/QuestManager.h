#pragma once

#include "Model/Quest.h"

class CQuestManager
{
public:
    static CQuestManager* getInstance();

    /// The frame of a quest type's icon; empty for a type that has none.
    std::string getQuestTypeSpriteName(int questType) const;

    /// Finds the current character's quest in progress that has a mission on that target; of several, the last.
    quest_send_mission_info getQuestSendInfoByTargetId(int questType, int targetId) const;
};

inline CQuestManager& questManager()
{
    return *CQuestManager::getInstance();
}
