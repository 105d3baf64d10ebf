/*
 * Checks what happens when the hero arrives in the village and what can be done there: rewards,
 * the potion, quests and invitations. Arriving sets off a chain of requests in a fixed order, and
 * popups follow from the replies. Tests change the server's record through editHero() or the
 * server itself, and the client learns of it with the next arrival, so comeBack() often stands
 * between a change and its check. comeBack() also clears the recorded requests, so counts after it
 * start with that arrival.
 */
#include "Tests/Support/Journey.h"

#include "Data/Sheets.h"
#include "Dialog/Player/DialogLevelUp.h"
#include "Dialog/Player/DialogQuest.h"
#include "Dialog/Player/DialogQuestDetailInfo.h"
#include "Dialog/Village/DialogDailyPlayRewards.h"
#include "Dialog/Village/DialogKakao.h"
#include "Manager/DBManager.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Network/proto/DataCommand.pb.h"
#include "Network/proto/QuestCommand.pb.h"
#include "Network/proto/UserCommand.pb.h"
#include "Platform/LoadingIndicator.h"
#include "Scene/MainScene.h"
#include "Scene/SelectCharacterScene.h"
#include "Scene/Tutorial.h"
#include "Widget/StatusPanel.h"

using standin::QuestStage;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* FULL_POTION = "vil_sta_potion01.png";
constexpr const char* EMPTY_POTION = "vil_sta_potion00.png";

class Village : public support::Journey
{
protected:
    explicit Village(support::Language language = support::Language::Korean) : Journey(language) { addHero(); }

    void editHero(const std::function<void(standin::Character&)>& edit) { server.editCharacter(HERO, edit); }

    void reachLevelTen()
    {
        server.setLevel(HERO, 10);
        // No level reward counts as claimed yet, so the next arrival has one to give.
        editHero([](auto& hero) { hero.levelRewards = 0; });
    }

    /// As a field sends the player home.
    void comeBack()
    {
        server.clearExchanges();
        scenes().setScene(SCENE_VILLAGE, ETransition::Fade, 0.1f);
        settle();
    }

    void drinkPotion()
    {
        // Counts after this start with the potion. The full button has to be on the screen, so
        // this can't be called during the countdown.
        server.clearExchanges();
        press(FULL_POTION);
        press("bt_conf.png");
        settle();
    }

    // The bar is scaled in width, so its horizontal scale is the share of hit points, from 0 to 1.
    // The status panel has to be on the screen.
    float hitPointBar()
    {
        const auto sprites = findAll<engine::Sprite>(find<StatusPanel>());
        const auto isBar = [](const auto* sprite) { return sprite->frame().name == "vil_sta_hp01.png"; };
        return (*std::ranges::find_if(sprites, isBar))->scale().x;
    }

    void openInvitation()
    {
        press("vil_sta_bt_kakao.png");
        settle();
    }
};

class VillageScreens : public Village, public testing::WithParamInterface<support::Language>
{
protected:
    VillageScreens() : Village(GetParam()) {}
};

TEST(Bars, AreNeverMoreThanFullOrLessThanEmpty)
{
    // 30 of 120 is a quarter; 150 of 100 is cut to 1 and -5 to 0. A total of 0 gives 0 instead of
    // a division by zero.
    EXPECT_EQ(barRatio(30, 120), 0.25f);
    EXPECT_EQ(barRatio(150, 100), 1);
    EXPECT_EQ(barRatio(-5, 100), 0);
    EXPECT_EQ(barRatio(5, 0), 0);
}

TEST_F(Village, TheEntryChainRunsInOrder)
{
    startPlaying();
    // Changed behind the client's back, so the bar at 1 hit point proves that the arrival loads
    // the character anew.
    editHero([](auto& hero) { hero.hp = 1; });
    comeBack();
    EXPECT_THAT(server.requestNames(),
                ElementsAre("ReqMyInventoryItemList", "ReqCharacterEquipmentsInfo", "ReqColosseumLetterNew",
                            "ReqGetCharacterInfoNickname", "ReqNotRewardClearQuest"));
    EXPECT_EQ(hitPointBar(), barRatio(1, warrior().getTotal_hp()));
    EXPECT_EQ(warrior().getUser_detail_sword().size(), 1u);
    EXPECT_TRUE(seesPicture("col_new.png"));

    server.emptyBag(HERO);
    editHero([](auto& hero) { hero.letters.clear(); });
    comeBack();
    EXPECT_THAT(server.requestNames(), ElementsAre("ReqMyInventoryItemList", "ReqColosseumLetterNew",
                                                   "ReqGetCharacterInfoNickname", "ReqNotRewardClearQuest"));
    EXPECT_FALSE(seesPicture("col_new.png"));
}

