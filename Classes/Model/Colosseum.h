#pragma once

#include <string>
#include <vector>

/// One row of the ranking.
struct col_user_info
{
    std::string nickname;
    int level = 0;
    int colosseum_point = 0;
    int chaos = 0;
    int sword_item_id = 0;
    int sword_plus = 0;
    std::string sword_item_name;
};

struct reward_info
{
    int item_id = 0;
    int count = 0;
};

enum LetterType : int
{
    LETTER_FIGHT = 1,
    LETTER_NOTICE = 2,
};

/// A notice, or the report of a fight.
struct letter_info
{
    int uid = 0;
    int receiver_confirm = 0;        ///< 1 once read.
    int reward_receiver_confirm = 0; ///< 1 once the reward is taken.
    std::string content;
    int type = 0;
    std::string receiver_nickname;
    std::string send_nickname;
    std::string send_time;
    std::string title;
    std::vector<reward_info> reward;

    // The fighter whom the letter is about.
    std::string nickname;
    int level = 0;
    int wear_sword_item_id = 0;
    int wear_armour = 0;
    int attribute_01_cri = 0;
    int attribute_02_ice = 0;
    int attribute_03_fire = 0;
    int attribute_04_blood = 0;
    int attribute_05_undead = 0;
    int attribute_06_sturn = 0;
};
