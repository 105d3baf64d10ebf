/*
 * Declares a popup that receives its items, money and closing time when constructed and lays them
 * out in `init`.
 */
#pragma once

#include "Dialog/Common/ExitPopup.h"
#include "Engine/ScrollView.h"

/// Shows what was in a treasure box.
class CDialogTreasureBox : public ExitPopup
{
public:
    static auto create(const std::vector<int>& itemIds, int money, int seconds)
    {
        return engine::create<CDialogTreasureBox>(itemIds, money, seconds);
    }

    CDialogTreasureBox(std::vector<int> itemIds, int money, int seconds);
    bool init() override;

private:
    engine::Ptr<engine::ScrollView> createItemSheet() const;

    // The dialog's own copy, which `init` extends by ITEM_GOLD.
    std::vector<int> m_itemIds;
    int m_money;
};
