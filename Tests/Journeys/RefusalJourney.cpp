/*
 * Plays errands in the game while the test server refuses one request that each depends on, and
 * checks that the player still gets back to the village with the server's gold and gems. A table
 * pairs each request with an errand and a starting place. The fixture walks to that place, arms
 * the refusal and plays; its per-frame hook counts the request and throws once it has been written
 * often enough, which ends the errand wherever it is. Refusals of one round run in a single
 * launch, so each begins with what the one before left behind.
 */
#include "Model/User.h"
#include "Scene/SelectCharacterScene.h"
#include "Tests/Support/ErrandJourney.h"

namespace {

using E = support::ErrandJourney;

// Where the player stands when the errand begins. The way leads outwards: Login is reached through
// Selection.
enum class From
{
    Village,
    Selection,
    Login
};

struct Refusal
{
    // Must be spelled as the server names it, since refusing and counting both go by this name. It
    // also labels a failure.
    const char* request;
    E::Errand errand; ///< Played until the request has been refused.
    From start = From::Village;
};

/// Refusals that share a launch.
struct Round
{
    // Ends up in the name of the test, so it must be unique and made of letters and digits only.
    const char* name;
    std::vector<Refusal> refusals;
};

class Refusals : public E, public testing::WithParamInterface<Round>
{
public:
    // Throws from inside whatever wait is running frames, so an errand needs no code of its own to
    // stop. The count is read after the base class has run the frame, and compared with >= because
    // one frame may add more than one write.
    void frame() override
    {
        E::frame();
        if (m_refusing && server.count(m_refusing) >= writesOf(m_refusing)) {
            // Disarmed before the throw: the count stays at the limit, so the next frame, already
            // on the way home, would throw again.
            m_refusing = nullptr;
            throw Refused{};
        }
    }

protected:
    // Expects to begin in the village, which findTheWayHome() ensures before each call.
    void goTo(From start)
    {
        if (start == From::Village)
            return;
        press("vil_sta_bt_back00.png");
        waitFor<SelectCharacterScene>();
        settle();
        if (start == From::Login)
            logOut();
    }

    void playUntilRefused(const Refusal& refusal)
    {
        // Reaching the starting place may already have sent the same request, as
        // ReqGetCharacterList is on the way to the selection. Those writes must not count towards
        // the limit.
        server.clearExchanges();
        server.refuse(refusal.request);
        m_refusing = refusal.request;
        try {
            (this->*refusal.errand)();
            // The errand may return before the last write. This condition is never true, so frames
            // go on until frame() throws, or until the wait gives up and names the request.
            waitUntil([] { return false; }, refusal.request);
        } catch (const Refused&) {
            // The throw can come between the press and the release of a touch, which would
            // otherwise still be down at the next press.
            engine::director().input().cancelTouch();
        }
    }

private:
    /// Ends the errand wherever it has got to.
    struct Refused
    {};

    // How many writes end the errand. ReqLogin plays on through counts 1 to 4 and stops at 5,
    // while ReqSignUpGoogle stops at 1. The std::string parameter makes == compare text, not
    // pointers.
    static int writesOf(const std::string& request) { return request == "ReqSignUpGoogle" ? 1 : 5; }

