/*
 * Takes quests through their life: listed, accepted, given up, completed and paid, including
 * refusals and quests with odd contents. The hero's quests are set on the server, and the dialog
 * shows them in three tables, which the helpers address by column and row. Rewards are offered
 * either by the game itself at the start or by a helper that opens the popup directly and notes
 * the player's answer. The last test looks at the item popups alone, on an empty scene.
 */
#include "Tests/Support/Journey.h"

#include "Dialog/Player/DialogLevelUp.h"
#include "Dialog/Player/DialogQuest.h"
#include "Dialog/Player/DialogQuestDetailInfo.h"
#include "Dialog/Player/DialogUseItem.h"
#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/QuestCommand.pb.h"

using standin::QuestStage;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int BEAR_HUNT = 1;
constexpr int RAIDERS = 7;

// The order must match that of the tables in the quest dialog, since the value is used as an index
// into them.
enum Column
{
    AVAILABLE,
    IN_PROGRESS,
    COMPLETED
};

template <class Base>
class OnAQuest : public Base
{
protected:
    OnAQuest() { this->addHero(); }

    // Replaces the whole list, and only on the server. The client learns of it when it next asks.
    void setQuests(const std::vector<standin::TakenQuest>& quests)
    {
        this->server.editCharacter(Base::HERO, [&](auto& hero) { hero.quests = quests; });
    }

    // Starts the game as well, so the quests a test needs in the first lists have to be set before
    // this call.
    void openQuests()
    {
        this->startPlaying();
        this->press("vil_sta_bt_quest00.png");
        this->settle();
    }

    // The reference is good only as long as the quest dialog is open.
    engine::TableView& table(Column column) { return *this->template findAll<QuestTable>().at(column); }

    // A dialog that has just closed may still block touches, so this waits before it taps the row.
    // The row must be in view.
    void openQuest(Column column, int row)
    {
        this->waitUntilTouchable();
        this->tap(*table(column).cellAt(row));
        this->template waitFor<CDialogQuestDetailInfo>();
    }

    // Opens the popup without asking the server, so a test can offer quests that the server never
    // sent. The wait lets the popup become ready for a touch.
    void offerReward(const quest_info& quest)
    {
        dialogs().ShowQuestDetailInfoDialog(quest, QUEST_POPUP_REWARD,
                                            [this](enumPopupResult answer) { answers.push_back(answer); });
        this->wait(0.4);
    }

    // Asks for the cleared quests and copies the last reply into the hero's record itself, then
    // returns the first. The server must hold at least one, since at(0) throws on an empty list.
    quest_info clearedQuest()
    {
        commands().sendCommand_ReqNotRewardClearQuest(Base::EMAIL, Base::HERO);
        this->settle();
        readQuests(this->server.template lastReply<tarnwick::ResNotRewardClearQuest>(), warrior());
        return warrior().getUser_notrewardclear_quest().at(0);
    }

    // The slots lie 69 apart, beginning at x = 284. Slot 2 is therefore touched at x = 284 + 138 =
    // 422 and y = 144.
    void tapRewardSlot(int slot) { this->tap({150 + 134 + 69 * slot, 55 + 89}); }

    std::vector<enumPopupResult> answers;
};

using Quests = OnAQuest<support::Journey>;
using QuestScreens = OnAQuest<support::BilingualJourney>;

TEST_P(QuestScreens, AQuestIsAcceptedAndGivenUp)
{
    setQuests({{RAIDERS, QuestStage::Running, {1, 1}}, {18, QuestStage::Paid}});
    openQuests();
    screenshot<CDialogQuest>();
    // Kept by value now, because accepting the quest takes it out of this list.
    const std::string title = warrior().getUser_available_quest().at(0).title;

    openQuest(AVAILABLE, 0);
    screenshot<CDialogQuestDetailInfo>();
    // Progress belongs to a running quest, so the details of an available one must not show it.
    EXPECT_FALSE(sees("(0/2)"));
    server.clearExchanges();
    press("bt_canc.png");
    openQuest(AVAILABLE, 0);
    press("bt_acc00.png");
    settle();
    // The exact list also proves that the cancelled attempt before it sent nothing.
    EXPECT_THAT(server.requestNames(), ElementsAre("ReqAcceptQuest", "ReqMyQuest"));
    EXPECT_FALSE(sees(title, &table(AVAILABLE)));
    // The new quest stands above the one that was already running. The following steps open row 0,
    // so the test stops here if that is not so.
    ASSERT_TRUE(sees(title, table(IN_PROGRESS).cellAt(0)));

    openQuest(IN_PROGRESS, 0);
    press("bt_giv00.png");
    settle();
    EXPECT_TRUE(sees(title, &table(AVAILABLE)));
    // The running quest and the paid one remain.
    EXPECT_EQ(server.character(HERO).quests.size(), 2u);

    openQuest(IN_PROGRESS, 0);
    screenshot<CDialogQuestDetailInfo>("-running");
    EXPECT_TRUE(sees(" (1/2)"));
    press("bt_conf.png");
    openQuest(COMPLETED, 0);
    screenshot<CDialogQuestDetailInfo>("-completed");
    press("bt_conf.png");
    press("vil_sta_bt_nexit00.png");
    EXPECT_FALSE(isOpen<CDialog>());
}

