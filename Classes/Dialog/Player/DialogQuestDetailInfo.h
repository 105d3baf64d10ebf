#pragma once

#include "Dialog/Common/ResultPopup.h"
#include "Model/Quest.h"

namespace tarnwick {
class ResAcceptQuest;
class ResGiveUpQuest;
class ResMyQuest;
class ResQuestReward;
} // namespace tarnwick

/// One quest in full, with the one action that fits its state. The answer is a confirm once the server has replied to
/// that action, whatever it said: the opener then fetches what has changed.
class CDialogQuestDetailInfo : public ResultPopup
{
public:
    static auto create(const quest_info& quest, QUEST_POPUP_TYPE mode)
    {
        return engine::create<CDialogQuestDetailInfo>(quest, mode);
    }

    CDialogQuestDetailInfo(quest_info quest, QUEST_POPUP_TYPE mode) : m_quest(std::move(quest)), m_mode(mode) {}
    bool init() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    virtual void onTake();

private:
    void addRewardSlots();
    void addTexts();
    void addMissions();
    void addButtons();
    void addCompletionMark();

    void chooseReward(std::size_t slot);
    void onNoCallback() { onNo(); }
    void finishAction();

    void reqAcceptQuest(int questId);
    void reqGiveUpQuest(int questId);
    void reqQuestReward(int uid, int questId, int rewardItemId);
    void reqMyQuest();
    void onHandleAcceptQuestResponse(const tarnwick::ResAcceptQuest&) { finishAction(); }
    void onHandleGiveUpQuestResponse(const tarnwick::ResGiveUpQuest&) { finishAction(); }
    void onHandleQuestRewardResponse(const tarnwick::ResQuestReward& reply);
    void onHandleMyQuestResponse(const tarnwick::ResMyQuest& reply);

    quest_info m_quest;
    QUEST_POPUP_TYPE m_mode;
    std::vector<engine::Node*> m_rewardSlots;
    engine::Node* m_selectionFrame = nullptr;
    quest_reward_item_info m_chosenReward;
};
