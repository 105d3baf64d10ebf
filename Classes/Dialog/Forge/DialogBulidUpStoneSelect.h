#pragma once

#include "Dialog/Common/ResultPopup.h"
#include "Model/Items.h"

/// Asks which enchant stone to spend. It shows the three lowest of the given ones.
class CDialogBulidUpStoneSelect : public ResultPopup
{
public:
    static auto create(std::vector<user_items> stones)
    {
        return engine::create<CDialogBulidUpStoneSelect>(std::move(stones));
    }
    explicit CDialogBulidUpStoneSelect(std::vector<user_items> stones) : m_stones(std::move(stones)) {}
    bool init() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    /// The handler gets an empty record if the player declines.
    void setPopupExitCallBackHandler(AnswerCallback<const user_items&> onExit) { m_onExit = std::move(onExit); }
    void setStone(const user_items& stone) { m_chosen = stone; }

    void onYes() override;
    void onNo() override;

private:
    void addStones();
    void onExitDialog();

    AnswerCallback<const user_items&> m_onExit;
    std::vector<user_items> m_stones;
    user_items m_chosen;
    std::vector<engine::Node*> m_pictures;
    engine::Node* m_selectionFrame = nullptr;
};