TEST_P(QuestScreens, EveryQuestFitsItsRowAndItsDetails)
{
    openQuests();
    for (const quest_info& quest : warrior().getUser_available_quest()) {
        SCOPED_TRACE(quest.title);
        const auto cell = engine::make<QuestTableCell>();
        cell->setQuest(quest);
        // The row is hung into the dialog of its details, so a single search finds the labels of
        // both.
        dialogs().ShowQuestDetailInfoDialog(quest, QUEST_POPUP_IN_PROGRESS, {})->addChild(cell);
        for (const engine::Label* label : findAll<engine::Label>(find<CDialogQuestDetailInfo>()))
            EXPECT_FALSE(label->overflows()) << label->text();
        press("bt_conf.png");
    }
}

TEST_P(QuestScreens, TheChosenRewardIsTaken)
{
    setQuests({{BEAR_HUNT, QuestStage::Cleared}});
    startPlaying();
    // Nothing is pressed to get here: a cleared quest brings up its reward as soon as the hero is
    // in the village.
    wait(0.4);
    tapRewardSlot(2);
    screenshot<CDialogQuestDetailInfo>("-reward");
    press("bt_conf.png");
    waitUntilClosed<CDialogQuestDetailInfo>();

    EXPECT_EQ(server.countInBag(HERO, ITEM_FIRE_GEM_1), 1);
    EXPECT_EQ(server.character(HERO).quests.at(0).stage, QuestStage::Paid);
    EXPECT_EQ(warrior().getUser_completed_quest().size(), 1u);
}

TEST_F(Quests, TheFifthIsAcceptedAndTheSixthRefused)
{
    setQuests({{1}, {2}, {3}, {4}});
    openQuests();
    const engine::Vec2 middle = table(AVAILABLE).worldBox().center();
    // Scrolls the table until row 8 can be touched.
    drag(middle, middle + engine::Vec2{0, 70});
    const quest_info beyondHisLevel = warrior().getUser_available_quest().at(8);
    // Guards the point of this step: the quest must lie above his level, and yet be accepted
    // below.
    ASSERT_GT(beyondHisLevel.need_level, warrior().getLevel());
    EXPECT_THAT(texts(table(AVAILABLE).cellAt(8)), ElementsAre(beyondHisLevel.title));
    openQuest(AVAILABLE, 8);
    press("bt_acc00.png");
    settle();
    EXPECT_EQ(server.character(HERO).quests.back().id, beyondHisLevel.quest_id);

    server.clearExchanges();
    openQuest(AVAILABLE, 0);
    press("bt_acc00.png");
    // The client itself turns the sixth quest down, which is why no request may be found at the
    // end.
    EXPECT_TRUE(sees(mainText("STR_NOT_ATTACH_QUEST")));
    press("bt_conf.png");
    settle();
    EXPECT_FALSE(isOpen<CDialogQuestDetailInfo>());
    EXPECT_THAT(server.requestNames(), IsEmpty());
}

