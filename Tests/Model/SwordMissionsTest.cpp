/*
 * Checks which quests satisfiedSwordMissions() reports for a list of swords, and with what number.
 * Three helpers build quests and swords with a few fields set and the rest left at their defaults.
 * A table tries the rules one quest at a time, and the last test passes two quests together.
 */
#include "Model/SwordMissions.h"

#include <gmock/gmock.h>

namespace {

using Reports = std::vector<quest_send_mission_info>;

quest_info quest(int id, int target, int type = 2)
{
    return {.quest_id = id, .quest_type = type, .missions = {{.target_id = target}}};
}

user_sword_info enchanted(int plus, int stones = 0)
{
    return {.plus = plus, .build_up_stone = stones};
}

user_sword_info setWith(std::vector<int> gems)
{
    return {.socket_items = std::move(gems)};
}

TEST(SwordMissions, EachQuestHasItsOwnRule)
{
    // Quest 13 needs three swords of +5 or more and reports 5 in place of its target 1; +5, +9 and
    // +4 make only two. Quest 14 needs unlike gems in a sword, and quest 21 a gem from 72 to 76,
    // so 71 and 77 just miss.
    const struct
    {
        const char* what;
        quest_info quest;
        std::vector<user_sword_info> swords;
        Reports expected;
    } cases[] = {
        {"no sword", quest(2, 0), {}, {}},
        {"level reached", quest(2, 2), {enchanted(1), enchanted(2)}, {{2, 2}}},
        {"level not reached", quest(2, 2), {enchanted(1)}, {}},
        {"not the blacksmith's quest", quest(1, 1, 1), {enchanted(9)}, {}},
        {"with stones, reported once", quest(17, 4, 4), {enchanted(4, 1), enchanted(5, 1)}, {{17, 4}}},
        {"without stones", quest(89, 4), {enchanted(9)}, {}},
        {"two fine swords", quest(13, 1), {enchanted(5), enchanted(9), enchanted(4)}, {}},
        {"three fine swords", quest(13, 1), {enchanted(5), enchanted(5), enchanted(5)}, {{13, 5}}},
        {"the gem", quest(3, 67, 3), {setWith({68, 67})}, {{3, 67}}},
        {"another gem", quest(3, 67, 3), {setWith({68})}, {}},
        {"like gems or none", quest(14, 2), {setWith({70, 70, 70}), setWith({})}, {}},
        {"unlike gems", quest(14, 2), {setWith({70, 70, 71})}, {{14, 2}}},
        {"the first clear gem", quest(21, 1), {setWith({72})}, {{21, 1}}},
        {"the last clear gem", quest(21, 1), {setWith({76})}, {{21, 1}}},
        {"no clear gem", quest(21, 1), {setWith({71, 77})}, {}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(satisfiedSwordMissions({row.quest}, row.swords), row.expected) << row.what;
}

TEST(SwordMissions, AQuestIsReportedOnceAndInOrderOfId)
{
    quest_info twoMissions = quest(40, 1);
    twoMissions.missions.push_back({.target_id = 2});
    // A +3 sword meets both targets of quest 40, but a single report comes out, with the first
    // target, 1. Quest 2 precedes it although it was passed second.
    EXPECT_EQ(satisfiedSwordMissions({twoMissions, quest(2, 3)}, {enchanted(3)}), (Reports{{2, 3}, {40, 1}}));
}

} // namespace
