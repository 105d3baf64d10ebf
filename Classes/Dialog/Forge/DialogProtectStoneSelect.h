#pragma once

#include "Dialog/Common/ResultPopup.h"
#include "Model/Items.h"

/// Asks whether to spend one of the player's protect stones on the enchant.
class CDialogProtectStoneSelect : public ResultPopup
{
public:
    static auto create(user_items stone) { return engine::create<CDialogProtectStoneSelect>(std::move(stone)); }
    explicit CDialogProtectStoneSelect(user_items stone) : m_stone(std::move(stone)) {}
    bool init() override;

private:
    void addStone();

    user_items m_stone;
};