TEST_F(Quests, RefusalsCloseTheDetailsAndKeepTheLists)
{
    openQuests();
    // Changed only after the client has its lists, so a reload that got through would alter the
    // texts and be noticed.
    setQuests({{BEAR_HUNT, QuestStage::Cleared}});
    const auto before = texts();
    server.refuse("ReqAcceptQuest");
    server.refuse("ReqMyQuest");
    openQuest(AVAILABLE, 0);
    press("bt_acc00.png");
    settle();
    EXPECT_EQ(texts(), before);

    for (const char* refused : {"ReqQuestReward", "ReqMyQuest"}) {
        // Fetches the quest before the refusal is set up, so that the refusal meets the request
        // sent by the confirmation.
        offerReward(clearedQuest());
        server.refuse(refused);
        press("bt_conf.png");
        waitUntilClosed<CDialogQuestDetailInfo>();
    }
    // The caller gets the same answer whichever of the two requests was refused.
    EXPECT_THAT(answers, ElementsAre(POPUP_CONFIRM, POPUP_CONFIRM));
    EXPECT_THAT(warrior().getUser_completed_quest(), IsEmpty());
}

TEST_F(Quests, OddQuestsShowWhatTheyCan)
{
    // The first available quest gets a type without a picture, so its row is left with the plain
    // bar.
    server.alterReply<tarnwick::ResMyQuest>([](auto& reply) { reply.mutable_availablequest(0)->set_quest_type(12); },
                                            support::TestServer::ALWAYS);
    openQuests();
    EXPECT_THAT(pictures(table(AVAILABLE).cellAt(0)), ElementsAre("vil_que_notibar.png"));

    // Offers a made-up quest with these rewards, taps one slot and returns the item id that was
    // then sent to the server.
    const auto rewardSentAfterTapping = [&](const std::vector<quest_reward_item_info>& rewards, int slot) {
        offerReward({.quest_id = BEAR_HUNT, .reward_items = rewards});
        tapRewardSlot(slot);
        press("bt_conf.png");
        waitUntilClosed<CDialogQuestDetailInfo>();
        return server.lastRequest<tarnwick::ReqQuestReward>().reward_item_id();
    };
    EXPECT_EQ(rewardSentAfterTapping({}, 0), ITEM_NONE);
    // There is nothing in slot 1, so the choice stays on the first reward.
    EXPECT_EQ(rewardSentAfterTapping({{31}}, 1), 31);
    // An id that no catalogue knows is passed on like any other.
    EXPECT_EQ(rewardSentAfterTapping({{31}, {32}, {33}, {9999}, {35}}, 3), 9999);
    // The fifth reward cannot be chosen. Touching its place leaves the choice on the first, while
    // slot 3 in the line before could still be taken.
    EXPECT_EQ(rewardSentAfterTapping({{31}, {32}, {33}, {34}, {35}}, 4), 31);
}

TEST_P(QuestScreens, ItemPopupsShowTheirCountsAndAnswer)
{
    // With no scene behind the popups, searches over the whole screen find only what the popup
    // shows.
    launchOntoEmptyScene();
    const auto note = [this](enumPopupResult answer) { answers.push_back(answer); };
    const std::vector<user_items> goods{
        {.item_id = ITEM_GOLD, .count = 1500}, {.item_id = ITEM_POTION_SMALL, .count = 5}, {.item_id = 12, .count = 1}};

    dialogs().ShowUseItemDialog({goods[1]}, false, note);
    screenshot<CDialogUseItem>();
    // The count of 5 is not shown when asking whether to use the item.
    EXPECT_THAT(texts(), ElementsAre(mainText("STR_USE_ITEM")));
    press("bt_canc.png");

    dialogs().ShowUseItemDialogDone(goods, true, note);
    screenshot<CDialogUseItemDone>();
    // Of the three counts only that of the gold appears here.
    EXPECT_THAT(texts(), ElementsAre("1500", mainText("STR_OBTAIN_ITEM")));
    EXPECT_THAT(buttons("bt_canc.png"), IsEmpty());
    press("bt_conf.png");

    // This popup calls back without an answer, so the note of a confirmation is made here.
    CDialogLevelUp* reward = dialogs().ShowLevelUpDialog("Lv. 10", goods, [&] { note(POPUP_CONFIRM); });
    screenshot<CDialogLevelUp>();
    reward->setTitleMessage("Coupon");
    // Here the potion's 5 is shown as well, but a count of 1 still is not. The new title has taken
    // the place of the old one.
    EXPECT_THAT(texts(), ElementsAre("1500", "5", "Coupon", "Lv. 10"));
    press("bt_conf.png");

    EXPECT_FALSE(isOpen<CDialog>());
    EXPECT_THAT(answers, ElementsAre(POPUP_CANCEL, POPUP_CONFIRM, POPUP_CONFIRM));
}

IN_EACH_LANGUAGE(QuestScreens);

} // namespace
