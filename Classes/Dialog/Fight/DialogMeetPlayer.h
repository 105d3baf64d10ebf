#pragma once

#include "Dialog/Common/ExitPopup.h"
#include "Model/Warrior.h"

/// The current character and his colosseum opponent, face to face until the screen is touched.
class CDialogMeetPlayer : public ExitPopup
{
public:
    static auto create(const CWarrior& opponent, int seconds = 0)
    {
        return engine::create<CDialogMeetPlayer>(opponent, seconds);
    }

    CDialogMeetPlayer(CWarrior opponent, int seconds) : ExitPopup(seconds), m_OpponentWarrior(std::move(opponent)) {}
    bool init() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    void onFightWithPlayer() { onDialogExit(); }

private:
    void addWarriorPanel(const CWarrior& character, float left);
    void addPrompt();

    CWarrior m_OpponentWarrior;
};
