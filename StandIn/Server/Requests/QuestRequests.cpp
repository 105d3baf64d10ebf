/*
 * Lists a character's quests and carries out the steps of a quest's life: accepting, reporting
 * progress, giving up and collecting the reward. The lists join the fixed quest table with the
 * character's own record of taken quests, and one writer fills the different entry types from
 * both. The stage in that record decides which list a quest appears in. The other handlers pass
 * the request on to the quest rules and translate the outcome.
 */
#include "Network/Base64.h"
#include "Network/proto/QuestCommand.pb.h"
#include "StandIn/Server/Requests/Fields.h"
#include "StandIn/Server/Requests/Routes.h"
#include "StandIn/Server/Rules/Quests.h"
#include "StandIn/Server/Rules/Refusal.h"

using namespace tarnwick;

namespace standin {
namespace {

/// A character takes each quest once, so its id is enough to tell them apart.
int uidOf(const Quest& quest)
{
    // Quest 7 has the uid 5007. The reward handler compares the uid in its request with this same
    // sum, so both sides must go through this function.
    return 5000 + quest.id;
}

/// Fills the four kinds of quest entry in one language.
struct QuestWriter
{
    // This is a reference, so the writer must not outlive the call whose names it uses.
    const Names& names;
    Language language;

    // The target's meaning hangs on the quest type: a monster id for a hunt, an item id for every
    // other type. Its name is looked up accordingly and put into the mission's text.
    std::string textOf(const Quest& quest, const Mission& mission) const
    {
        return mission.text.in(language, quest.type == QuestType::Hunt ? names.monster(mission.target, language)
                                                                       : names.item(mission.target, language));
    }

    template <class Entry>
    void writeAllButMissions(Entry& entry, const Quest& quest) const
    {
        // Not every entry type has a uid field. The test is made at compile time, so the line
        // vanishes for those without one and a single template serves them all.
        if constexpr (requires { entry.set_uid(0); })
            entry.set_uid(uidOf(quest));
        entry.set_quest_id(quest.id);
        entry.set_quest_type(static_cast<int>(quest.type));
        entry.set_need_level(quest.level);
        entry.set_title(wire::toBase64(quest.title.in(language)));
        entry.set_client(wire::toBase64(quest.giver.in(language)));
        entry.set_ment(wire::toBase64(quest.story.in(language)));
        entry.set_reward_exp(quest.exp);
        entry.set_reward_gold(quest.gold);
        writeItemCounts(*entry.mutable_rewarditem(), quest.rewards);
        // The names go in on a second pass, which reads the item ids back from the entries just
        // written.
        for (auto& reward : *entry.mutable_rewarditem())
            reward.set_item_name(wire::toBase64(names.item(reward.item_id(), language)));
    }

    template <class Entry>
    void writeMission(Entry& entry, const Quest& quest, const Mission& mission) const
    {
        entry.set_target_id(mission.target);
        entry.set_content(wire::toBase64(textOf(quest, mission)));
        entry.set_require_count(mission.count);
    }

    template <class Entry>
    void writeIdle(Entry& entry, const Quest& quest) const
    {
        writeAllButMissions(entry, quest);
        for (const Mission& mission : quest.missions)
            writeMission(*entry.add_questmission(), quest, mission);
    }

    void writeRunning(ResMyQuest::OnGoingQuest& entry, const Quest& quest, const TakenQuest& taken) const
    {
        writeAllButMissions(entry, quest);
        // Progress is kept by the mission's position in the quest, so the index must be the same
        // for both lookups.
        for (std::size_t i = 0; i < quest.missions.size(); ++i) {
            auto& mission = *entry.add_ongoingquestmission();
            writeMission(mission, quest, quest.missions[i]);
            mission.set_ongoing_count(progressOf(taken, i));
        }
    }

    // This entry names its count field differently and wants its text plain, which is why it does
    // not go through writeMission.
    void writeUnpaid(ResNotRewardClearQuest::NotRewardClearQuest& entry, const Quest& quest) const
    {
        writeAllButMissions(entry, quest);
        for (const Mission& mission : quest.missions) {
            auto& line = *entry.add_questmission();
            line.set_target_id(mission.target);
            line.set_content(textOf(quest, mission)); // not Base64: the client shows this one as it comes
            line.set_count(mission.count);
        }
    }
};

void listQuests(Call& call, const ReqMyQuest& request, ResMyQuest& reply)
{
    // A quest without a record is available and a running one is ongoing; any other stage counts
    // as clear. A quest that is cleared but unpaid therefore stands in the clear list here and
    // also in the reply of listUnpaidQuests.
    const Character& character = call.character(request.nickname());
    // The language comes from the request, not from the account.
    const QuestWriter writer{call.names, languageOf(request.language_type())};
    for (const Quest& quest : allQuests()) {
        const TakenQuest* taken = findTaken(character, quest.id);
        if (!taken)
            writer.writeIdle(*reply.add_availablequest(), quest);
        else if (taken->stage == QuestStage::Running)
            writer.writeRunning(*reply.add_ongoingquest(), quest, *taken);
        else
            writer.writeIdle(*reply.add_clearquest(), quest);
    }
}

void listUnpaidQuests(Call& call, const ReqNotRewardClearQuest& request, ResNotRewardClearQuest& reply)
{
    const QuestWriter writer{call.names, languageOf(request.language_type())};
    for (const TakenQuest& taken : call.character(request.nickname()).quests) {
        // Only the Cleared stage still has a reward waiting; running quests and those in any other
        // stage are passed over.
        if (taken.stage == QuestStage::Cleared)
            writer.writeUnpaid(*reply.add_notrewardclearquest(), questNumbered(taken.id));
    }
}

void accept(Call& call, const ReqAcceptQuest& request, ResAcceptQuest& reply)
{
    const bool accepted = acceptQuest(call.character(request.nickname()), request.quest_id());
    // A false from acceptQuest is reported as too many quests, and the reply still goes out as an
    // ordinary one.
    reply.set_result_msg(accepted ? REQUEST_SUCCESS : QUEST_COUNT_OVERSIZE);
}

void giveUp(Call& call, const ReqGiveUpQuest& request, ResGiveUpQuest&)
{
    giveUpQuest(call.character(request.nickname()), request.quest_id());
}

void report(Call& call, const ReqSendOnGoingQuestMission& request, ResSendOnGoingQuestMission&)
{
    reportProgress(call.character(request.nickname()), request.quest_id(), request.target_id());
}

void reward(Call& call, const ReqQuestReward& request, ResQuestReward& reply)
{
    Character& character = call.character(request.nickname());
    // The check throws before anything is paid, so a mismatched uid leaves the character as he
    // was.
    refuseUnless(request.uid() == uidOf(questNumbered(request.quest_id())), "not the uid of that quest");
    reply.set_islevelup(payQuest(character, request.quest_id(), request.reward_item_id(), call.dice));
    // Written after the payment, so that the reply shows the experience with the reward already in
    // it.
    writeExperience(reply, character);
}

} // namespace

Routes questRoutes()
{
    return {listQuests, listUnpaidQuests, accept, giveUp, report, reward};
}

} // namespace standin
