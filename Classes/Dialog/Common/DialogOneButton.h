/*
 * Declares a popup whose text is set after creation.
 */
#pragma once

#include "Dialog/Common/ExitPopup.h"
#include "Engine/Label.h"

/// A message that waits to be confirmed.
class CDialogOneButton : public ExitPopup
{
public:
    // By default no time limit is set: 0 seconds.
    static auto create(int seconds = 0) { return engine::create<CDialogOneButton>(seconds); }
    using ExitPopup::ExitPopup;
    bool init() override;

    // Only valid once `init` has made the label.
    void setMessage(const std::string& text) { m_messageLabel->setText(text); }

private:
    engine::Label* m_messageLabel = nullptr;
};
