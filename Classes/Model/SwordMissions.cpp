/*
 * Works out which running quests the player's swords fulfil and lists them for reporting.
 * satisfiedSwordMissions filters the quests by type and asks reportOn about each; that either
 * counts swords across the whole collection or tries satisfies on one sword and mission at a time.
 * An empty report means that nothing is fulfilled, and it is dropped.
 */
#include "Model/SwordMissions.h"

namespace {

constexpr int SWORD_QUEST_TYPES[] = {2, 3, 4};

// Quests that the client knows by their ids. Any other asks for an enchant level.
constexpr int QUEST_SET_THIS_GEM = 3;
constexpr int QUEST_THREE_FINE_SWORDS = 13;
constexpr int QUEST_MIX_GEMS = 14;
constexpr int QUEST_SET_A_CLEAR_GEM = 21;
constexpr int QUESTS_ENCHANT_WITH_STONES[] = {17, 32, 82, 89};

constexpr int FINE_SWORD_PLUS = 5;
constexpr int FINE_SWORDS_NEEDED = 3;

// The meaning of `target` depends on the quest: a gem's item id for one, an enchant level in the
// default case. The other two gem quests ignore it.
bool satisfies(const user_sword_info& sword, int questId, int target)
{
    const auto holdsGem = [&](auto matches) { return std::ranges::any_of(sword.socket_items, matches); };
    switch (questId) {
    case QUEST_SET_THIS_GEM: return holdsGem([&](int gem) { return gem == target; });
    // Sockets holding gems 5, 5, 7 pass and 5, 5 do not. With no gems the predicate is not called,
    // so front() is not reached on an empty list.
    case QUEST_MIX_GEMS: return holdsGem([&](int gem) { return gem != sword.socket_items.front(); });
    case QUEST_SET_A_CLEAR_GEM:
        // A range test, so it depends on the order of the item ids between these two.
        return holdsGem([](int gem) { return gem >= ITEM_FIRE_GEM_2 && gem <= ITEM_HOLY_GEM_2; });
    default:
        const bool needsStones = std::ranges::count(QUESTS_ENCHANT_WITH_STONES, questId) > 0;
        return sword.plus >= target && (!needsStones || sword.build_up_stone == 1);
    }
}

quest_send_mission_info reportOn(const quest_info& quest, const std::vector<user_sword_info>& swords)
{
    if (quest.quest_id == QUEST_THREE_FINE_SWORDS) {
        const auto fine =
            std::ranges::count_if(swords, [](const auto& sword) { return sword.plus >= FINE_SWORD_PLUS; });
        if (fine < FINE_SWORDS_NEEDED)
            return {};
        // Reported with the fixed level as its target, without consulting the quest's missions.
        return {QUEST_THREE_FINE_SWORDS, FINE_SWORD_PLUS};
    }
    // The first match ends the search, so a quest yields one mission even if several are
    // fulfilled.
    for (const user_sword_info& sword : swords) {
        for (const quest_mission_info& mission : quest.missions) {
            if (satisfies(sword, quest.quest_id, mission.target_id))
                return {quest.quest_id, mission.target_id};
        }
    }
    return {};
}

bool Compare(const quest_send_mission_info& a, const quest_send_mission_info& b)
{
    return a.quest_id < b.quest_id;
}

bool Compare1(const quest_send_mission_info& a, const quest_send_mission_info& b)
{
    return a.quest_id == b.quest_id;
}

} // namespace

std::vector<quest_send_mission_info> satisfiedSwordMissions(const std::vector<quest_info>& questsInProgress,
                                                            const std::vector<user_sword_info>& swords)
{
    std::vector<quest_send_mission_info> reports;
    for (const quest_info& quest : questsInProgress) {
        if (std::ranges::count(SWORD_QUEST_TYPES, quest.quest_type) == 0)
            continue;
        if (const auto report = reportOn(quest, swords))
            reports.push_back(report);
    }
    std::ranges::sort(reports, Compare);
    // unique removes only neighbours that are equal, so the sort has to come first. Both
    // comparisons look at the quest id alone.
    reports.erase(std::unique(reports.begin(), reports.end(), Compare1), reports.end());
    return reports;
}