    // Null while no refusal is awaited, which turns the check in frame() off.
    const char* m_refusing = nullptr;
};

TEST_P(Refusals, LeaveNoIndicatorOnAndAWayBackToTheVillage)
{
    addRichHero();
    startPlaying();
    findTheWayHome();
    for (const Refusal& refusal : GetParam().refusals) {
        SCOPED_TRACE(refusal.request);
        // An exception here ends the round, since the next refusal would start from an unknown
        // place. The two checks below only note a failure and let the round go on.
        ASSERT_NO_THROW({
            goTo(refusal.start);
            playUntilRefused(refusal);
            findTheWayHome();
        });
        // Asks for the name of the current character, since errands such as changeCharacter may
        // have left another one than the hero in play.
        EXPECT_EQ(warrior().getMoney(), server.character(warrior().getNickName()).gold);
        EXPECT_EQ(user().getCash(), server.account(EMAIL).gems);
    }
}

// A request may stand in several rows, as different errands reach it by different code: ReqMyQuest
// is refused both on entering the game and on opening the quests. Rows without a third value start
// in the village.
const Round ROUNDS[] = {
    {"Account",
     {
         {"ReqSignUp", &E::signUpAnother, From::Login},
         {"ReqSignUpGoogle", &E::signInWithGoogle, From::Login},
         {"ReqFindPassword", &E::askForAReminder, From::Login},
         {"ReqChangePassword", &E::changePassword, From::Login},
     }},
    {"Login",
     {
         {"ReqLogin", &E::enterTheGame, From::Login},
         {"ReqVersionChk", &E::enterTheGame, From::Login},
         {"ReqNews", &E::enterTheGame, From::Login},
         {"ReqFacebookFriendsInvite", &E::enterTheGame, From::Login},
     }},
    {"Selection",
     {
         {"ReqCharacterCreate", &E::createACharacter, From::Selection},
         {"ReqCharacterDelete", &E::deleteACharacter, From::Selection},
         {"ReqChangeTutorial", &E::declineTheTutorial, From::Selection},
         {"ReqLogout", &E::leaveTheGame, From::Selection},
         {"ReqGetCharacterList", &E::changeCharacter},
         {"ReqMyWareHouseItemList", &E::changeCharacter},
         {"ReqMyQuest", &E::changeCharacter},
     }},
    {"Village",
     {
         {"ReqGetCharacterInfoNickname", &E::changeCharacter},
         {"ReqMyInventoryItemList", &E::changeCharacter},
         {"ReqCharacterEquipmentsInfo", &E::changeCharacter},
         {"ReqColosseumLetterNew", &E::changeCharacter},
         {"ReqNotRewardClearQuest", &E::changeCharacter},
         {"ReqRecoveryUse", &E::drinkTheVillagePotion},
         {"ReqKaKaoInvite", &E::openInvitation},
         {"ReqLevelUpReward", &E::claimALevelReward},
     }},
    {"Menus",
     {
         {"ReqMyQuest", &E::openQuests},
         {"ReqAcceptQuest", &E::acceptAQuest},
         {"ReqGiveUpQuest", &E::giveUpAQuest},
         {"ReqColosseumLetter", &E::openMailbox},
         {"ReqColosseumLetterConfirm", &E::readALetter},
         {"ReqUseCoupon", &E::enterACoupon},
         {"ReqPushAlram", &E::switchPushOff},
         {"ReqBuyItemCashShop", &E::buyWithGems},
         {"ReqQuestReward", &E::claimAQuestReward},
     }},
    {"Bag",
     {
         {"ReqChangeWearSword", &E::changeSword},
         {"ReqChangeWearArmor", &E::changeArmour},
         {"ReqUsePotion", &E::drinkAPotion},
         {"ReqRandomBoxOpen", &E::openABox},
         {"ReqInventoryExtend", &E::unlockAPage},
         {"ReqMyInventoryItemList", &E::unlockAPage},
         {"ReqInventoryExtendForCash", &E::unlockAPage},
     }},
    {"Places",
     {
         {"ReqTrySwordPlus", &E::enchant},
         {"ReqSwordSocketInstall", &E::setAGem},
         {"ReqSwordSocketDelete", &E::removeAGem},
         {"ReqItemMix", &E::craftAnItem},
         {"ReqSendOnGoingQuestMission", &E::craftAnItem},
         {"ReqBuyItemGameShop", &E::buy},
         {"ReqItemSale", &E::sell},
         {"ReqItemArrange", &E::store},
         {"ReqMyWareHouseItemList", &E::store},
     }},
    {"Dungeons",
     {
         {"ReqGetMonsterFromDungeonEnter", &E::enterTheDungeon},
         {"ReqDungeonExploreExp", &E::findExperience},
         {"ReqDungeonExploreFindBox", &E::findABox},
         {"ReqGetMonsterFromEnterInfinite", &E::enterTheInfiniteDungeon},
         {"ReqGetInfiniteReward", &E::enterTheInfiniteDungeon},
         {"ReqInfiDungeonExploreDone", &E::winInTheInfiniteDungeon},
     }},
    {"MonsterFight",
     {
         {"ReqChangeHp", &E::winInTheDungeon},
         {"ReqExpIncrease", &E::winInTheDungeon},
         {"ReqGetMonsterDropItemList", &E::winInTheDungeon},
         {"ReqDungeonExploreDone", &E::winInTheDungeon},
         {"ReqCashDecrease", &E::payForARevival},
         {"ReqItemUse", &E::useARevival},
     }},
    {"Colosseum",
     {
         {"ReqColosseumUserList", &E::enterTheColosseum},
         {"ReqGetCharacterColosseumRecord", &E::fightAPlayer},
         {"ReqColosseumSearch", &E::searchTheRanking},
         {"ReqQuickMatch", &E::fightAPlayer},
         {"ReqTicketUse", &E::fightAPlayer},
         {"ReqColosseumCombatResult", &E::fightAPlayer},
     }},
};

// With the empty prefix a round is called, for example,
// Refusals.LeaveNoIndicatorOnAndAWayBackToTheVillage/Account, which a filter can pick.
INSTANTIATE_TEST_SUITE_P(, Refusals, testing::ValuesIn(ROUNDS), [](const auto& info) { return info.param.name; });

} // namespace