TEST_F(Village, OnlyARefusedItemListEndsTheChain)
{
    startPlaying();
    // Set after the start, which would otherwise claim the reward already.
    reachLevelTen();
    server.refuse("ReqMyInventoryItemList");
    comeBack();
    // Nothing else follows the item list, but the old list stays and the loading sign goes.
    EXPECT_THAT(server.requestNames(), testing::Each("ReqMyInventoryItemList"));
    EXPECT_THAT(warrior().getUser_sword(), testing::SizeIs(1));
    EXPECT_FALSE(platformManager().isLoading());

    for (const char* request :
         {"ReqCharacterEquipmentsInfo", "ReqColosseumLetterNew", "ReqNotRewardClearQuest", "ReqLevelUpReward"})
        server.refuse(request);
    comeBack();
    // Reaching the reward request shows that the refusals before it don't stop the chain.
    EXPECT_EQ(server.requestNames().back(), "ReqLevelUpReward");
    EXPECT_FALSE(isOpen<CDialog>());

    server.refuse("ReqGetCharacterInfoNickname");
    comeBack();
    // The level 10 comes from the arrival before; a refused character keeps what is known, and the
    // chain goes on to the quests.
    EXPECT_TRUE(sees("10", find<StatusPanel>()));
    EXPECT_EQ(server.count("ReqNotRewardClearQuest"), 1);
}

TEST_P(VillageScreens, ALevelRewardIsClaimedOnce)
{
    reachLevelTen();
    startPlaying();
    screenshot<CDialogLevelUp>("-village");
    EXPECT_TRUE(sees(user().isKorean() ? "레벨 10 달성!" : "You have reached level 10"));
    press("bt_conf.png");
    settle();
    EXPECT_FALSE(isOpen<CDialog>());
    EXPECT_EQ(server.count("ReqMyInventoryItemList"), 2);
    EXPECT_EQ(server.count("ReqLevelUpReward"), 1);

    server.setLevel(HERO, 21);
    // With levelRewards at 1, even level 21 asks for nothing.
    editHero([](auto& hero) { hero.levelRewards = 1; });
    comeBack();
    EXPECT_EQ(server.count("ReqLevelUpReward"), 0);
}

TEST_F(Village, ClearedQuestsComeOneAtATimeEvenUnderALevelReward)
{
    reachLevelTen();
    editHero([](auto& hero) { hero.quests = {{1, QuestStage::Cleared}, {2, QuestStage::Cleared}}; });
    startPlaying();
    ASSERT_TRUE(isOpen<CDialogLevelUp>());
    // The level reward and the two quests are confirmed in turn. After each of the first two
    // presses one popup is left, not both quests at once; after the third there is none.
    for (const std::size_t popupsLeft : {1, 1, 0}) {
        press("bt_conf.png");
        settle();
        EXPECT_EQ(findAll<CDialog>().size(), popupsLeft);
    }
    EXPECT_EQ(server.count("ReqQuestReward"), 2);
    EXPECT_THAT(server.character(HERO).quests,
                testing::Each(testing::Field(&standin::TakenQuest::stage, QuestStage::Paid)));
    // The hero still has letters, which show this picture, so a count of 1 means that the paid
    // quests add none.
    EXPECT_EQ(std::ranges::count(pictures(), "col_new.png"), 1);
}

