/*
 * Answers questions about quests from a fixed icon table and from the current character's quests
 * in progress. It keeps no state of its own: each lookup reads the character anew. The list of
 * reports is built by running the single lookup once per target.
 */
#include "Manager/QuestManager.h"

#include "Model/User.h"

#include <algorithm>

namespace {

/// Indexed by the quest type.
constexpr const char* TYPE_ICONS[] = {
    "",
    "vil_que_type_04.png",
    "vil_que_type_05.png",
    "vil_que_type_02.png",
    "vil_que_type_02.png",
    "vil_que_type_03.png",
    "vil_que_type_01.png",
    "vil_que_type_02.png",
    "vil_que_type_02.png",
    "vil_que_type_02.png",
    "vil_que_type_02.png",
    "vil_que_type_02.png",
};

} // namespace

CQuestManager* CQuestManager::getInstance()
{
    static CQuestManager instance;
    return &instance;
}

std::string CQuestManager::getQuestTypeSpriteName(int questType) const
{
    // The table has entries for types 0 to 11: type 5 gives "vil_que_type_03.png", while -1 and 12
    // give an empty name.
    return questType >= 0 && questType < std::ssize(TYPE_ICONS) ? TYPE_ICONS[questType] : "";
}

quest_send_mission_info CQuestManager::getQuestSendInfoByTargetId(int questType, int targetId) const
{
    quest_send_mission_info result;
    // Without a current character there are no quests to search, and the default result stands for
    // nothing found.
    if (!user().getCurrentWarrior())
        return result;
    for (const quest_info& quest : warrior().getUser_inprogress_quest()) {
        if (quest.quest_type == questType &&
            std::ranges::count(quest.missions, targetId, &quest_mission_info::target_id) > 0)
            result = {quest.quest_id, targetId};
    }
    return result;
}

std::vector<quest_send_mission_info> CQuestManager::reportsFor(int questType, const std::vector<int>& targetIds) const
{
    std::vector<quest_send_mission_info> reports;
    // With targets 3 and 9 and a quest 12 that has a mission on 3 alone, the list holds just {12,
    // 3}. A target given twice is reported twice.
    for (const int target : targetIds) {
        const quest_send_mission_info report = getQuestSendInfoByTargetId(questType, target);
        if (report.quest_id > 0 && report.target_id > 0)
            reports.push_back(report);
    }
    return reports;
}
