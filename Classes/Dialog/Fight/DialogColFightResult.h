#pragma once

#include "Dialog/Common/ResultPopup.h"
#include "Dialog/Fight/FightKind.h"

namespace engine {
class Label;
}

/// Tells whom the player has beaten in the colosseum and what that has brought, or who has beaten him.
class CDialogColFightResult : public ResultPopup
{
public:
    static auto create(ColResult kind) { return engine::create<CDialogColFightResult>(kind); }

    explicit CDialogColFightResult(ColResult kind = {}) : m_nKind(kind) {}
    bool init() override;

    void setNickname(const std::string& nickname);
    /// Only a win shows it.
    void setMessage(const std::string& message);

private:
    ColResult m_nKind;
    engine::Label* m_pMessageLabel = nullptr;
    engine::Label* m_pNicknameLabel = nullptr;
};