TEST_P(VillageScreens, ThePotionHealsAndRecharges)
{
    editHero([](auto& hero) { hero.hp = 20; });
    startPlaying();
    press(FULL_POTION);
    screenshot("MainScene-potion");
    press("bt_canc.png");
    EXPECT_EQ(warrior().getRecovery(), 1);

    drinkPotion();
    EXPECT_THAT(server.requestNames(),
                ElementsAre("ReqRecoveryUse", "ReqGetCharacterInfoNickname", "ReqNotRewardClearQuest"));
    EXPECT_EQ(hitPointBar(), 1);
    EXPECT_FALSE(buttons(EMPTY_POTION).at(0)->isEnabled());

    // The countdown starts from about 07:00. From 06:58, which is 418 seconds, a jump of 416
    // leaves about 2, and 00:0 matches whichever last digit is showing.
    waitUntil([&] { return sees("06:58"); }, "the countdown", 3);
    screenshot<MainScene>("-recharging");
    skipTime(416);
    wait(0.2);
    EXPECT_TRUE(sees("00:0"));
    waitUntil([&] { return !buttons(FULL_POTION).empty(); }, "the next potion", 3);
    wait(1);
    drinkPotion();
    EXPECT_FALSE(isOpen<CDialog>());
}

TEST_F(Village, ARefusedPotionHealsNothing)
{
    editHero([](auto& hero) { hero.hp = 20; });
    startPlaying();
    server.refuse("ReqRecoveryUse");
    drinkPotion();
    EXPECT_EQ(warrior().getCurrent_hp(), 20);
    EXPECT_FALSE(isOpen<CDialog>());
}

TEST_F(Village, APotionThatComesTooEarlyResetsTheCountdown)
{
    editHero([](auto& hero) { hero.hp = 20; });
    startPlaying();
    // The server now has the last potion drunk 150 seconds ago, while the client still offers one.
    // Of the 420 seconds 270 are left, or 04:30, so the corrected countdown soon shows 04:2 and
    // another digit.
    editHero([&](auto& hero) { hero.recoveryUsedAt = std::chrono::system_clock::to_time_t(clock.now()) - 150; });
    drinkPotion();
    EXPECT_TRUE(sees(mainText("STR_NOT_ENOUGH_RECOVERY_TIME")));
    EXPECT_EQ(warrior().getCurrent_hp(), 20);
    press("bt_conf.png");
    waitUntil([&] { return sees("04:2"); }, "the server's countdown", 2);
}

TEST_F(Village, GoingBackDropsAReplyThatIsLate)
{
    startPlaying();
    server.hold("ReqGetCharacterInfoNickname");
    comeBack();
    ASSERT_TRUE(server.isHolding());
    EXPECT_TRUE(LoadingIndicator::isShowing());
    wait(2.1);
    press(BACK_BUTTON.normal);
    // Released only after going back, so the reply comes when the village is being left. The chain
    // must not go on from it: no quest request is sent.
    server.release();
    waitFor<SelectCharacterScene>();
    settle();
    EXPECT_EQ(server.count("ReqNotRewardClearQuest"), 0);
    EXPECT_TRUE(sees(HERO));
}

TEST_F(Village, ClosingTheCharacterInformationReportsTheShownItem)
{
    editHero([](auto& hero) { hero.quests = {{12}}; });
    startPlaying();
    press("vil_sta_bt_my00.png");
    press(EXIT_BUTTON.normal);
    settle();
    // Quest 12 has nothing to report until the hero owns item 42; the item then goes out as the
    // target.
    EXPECT_EQ(server.count("ReqSendOnGoingQuestMission"), 0);

    server.give(HERO, 42);
    comeBack();
    press("vil_sta_bt_my00.png");
    press(EXIT_BUTTON.normal);
    waitFor<CDialogQuestDetailInfo>();
    EXPECT_EQ(server.lastRequest<tarnwick::ReqSendOnGoingQuestMission>().target_id(), 42);
}

