#pragma once

#include "Dialog/Fight/EncounterPopup.h"
#include "Model/Items.h"

/// The monster of one step of the infinite dungeon, and what beating it would bring.
class CDialogInfiniteMonster : public EncounterPopup
{
public:
    /// `rewards` are those of all steps so far, this one's last.
    static auto create(const CMonster& met, const monster& info, const std::vector<user_items>& rewards,
                       int seconds = 0)
    {
        return engine::create<CDialogInfiniteMonster>(met, info, rewards, seconds);
    }

    CDialogInfiniteMonster(CMonster met = {}, monster info = {}, std::vector<user_items> rewards = {}, int seconds = 0);
    bool init() override;

    /// Counted from 1. The card does not show it.
    void setStep(int step) { m_step = step; }

    void onGoToVilliage();
    void onGoToVilliageDone();

private:
    engine::Vec2 placeBeside(const engine::Node& caption) const override;
    void addReward(const user_items& reward);

    std::vector<user_items> m_rewardItems;
    int m_step = 1;
};
