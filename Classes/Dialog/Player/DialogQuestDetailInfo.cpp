/*
 * Shows one quest with its rewards, texts and missions, and runs the action that its mode allows:
 * accept, give up or collect the reward. The mode is fixed at creation and decides the buttons,
 * the completion mark and whether a reward can be chosen. An action sends a request and its reply
 * handler ends the popup with a confirm. Collecting a reward takes one more step: after a success
 * the quest lists are fetched before the confirm is given.
 */
#include "Dialog/Player/DialogQuestDetailInfo.h"

#include "Engine/Actions.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/Texts.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/QuestCommand.pb.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

// The thumbnails stand 69 apart from x = 134, so the fourth is at 341. A fifth would be at 410 and
// run into the experience label at 420.
constexpr std::size_t REWARD_SLOTS = 4;
constexpr std::size_t MOST_QUESTS_IN_PROGRESS = 5;

constexpr Vec2 ANCHOR_TOP_LEFT{0, 1};
constexpr Vec2 ANCHOR_LEFT{0, 0.5};

TextStyle fieldStyle(float sizeChange, Size box, Align align = Align::Left)
{
    TextStyle style = popupMessageStyle(sizeChange);
    style.box = box;
    style.align = align;
    style.valign = VAlign::Top;
    return style;
}

} // namespace

CDialog* CDialogManager::ShowQuestDetailInfoDialog(const quest_info& quest, QUEST_POPUP_TYPE mode,
                                                   ResultCallback onResult)
{
    return show(CDialogQuestDetailInfo::create(quest, mode),
                [&](auto& dialog) { dialog.setPopupResultHandler(onResult); });
}

bool CDialogQuestDetailInfo::init()
{
    if (!initWithColor(DIMMED))
        return false;
    addWindow("vil_que_expwin_kr.png");
    addRewardSlots();
    addTexts();
    addMissions();
    addButtons();
    // A completed quest has the mark in both modes, whether its reward is still to be collected or
    // not.
    if (m_mode == QUEST_POPUP_COMPLETED || m_mode == QUEST_POPUP_REWARD)
        addCompletionMark();
    return true;
}

void CDialogQuestDetailInfo::addRewardSlots()
{
    // Rewards past the fourth are not shown and so cannot be chosen. With fewer than four, the
    // loop ends at the last reward.
    for (std::size_t slot = 0; slot < std::min(m_quest.reward_items.size(), REWARD_SLOTS); ++slot) {
        const quest_reward_item_info& reward = m_quest.reward_items[slot];
        Sprite* thumbnail = addThumbnail(m_window, reward.item_id);
        thumbnail->setPosition({134 + 69 * slot, 89});
        if (reward.count > 1)
            addCountLabel(thumbnail, std::to_string(reward.count));
        // Slots are added in the order of the rewards, so one index serves both lists in
        // chooseReward.
        m_rewardSlots.push_back(thumbnail);
    }
    // The first reward is chosen from the start, so the player can confirm without touching a
    // slot. A quest without rewards leaves m_chosenReward as it was constructed.
    if (!m_rewardSlots.empty())
        chooseReward(0);
}

void CDialogQuestDetailInfo::addTexts()
{
    using std::to_string;
    const Vec2 top{m_window->width() / 2, m_window->height()};
    addLabel(m_window, m_quest.title, fieldStyle(3, {460, 0}, Align::Center), top - Vec2{0, 30});
    addLabel(m_window, m_quest.client, fieldStyle(1, {250, 0}), {100, 308})->setAnchor(ANCHOR_LEFT);
    addLabel(m_window, to_string(m_quest.need_level), fieldStyle(1, {50, 0}), {445, 308})->setAnchor(ANCHOR_LEFT);
    addLabel(m_window, m_quest.ment, fieldStyle(-1, {460, 80}), {25, 287})->setAnchor(ANCHOR_TOP_LEFT);
    addLabel(m_window, to_string(m_quest.reward_exp), fieldStyle(-1, {80, 0}, Align::Center), {420, 72});
    // English in every language, on purpose.
    addLabel(m_window, "Reward Gold : " + to_string(m_quest.reward_gold), fieldStyle(-1, {140, 0}), {380, 148});
}

void CDialogQuestDetailInfo::addMissions()
{
    // The row counts the blank missions too, so the others keep their places. If the second of
    // three is blank, the first stands at y = 195 and the third at 165, with a gap at 180.
    for (std::size_t row = 0; row < m_quest.missions.size(); ++row) {
        const quest_mission_info& mission = m_quest.missions[row];
        if (mission.content.empty())
            continue;
        std::string text = mission.content;
        // Progress is added only to quests in progress: 2 done of 5 gives the mission's text
        // followed by " (2/5)".
        if (m_mode == QUEST_POPUP_IN_PROGRESS)
            text += " (" + std::to_string(mission.ongoing_count) + "/" + std::to_string(mission.require_count) + ")";
        Label* line = addLabel(m_window, text, fieldStyle(-3, {460, 0}), {25, 195 - 15.0 * row});
        line->setAnchor(ANCHOR_TOP_LEFT);
        line->setColor(YELLOW);
    }
}

