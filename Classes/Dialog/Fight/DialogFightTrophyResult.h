#pragma once

#include "Data/ItemId.h"
#include "Dialog/Common/ResultPopup.h"
#include "Engine/ScrollView.h"
#include "Network/QuestReportQueue.h"

namespace tarnwick {
class ResDungeonExploreDone;
}

/// Ends a run through a dungeon: lists the loot of the current character's hunting list, and reports it once taken.
/// It answers POPUP_CONFIRM after the server has, and stays open: the handler leaves the scene.
class CDialogFightTrophyResult : public ResultPopup
{
public:
    static auto create() { return engine::create<CDialogFightTrophyResult>(); }

    bool init() override;

    virtual void onTake();

private:
    engine::Ptr<engine::ScrollView> createResultSheet();

    void reqDungeonExploreDone();
    void onHandleDungeonExploreDoneResponse(const tarnwick::ResDungeonExploreDone& reply);

    std::vector<ITEM_ID> m_takenItemIds;
    int m_totalGold = 0;
    int m_defeatedCount = 0;
    bool m_taken = false;
    QuestReportQueue m_questReports{*this};
};
