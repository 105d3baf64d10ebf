#pragma once

#include "Dialog/Dialog.h"
#include "Dialog/Player/QuestTable.h"

namespace tarnwick {
class ResMyQuest;
}

/// The character's quests: those on offer, those in progress and the completed ones. It fetches them as it opens.
class CDialogQuest : public CDialog
{
public:
    static auto create() { return engine::create<CDialogQuest>(); }
    bool init() override;

private:
    void addTable(engine::Node* panel, QuestTable::List list, QUEST_POPUP_TYPE mode, int rows, float centerY);
    void reloadTables();

    void onBack() { hide(); }
    void onQuestDetailInfoYesNoDone(enumPopupResult result);

    void reqMyQuest();
    void onHandleMyQuestResponse(const tarnwick::ResMyQuest& reply);

    std::vector<QuestTable*> m_tables;
};
