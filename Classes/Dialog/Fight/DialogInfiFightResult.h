#pragma once

#include "Dialog/Common/ResultPopup.h"
#include "Dialog/Fight/FightKind.h"
#include "Engine/Label.h"
#include "Model/Items.h"

namespace tarnwick {
class ResInfiDungeonExploreDone;
}

/// Tells how a step or a run of the infinite dungeon ended. At the end of a run it reports the one reward that counts,
/// and answers only after the server has. The answer is always POPUP_CONFIRM.
class CDialogInfiFightResult : public ResultPopup
{
public:
    /// `rewards` holds one entry for each step that was begun, in order.
    static auto create(const std::vector<user_items>& rewards, InfiResult kind)
    {
        return engine::create<CDialogInfiFightResult>(rewards, kind);
    }

    CDialogInfiFightResult(const std::vector<user_items>& rewards, InfiResult kind);
    bool init() override;

    void setStep(int step);
    void onYes() override;

private:
    void reqInfiDungeonExploreDone();
    void onHandleInfiDungeonExploreDoneResponse(const tarnwick::ResInfiDungeonExploreDone& reply);

    InfiResult m_kind;
    user_items m_reward; ///< Of ITEM_NONE if there is none.
    int m_infiStep = 0;
    bool m_requestPending = false;
    engine::Label* m_messageLabel = nullptr;
};
