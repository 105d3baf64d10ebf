/*
 * Declares a popup that announces an amount of experience, handed over as text.
 */
#pragma once

#include "Dialog/Common/ExitPopup.h"
#include "Engine/Label.h"

/// Announces the experience found on a walk.
class CDialogGetExp : public ExitPopup
{
public:
    static auto create(int seconds = 0) { return engine::create<CDialogGetExp>(seconds); }

    using ExitPopup::ExitPopup;
    bool init() override;

    // Needs a successful init, as the label is null before it. "25" shows as "EXP 25".
    void setMessage(const std::string& amount) { m_messageLabel->setText("EXP " + amount); }

private:
    engine::Label* m_messageLabel = nullptr;
};
