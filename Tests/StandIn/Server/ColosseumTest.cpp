/*
 * Plays the colosseum from the hero's side: finding opponents, spending a ticket, reporting
 * fights, reading rankings and collecting letters. Opponents come from the characters already on
 * the server, and a reported fight changes the hero's record while the defender gets a letter.
 * Lack of a match or a ticket is told in result_msg, so the tests read that field rather than
 * expecting a refused request.
 */
#include "Network/proto/ColosseumCommand.pb.h"
#include "Tests/StandIn/Server/ServerFixture.h"

#include <set>

using namespace tarnwick;
using wire::fromBase64;

namespace {

class StandInColosseum : public ServerFixture
{
protected:
    // The hero is named as the reporter whoever won or lost, so a fight between two others becomes
    // a report by someone who took no part.
    static std::string fight(const std::string& winner, const std::string& loser)
    {
        return "nickname_my: " + nickname(HERO) + " nickname_win: " + nickname(winner) +
               " nickname_lose: " + nickname(loser);
    }
};

TEST_F(StandInColosseum, MatchesGoFromTheNearestLevelOutwardsAndNeverRepeat)
{
    server.setLevel(HERO, 10);
    // The hero counts as met from the start, so being matched with himself would fail like a
    // repeated opponent.
    std::set<std::string> met{HERO};
    std::string fought;
    // The first request lists nobody. Each later one sends the opponents met so far, which is how
    // the server knows whom to leave out.
    for (auto match = ask<ResQuickMatch>(); match.result_msg() == SEARCH_SUCCESS; match = ask<ResQuickMatch>(fought)) {
        const std::string name = fromBase64(match.nickname());
        ASSERT_TRUE(met.insert(name).second) << name;
        // The set holds two names after the first match, so the two-level limit applies to that
        // match alone; later ones may be further away.
        EXPECT_TRUE(met.size() > 2 || std::abs(match.level() - 10) <= 2);
        EXPECT_TRUE(match.uid() != 0 && match.uid() == match.wear_sword_uid() && match.socket_remain() >= 0) << name;
        EXPECT_EQ(server.countInBag(name, match.wear_armor_item_id()), 1) << name;
        fought += "fought_user { nickname: " + nickname(name) + " } ";
    }
    // The hero and 40 opponents make 41, so nobody was left out before the search ran dry.
    EXPECT_EQ(met.size(), 41U);
    EXPECT_EQ(server.lastReply<ResQuickMatch>().result_msg(), SEARCH_FAIL);
}

TEST_F(StandInColosseum, ATicketComesBackAfterFifteenMinutes)
{
    EXPECT_TRUE(succeeds("ReqTicketUse"));
    // One second short of the 900 that make fifteen minutes. The reply still carries the time of
    // use and the server's time, 899 seconds apart.
    now += 899;
    const auto early = ask<ResQuickMatch>();
    EXPECT_EQ(std::pair(early.result_id(), early.result_msg()), std::pair(SUCCESS, NOT_READY_FOR_TIME));
    EXPECT_EQ(early.ticket_use_time(), "2030-01-15 12:00:00");
    EXPECT_EQ(early.server_time(), "2030-01-15 12:14:59");
    now += 1;
    EXPECT_EQ(ask<ResQuickMatch>().result_msg(), SEARCH_SUCCESS);
}

TEST_F(StandInColosseum, AFightMovesTheChallengerAndLeavesTheDefenderALetter)
{
    server.addAccount("other@example.org");
    server.addCharacter("other@example.org", "Other");
    // The sword and its jewel are worn before the fights because the defender's letter shows them.
    server.wear(HERO, server.giveSword(HERO, {.id = 9, .jewels = {ITEM_COLD_GEM_1}}));
    expectRefused({{"ReqColosseumCombatResult", fight(HERO, HERO)},
                   {"ReqColosseumCombatResult", fight(HERO, "Nobody")},
                   {"ReqColosseumCombatResult", fight("Pip", "Other")}});

    // Three reports are accepted: a win for honour, a win for chaos and a loss. Honour ends equal
    // to the first win's points, so the chaos win adds none and the loss takes none away.
    const int points = ask<ResColosseumCombatResult>(fight(HERO, "Other")).point();
    EXPECT_EQ(ask<ResColosseumCombatResult>(fight(HERO, "Other") + " is_chaos: 1").chaos(), 1);
    EXPECT_EQ(ask<ResColosseumCombatResult>(fight("Other", HERO)).point(), 0);
    EXPECT_GT(points, 0);
    EXPECT_EQ(std::tuple(hero().wins, hero().losses, hero().honour, hero().chaos), std::tuple(2, 1, points, 1));
    // The defender's record stays as it was, although he won the last fight.
    EXPECT_EQ(server.character("Other").wins, 0);

    sender = "other@example.org";
    const auto letters = ask<ResColosseumLetter>("type: 1 index_end: 19 nickname: " + nickname("Other")).letter();
    // One letter for each accepted report; the three refused ones must not leave any.
    ASSERT_EQ(letters.size(), 3);
    EXPECT_EQ(fromBase64(letters[0].send_nickname()), HERO);
    EXPECT_NE(letters[0].title(), letters[1].title());
    EXPECT_EQ(
        std::tuple(letters[0].wear_sword_item_id(), letters[0].attribute_02_ice(), letters[0].attribute_03_fire()),
        std::tuple(9, 1, 0));
}

TEST_F(StandInColosseum, TheRankingsAreSortedPagedAndSearchable)
{
    // High chaos puts the hero first in that ranking while he stays last by honour, which shows
    // that sort picks the figure.
    server.editCharacter(HERO, [](auto& character) { character.chaos = 99; });
    const auto honour = ask<ResColosseumUserList>("sort: 0 index_start: 0 index_end: 50");
    ASSERT_EQ(std::pair(honour.total_user_count(), honour.user_info_size()), std::pair(41, 41));
    EXPECT_TRUE(
        std::ranges::is_sorted(honour.user_info(), std::greater(), &ResColosseumUserList::UserInfos::colosseum_point));
    EXPECT_EQ(fromBase64(honour.user_info(40).nickname()), HERO);

    // Both ends belong to the page and a negative start counts as 0, so -5 to 1 gives places 0 and
    // 1.
    const auto chaos = ask<ResColosseumUserList>("sort: 1 index_start: -5 index_end: 1").user_info();
    ASSERT_EQ(chaos.size(), 2);
    EXPECT_EQ(fromBase64(chaos[0].nickname()), HERO);
    // A start beyond the last place gives an empty page, and the largest possible end must not
    // overflow.
    EXPECT_EQ(ask<ResColosseumUserList>("index_start: 60 index_end: 2147483647").user_info_size(), 0);

    // Part of a name is enough and case is ignored, but a percent sign is looked for literally and
    // not as a wildcard.
    for (const auto& [word, hits] : {std::pair{"hER", 1}, {"늑대", 1}, {"%", 0}})
        EXPECT_EQ(ask<ResColosseumSearch>("index_end: 99 search_word: '" + std::string(word) + "'").user_info_size(),
                  hits);
}

TEST_F(StandInColosseum, ALettersRewardIsGivenWhenItIsTakenAndOnlyThen)
{
    // Asks again at each call, so the last check sees the letter as it stands after the
    // confirmations.
    const auto welcome = [&] { return ask<ResColosseumLetter>("type: 2 index_end: 19").letter().at(0); };
    const std::string read = "uid: " + std::to_string(welcome().uid()) + " letter_confirm: 1";
    EXPECT_EQ(ask<ResColosseumLetterNew>().new_letter(), 1);
    EXPECT_TRUE(succeeds("ReqColosseumLetterConfirm", read));
    EXPECT_EQ(ask<ResColosseumLetterNew>().new_letter(), 0);
    EXPECT_EQ(held(ITEM_REVIVE), 0);

    // Taking back the confirmation and giving it again must not pay a second time.
    for (const char* take : {" reward_confirm: 1", " reward_confirm: 0", " reward_confirm: 1"})
        EXPECT_TRUE(succeeds("ReqColosseumLetterConfirm", read + take));
    EXPECT_EQ(held(ITEM_REVIVE), 1);
    EXPECT_EQ(std::pair(welcome().receiver_confirm(), welcome().reward_receiver_confirm()), std::pair(1, 1));
}

} // namespace
