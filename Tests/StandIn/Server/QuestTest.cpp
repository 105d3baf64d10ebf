#include "Network/proto/QuestCommand.pb.h"
#include "Tests/StandIn/Server/ServerFixture.h"

#include <set>

using namespace tarnwick;
using std::to_string;

namespace {

class StandInQuest : public ServerFixture
{
protected:
    // Success only means that the report was accepted; whether it counted has to be read from
    // ResMyQuest. One request is one step, so a require_count of 3 takes three of them.
    void report(int quest, int target, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            EXPECT_TRUE(succeeds("ReqSendOnGoingQuestMission",
                                 "quest_id: " + to_string(quest) + " target_id: " + to_string(target)));
    }
};

TEST_F(StandInQuest, EveryQuestFitsItsPopupAndCanBeFinishedAndPaid)
{
    std::set<int> types;
    const auto offered = ask<ResMyQuest>().availablequest();
    for (const auto& quest : offered) {
        SCOPED_TRACE(quest.quest_id());
        types.insert(quest.quest_type());
        ASSERT_TRUE(quest.questmission_size() <= 3 && quest.rewarditem_size() <= 4);
        const std::string id = "quest_id: " + to_string(quest.quest_id());
        EXPECT_EQ(ask<ResAcceptQuest>(id).result_msg(), REQUEST_SUCCESS);
        for (const auto& mission : quest.questmission())
            report(quest.quest_id(), mission.target_id(), mission.require_count());

        // Earlier rounds have claimed theirs, so only this quest can be unpaid. Its text is plain
        // here, while the offer holds it in Base64.
        const auto unpaid = ask<ResNotRewardClearQuest>().notrewardclearquest();
        ASSERT_EQ(unpaid.size(), 1);
        EXPECT_EQ(unpaid[0].questmission(0).content(), wire::fromBase64(quest.questmission(0).content()));
        const auto& chosen = *quest.rewarditem().rbegin();
        const std::string claim =
            id + " uid: " + to_string(unpaid[0].uid()) + " reward_item_id: " + to_string(chosen.item_id());
        // An empty bag and no gold make this quest's reward all that the hero owns afterwards. The
        // claim is sent twice and must succeed twice, yet pay once.
        server.emptyBag(HERO);
        server.setGold(HERO, 0);
        EXPECT_TRUE(succeeds("ReqQuestReward", claim) && succeeds("ReqQuestReward", claim));
        EXPECT_EQ(std::tuple(hero().gold, held(chosen.item_id()), std::ssize(hero().bag)),
                  std::tuple(quest.reward_gold(), chosen.count(), 1));
    }
    EXPECT_THAT(types, testing::ElementsAre(1, 2, 3, 4, 5, 6, 8, 9, 10, 11));
    EXPECT_EQ(ask<ResMyQuest>().clearquest_size(), offered.size());
}

TEST_F(StandInQuest, ReportsCountOneStepOfOneMissionUntilItIsDone)
{
    ask<ResAcceptQuest>("quest_id: 7");
    report(7, 7);
    // The second and third report of target 10 succeed but add nothing, as that mission is done
    // after one.
    report(7, 10, 3);
    const auto missions = ask<ResMyQuest>().ongoingquest().at(0).ongoingquestmission();
    EXPECT_EQ(std::tuple(missions[0].ongoing_count(), missions[1].ongoing_count(), missions[2].ongoing_count()),
              std::tuple(1, 1, 0));
    expectRefused({{"ReqSendOnGoingQuestMission", "quest_id: 7 target_id: 99"},
                   {"ReqQuestReward", "quest_id: 7 uid: 5007 reward_item_id: 10"},
                   {"ReqAcceptQuest", "quest_id: 999"}});

    ask<ResGiveUpQuest>("quest_id: 7");
    // A report for a quest given up is answered with success but leaves no count behind for the
    // next try.
    report(7, 7);
    ask<ResAcceptQuest>("quest_id: 7");
    EXPECT_EQ(ask<ResMyQuest>().ongoingquest().at(0).ongoingquestmission(0).ongoing_count(), 0);
}

TEST_F(StandInQuest, ASixthQuestHasToWait)
{
    for (int id = 1; id <= 6; ++id) {
        const auto reply = ask<ResAcceptQuest>("quest_id: " + to_string(id));
        // That there are too many quests is told by result_msg alone; result_id stays SUCCESS for
        // the sixth as well.
        EXPECT_EQ(std::pair(reply.result_id(), reply.result_msg()),
                  std::pair(SUCCESS, id <= 5 ? REQUEST_SUCCESS : QUEST_COUNT_OVERSIZE));
    }
}

TEST_F(StandInQuest, TextsComeInTheRequestsLanguageWithThePacksNames)
{
    const auto firstMission = [&](const std::string& language) {
        const auto quests = ask<ResMyQuest>("language_type: '" + language + "'").availablequest();
        return wire::fromBase64(quests.at(0).questmission(0).content());
    };
    EXPECT_EQ(firstMission("EN"), "Defeat: Bear Cub");
    EXPECT_EQ(firstMission("KO"), "아기 곰 처치");
}

} // namespace
