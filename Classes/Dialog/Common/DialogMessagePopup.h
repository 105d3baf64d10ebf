#pragma once

#include "Dialog/Common/ExitPopup.h"

/// A notice without a button, so its time must be 1 second or more.
class CDialogMessagePopup : public ExitPopup
{
public:
    static auto create(const std::string& title = "", const std::string& message = "", int seconds = 1)
    {
        return engine::create<CDialogMessagePopup>(title, message, seconds);
    }

    CDialogMessagePopup(std::string title, std::string message, int seconds);
    bool init() override;

    void onDialogTimeout() override { onPopupTimeout(); }
    void onPopupTimeout() { onDialogExit(); }

private:
    std::string m_title;
    std::string m_message;
};
