#pragma once

#include "Dialog/Common/ResultPopup.h"
#include "Engine/Label.h"

/// A question with a confirm and a cancel button.
class CDialogYesNo : public ResultPopup
{
public:
    bool init() override;

    void setMessage(const std::string& text) { m_messageLabel->setText(text); }

private:
    engine::Label* m_messageLabel = nullptr;
};