TEST_F(Village, AnInvitationCarriesTheEncodedAddress)
{
    startPlaying();
    openInvitation();
    // The same picture names two buttons: openInvitation() presses the one that opens the dialog,
    // this press the one inside it that sends the invitation.
    press("vil_sta_bt_kakao.png");
    const auto offered = server.lastReply<tarnwick::ResKaKaoInvite>();
    const std::string query = "?email=hero%40example.com&store=GOOGLE";
    EXPECT_THAT(phone.invitations, ElementsAre(testing::Pair(CommandHandler::fromBase64(offered.kakao_link()) + query,
                                                             CommandHandler::fromBase64(offered.msg()))));

    server.alterReply<tarnwick::ResKaKaoInvite>([](auto& reply) {
        // This link is not used: the invitation falls back to the address under the configured
        // host, and to a built-in text when the message is missing.
        reply.set_kakao_link(CommandHandler::toBase64("http://example.com/"));
        reply.clear_msg();
        *reply.add_rewarditems() = reply.rewarditems(0);
        // Changed after the copy is made, so the copy keeps the first tier's real item. The dialog
        // then shows the text of the second tier alone.
        reply.mutable_rewarditems(0)->set_reward_item_id(9999);
    });
    openInvitation();
    EXPECT_THAT(texts(find<CDialogKakao>()),
                ElementsAre(CommandHandler::fromBase64(offered.rewarditems(1).reward_ment()), "0"));
    press("vil_sta_bt_kakao.png");
    EXPECT_THAT(phone.invitations.back(), testing::Pair("http://" + phone.settings().webHost + "/api/invite" + query,
                                                        "친구야 벨모란트 함 해바라~"));

    openInvitation();
    press(EXIT_BUTTON.normal);
    server.refuse("ReqKaKaoInvite");
    openInvitation();
    EXPECT_FALSE(isOpen<CDialog>());
    EXPECT_EQ(phone.invitations.size(), 2u);
}

TEST_P(VillageScreens, TheInvitationShowsItsRewardsAndCloses)
{
    startPlaying();
    if (user().isKorean()) {
        openInvitation();
    } else {
        // Only Korean players have the button, so the English dialog is opened with the server's English reply.
        commands().sendCommand_ReqKaKaoInvite(user().getUser_email());
        settle();
        const auto offered = server.lastReply<tarnwick::ResKaKaoInvite>();
        std::vector<reward_kakao> tiers;
        for (const auto& tier : offered.rewarditems()) {
            tiers.push_back({CommandHandler::fromBase64(tier.title()), tier.require_count(),
                             CommandHandler::fromBase64(tier.reward_ment()), tier.reward_item_id(),
                             tier.reward_count()});
        }
        dialogs().ShowKakaoDialog(tiers, offered.invite_count(), CommandHandler::fromBase64(offered.kakao_link()),
                                  CommandHandler::fromBase64(offered.msg()), {});
    }
    screenshot<CDialogKakao>();
    press(EXIT_BUTTON.normal);
    EXPECT_FALSE(isOpen<CDialog>());
}

TEST_P(VillageScreens, ArrivingEndsTheTutorialOrElseShowsTheDailyReward)
{
    startPlaying();
    EXPECT_EQ(seesPicture("vil_sta_bt_kakao.png"), user().isKorean());
    EXPECT_FALSE(isOpen<CDialog>());

    // A recorded day of play is what makes the next arrival show the daily reward.
    dataDB().insert_daily_play_record();
    comeBack();
    screenshot<CDialogDailyPlayRewards>();
    press(EXIT_BUTTON.normal);
    EXPECT_FALSE(isOpen<CDialog>());

    // SCENE05 is a tutorial broken off midway, TUTORIAL_END a finished one. Both are switched off
    // on arrival and hold back the daily reward, but the finished one alone opens the quests.
    for (const TutorialScene step : {SCENE05, TUTORIAL_END}) {
        tutorial().setTutorialModeOn();
        tutorial().setTutorialScene(step);
        comeBack();
        EXPECT_FALSE(tutorial().isTutoring());
        EXPECT_EQ(tutorial().getTutorialScene(), TUTORIAL_NONE);
        EXPECT_EQ(isOpen<CDialogQuest>(), step == TUTORIAL_END);
        EXPECT_FALSE(isOpen<CDialogDailyPlayRewards>());
    }
}

TEST_F(Village, ComingHomeForgetsTheHunt)
{
    const std::string sheet = "images/mon_stage01/mon_stage01.plist";
    startPlaying();
    // Loaded by hand, as a hunt would leave it. The arrival drops the monster sheet, while
    // EFFECT_SHEET must stay.
    engine::frames().addSheet(sheet);
    warrior().addHunting_monster({});
    comeBack();
    EXPECT_FALSE(engine::frames().hasSheet(sheet));
    EXPECT_TRUE(engine::frames().hasSheet(EFFECT_SHEET));
    EXPECT_THAT(warrior().getHunting_monster(), IsEmpty());
}

IN_EACH_LANGUAGE(VillageScreens);

} // namespace
