/*
 * Moves a character's quests through their stages: Running when accepted, Cleared when each
 * mission has its count, Paid after the reward. The character holds only the id, the stage and the
 * counters, while targets and rewards are read from the table by id. A paid quest stays in the
 * list, and that record is what keeps it from being accepted or paid again.
 */
#include "StandIn/Server/Rules/Quests.h"

#include "StandIn/Server/Rules/Inventory.h"
#include "StandIn/Server/Rules/Levels.h"
#include "StandIn/Server/Rules/Refusal.h"

#include <algorithm>

namespace standin {
namespace {

TakenQuest* findAtStage(Character& character, int id, QuestStage stage)
{
    const auto taken = std::ranges::find(character.quests, id, &TakenQuest::id);
    return taken != character.quests.end() && taken->stage == stage ? &*taken : nullptr;
}

/// The targets of the missions that are not done yet.
std::vector<int> openTargets(const TakenQuest& taken)
{
    const auto& missions = questNumbered(taken.id).missions;
    std::vector<int> targets;
    for (std::size_t i = 0; i < missions.size(); ++i) {
        if (progressOf(taken, i) < missions[i].count)
            targets.push_back(missions[i].target);
    }
    return targets;
}

} // namespace

const Quest& questNumbered(int id)
{
    const auto quest = std::ranges::find(allQuests(), id, &Quest::id);
    refuseUnless(quest != allQuests().end(), "no such quest");
    return *quest;
}

const TakenQuest* findTaken(const Character& character, int id)
{
    const auto taken = std::ranges::find(character.quests, id, &TakenQuest::id);
    return taken != character.quests.end() ? &*taken : nullptr;
}

int progressOf(const TakenQuest& taken, std::size_t mission)
{
    return mission < taken.progress.size() ? taken.progress[mission] : 0;
}

bool acceptQuest(Character& character, int id)
{
    // Comes before the limit, so repeating a request succeeds even with five quests running.
    if (findTaken(character, questNumbered(id).id))
        return true;
    // Cleared quests do not count, so one that waits for its payment does not block a new one.
    if (std::ranges::count(character.quests, QuestStage::Running, &TakenQuest::stage) >= MAX_RUNNING_QUESTS)
        return false;
    character.quests.push_back({id});
    return true;
}

void giveUpQuest(Character& character, int id)
{
    // A cleared or paid quest is left alone; erasing a paid one would let it be earned again.
    if (findAtStage(character, questNumbered(id).id, QuestStage::Running))
        std::erase_if(character.quests, [&](const TakenQuest& taken) { return taken.id == id; });
}

void reportProgress(Character& character, int id, int target)
{
    const auto& missions = questNumbered(id).missions;
    const auto mission = std::ranges::find(missions, target, &Mission::target);
    refuseUnless(mission != missions.end(), "the quest has no such target");
    TakenQuest* taken = findAtStage(character, id, QuestStage::Running);
    if (!taken)
        return;

    // A quest starts with no counters at all, which progressOf reads as 0; they are made at the
    // first report.
    taken->progress.resize(missions.size());
    int& progress = taken->progress[mission - missions.begin()];
    // Extra reports are absorbed. In quest 7 a third kill of monster 7 leaves the counter at 2
    // while the other missions are still open.
    progress = std::min(progress + 1, mission->count);
    if (openTargets(*taken).empty())
        taken->stage = QuestStage::Cleared;
}

bool payQuest(Character& character, int id, ITEM_ID chosenReward, Dice& dice)
{
    // Asked before anything is given, so a repeated request gets no second reward, whatever item
    // it names.
    if (findAtStage(character, id, QuestStage::Paid))
        return false;
    const Quest& quest = questNumbered(id);
    TakenQuest* taken = findAtStage(character, id, QuestStage::Cleared);
    refuseUnless(taken, "the quest is not cleared");
    const auto reward = std::ranges::find(quest.rewards, chosenReward, &ItemCount::id);
    refuseUnless(reward != quest.rewards.end(), "not a reward of the quest");

    taken->stage = QuestStage::Paid;
    give(character, *reward, dice);
    earn(character.gold, quest.gold);
    return gainExp(character, quest.exp);
}

std::vector<int> wantedMonsters(const Character& character)
{
    std::vector<int> monsters;
    for (const TakenQuest& taken : character.quests) {
        if (taken.stage == QuestStage::Running && questNumbered(taken.id).type == QuestType::Hunt)
            std::ranges::copy(openTargets(taken), std::back_inserter(monsters));
    }
    return monsters;
}

} // namespace standin
