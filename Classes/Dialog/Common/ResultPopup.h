#pragma once

#include "Dialog/Dialog.h"

/// A dialog that is confirmed or cancelled: it tells the opener which, then closes.
class ResultPopup : public CDialog
{
public:
    void setPopupResultHandler(ResultCallback onResult) { m_onResult = std::move(onResult); }
    void setPopupExitCallBackHandler(ResultCallback onResult) { m_onResult = std::move(onResult); }

    virtual enumPopupResult getPopupResult() const { return m_popupResult; }
    virtual void setPopupResult(enumPopupResult result) { m_popupResult = result; }

    virtual void onYes() { answer(POPUP_CONFIRM); }
    virtual void onNo() { answer(POPUP_CANCEL); }

protected:
    void answer(enumPopupResult result);
    /// The same without closing.
    void tellOpener(enumPopupResult result);

    // At the foot of the popup frame: confirm alone, or the pair.
    void addYesButton();
    void addYesNoButtons();

private:
    enumPopupResult m_popupResult = POPUP_CONFIRM;
    ResultCallback m_onResult;
};
