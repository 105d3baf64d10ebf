#pragma once

#include "Dialog/Dialog.h"

/// A dialog with one way out: a button or a timer tells the opener, then the dialog closes.
class ExitPopup : public CDialog
{
public:
    /// With 1 second or more the popup also closes by itself, that long after it has come up.
    explicit ExitPopup(int seconds = 0) : m_seconds(seconds) {}

    void setExitCallBackHandler(ExitCallback onExit) { m_onExit = std::move(onExit); }
    void setPopupExitCallBackHandler(ExitCallback onExit) { m_onExit = std::move(onExit); }

    void onEnterTransitionDidFinish() override;

    virtual void onOK() { onDialogExit(); }
    virtual void onDialogTimeout() { onDialogExit(); }
    void onDialogExit();

protected:
    /// Centred in the window, `height` above its lower edge.
    void addConfirmButton(float height = 50);

private:
    int m_seconds;
    ExitCallback m_onExit;
};
