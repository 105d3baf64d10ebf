#pragma once

#include <string>
#include <vector>

struct quest_mission_info
{
    int target_id = 0;
    std::string content;
    int require_count = 0;
    int ongoing_count = 0;
    int sub_target_id = 0;
};

struct quest_reward_item_info
{
    int item_id = 0;
    std::string item_name;
    int count = 0;
};

struct quest_info
{
    int uid = 0; ///< Set only while the quest is cleared and waits for its reward to be taken.
    int quest_id = 0;
    int quest_type = 0;
    std::string title;
    std::string client; ///< Who gives the quest.
    int need_level = 0;
    std::string ment; ///< What the client says.
    std::vector<quest_mission_info> missions;
    int reward_exp = 0;
    int reward_gold = 0;
    std::vector<quest_reward_item_info> reward_items;
};

/// The state in which a quest's details are shown.
enum QUEST_POPUP_TYPE : int
{
    QUEST_POPUP_AVAILABLE,
    QUEST_POPUP_IN_PROGRESS,
    QUEST_POPUP_COMPLETED,
    QUEST_POPUP_REWARD, ///< Cleared, and the reward is still to be taken.
};

/// One step of progress to report. Both are 0 when there is nothing to report.
struct quest_send_mission_info
{
    int quest_id = 0;
    int target_id = 0;

    explicit operator bool() const { return quest_id != 0 || target_id != 0; }
    bool operator==(const quest_send_mission_info&) const = default;
};
