#pragma once

#include "Model/Items.h"
#include "Model/Quest.h"

/// What the blacksmith reports as the player leaves: one mission for each of his quests that the swords satisfy, in
/// the order of the quests' ids.
std::vector<quest_send_mission_info> satisfiedSwordMissions(const std::vector<quest_info>& questsInProgress,
                                                            const std::vector<user_sword_info>& swords);
