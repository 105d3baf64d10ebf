#pragma once

#include "Dialog/Fight/EncounterPopup.h"

/// Ends a run in a dungeon: to the village, by way of the trophies if there are any.
void leaveDungeon();

/// A monster met in a dungeon, under the portraits of those already beaten. The player fights, slips away or goes home.
class CDialogMeetMonster : public EncounterPopup
{
public:
    static auto create(const CMonster& met, const monster& info, int seconds = 0)
    {
        return engine::create<CDialogMeetMonster>(met, info, seconds);
    }

    using EncounterPopup::EncounterPopup;
    bool init() override;

    void onFightWithMonster() override;
    void onRunAway();
    void onRunAwayFailDone();
    void onGoToVilliage() { leaveDungeon(); }

private:
    engine::Vec2 placeBeside(const engine::Node& caption) const override;
    void addTrophyRow();
    void addChoices();

    engine::MenuItem* m_fightItem = nullptr;
};