void CDialogQuestDetailInfo::addButtons()
{
    const MenuItem::Handler take{this, &CDialogQuestDetailInfo::onTake};
    const MenuItem::Handler leave{this, &CDialogQuestDetailInfo::onNo};
    const Vec2 middle{m_window->width() / 2, 30};

    // Take runs the mode's action and leave only closes with onNo. In progress, the confirm button
    // is the one that leaves, while take gives the quest up. A completed quest has no action, so
    // its single button leaves; with a reward to collect, the same button at the same place takes
    // it.
    switch (m_mode) {
    case QUEST_POPUP_AVAILABLE:
        addButton(m_window, {"bt_acc00.png", "bt_acc01.png"}, {150, 30}, take);
        addButton(m_window, CANCEL_BUTTON, {350, 30}, leave);
        break;
    case QUEST_POPUP_IN_PROGRESS:
        addButton(m_window, {"bt_giv00.png", "bt_giv01.png"}, {150, 30}, take);
        addButton(m_window, CONFIRM_BUTTON, {350, 30}, leave);
        break;
    case QUEST_POPUP_COMPLETED: addButton(m_window, CONFIRM_BUTTON, middle, leave); break;
    case QUEST_POPUP_REWARD: addButton(m_window, CONFIRM_BUTTON, middle, take); break;
    }
}

void CDialogQuestDetailInfo::addCompletionMark()
{
    Sprite* mark = addSprite(m_window, "vil_que_mark_comp.png", aboveCenter(-30), 10);
    mark->setAnchor(ANCHOR_LEFT);
    if (m_mode == QUEST_POPUP_REWARD) {
        mark->setScale(2);
        // The factor is relative to the current scale: 2 * 0.5 = 1, so the mark shrinks from
        // double to its normal size.
        mark->runAction(actions::scaleBy(0.3, 0.5f));
    }
}

bool CDialogQuestDetailInfo::onTouchBegan(const Touch& touch)
{
    // Slots react to touches only while a reward can be collected. In the other modes the frame
    // stays on the first one.
    if (m_mode != QUEST_POPUP_REWARD)
        return true;
    for (std::size_t slot = 0; slot < m_rewardSlots.size(); ++slot) {
        if (m_rewardSlots[slot]->containsWorldPoint(touch.location))
            chooseReward(slot);
    }
    return true;
}

// The slot must be below the size of m_rewardSlots, as nothing is checked here. Frame and
// m_chosenReward change together, so the framed reward is the one that reqQuestReward sends.
void CDialogQuestDetailInfo::chooseReward(std::size_t slot)
{
    moveSelectionFrame(m_selectionFrame, m_rewardSlots[slot], m_mode == QUEST_POPUP_REWARD ? 0 : -1);
    m_chosenReward = m_quest.reward_items[slot];
}

void CDialogQuestDetailInfo::onTake()
{
    switch (m_mode) {
    // The count comes from the warrior's own list, as last fetched. With 4 quests in progress the
    // request goes out; with 5 a message appears instead, and closing it leaves this popup through
    // onNo, without a confirm.
    case QUEST_POPUP_AVAILABLE:
        // The required level is only advice, on purpose.
        if (warrior().getUser_inprogress_quest().size() < MOST_QUESTS_IN_PROGRESS)
            reqAcceptQuest(m_quest.quest_id);
        else
            dialogs().ShowOneButtonDialog(mainText("STR_NOT_ATTACH_QUEST"),
                                          {this, &CDialogQuestDetailInfo::onNoCallback});
        break;
    case QUEST_POPUP_IN_PROGRESS: reqGiveUpQuest(m_quest.quest_id); break;
    case QUEST_POPUP_COMPLETED: break;
    // This request names the quest by its uid as well as its quest_id, unlike accepting and giving
    // up, which send the quest_id alone.
    case QUEST_POPUP_REWARD: reqQuestReward(m_quest.uid, m_quest.quest_id, m_chosenReward.item_id); break;
    }
}

// Accepting and giving up end here whatever the result, and so does the fetch that follows a
// collected reward.
void CDialogQuestDetailInfo::finishAction()
{
    stopLoading();
    answer(POPUP_CONFIRM);
}

void CDialogQuestDetailInfo::reqAcceptQuest(int questId)
{
    startLoading(2);
    // The handler is set before the command is sent, so it is in place when the reply comes. The
    // other requests here keep the same order.
    awaitReply(&CDialogQuestDetailInfo::onHandleAcceptQuestResponse);
    commands().sendCommand_ReqAcceptQuest(user().getUser_email(), warrior().getNickName(), questId);
}

void CDialogQuestDetailInfo::reqGiveUpQuest(int questId)
{
    startLoading(2);
    awaitReply(&CDialogQuestDetailInfo::onHandleGiveUpQuestResponse);
    commands().sendCommand_ReqGiveUpQuest(user().getUser_email(), warrior().getNickName(), questId);
}

void CDialogQuestDetailInfo::reqQuestReward(int uid, int questId, int rewardItemId)
{
    startLoading(2);
    awaitReply(&CDialogQuestDetailInfo::onHandleQuestRewardResponse);
    commands().sendCommand_ReqQuestReward(user().getUser_email(), warrior().getNickName(), uid, questId, rewardItemId);
}

void CDialogQuestDetailInfo::onHandleQuestRewardResponse(const tarnwick::ResQuestReward& reply)
{
    // Ends the loading of the reward request; reqMyQuest starts its own.
    stopLoading();
    // After a success the lists are fetched first, so the confirm waits for a second reply. After
    // a refusal there is nothing new to fetch, and the confirm is given at once.
    if (reply.result_id() == tarnwick::SUCCESS)
        reqMyQuest();
    else
        answer(POPUP_CONFIRM);
}

void CDialogQuestDetailInfo::reqMyQuest()
{
    startLoading(2);
    awaitReply(&CDialogQuestDetailInfo::onHandleMyQuestResponse);
    commands().sendCommand_ReqMyQuest(user().getUser_email(), warrior().getNickName());
}

void CDialogQuestDetailInfo::onHandleMyQuestResponse(const tarnwick::ResMyQuest& reply)
{
    // If the fetch fails, the warrior keeps his old lists and the popup still ends with a confirm.
    if (reply.result_id() == tarnwick::SUCCESS)
        readQuests(reply, warrior());
    finishAction();
}
