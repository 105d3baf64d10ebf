#pragma once

#include "Dialog/Account/AccountForm.h"

/// Collects a server address, which it neither checks nor applies. Whoever receives the answer closes the dialog.
/// No screen opens it.
class CDialogSettingServerIP : public AccountForm
{
public:
    bool init() override;
    void onOK() override { answer(POPUP_CONFIRM); }
    void onCancel() override { answer(POPUP_CANCEL); }

    void setPopupResultHandler(ResultCallback onResult) { m_resultCallback = std::move(onResult); }
    virtual enumPopupResult getPopupResult() const { return m_ePopupResult; }
    virtual void setPopupResult(enumPopupResult result) { m_ePopupResult = result; }

    // The address is typed into the form's e-mail box.
    void setDefaultStringIP(const std::string& text) { setDefaultEmail(text); }
    std::string getStringIP() const { return getEmail(); }
    void getStringIP(std::string& out) const { out = getStringIP(); }

private:
    void answer(enumPopupResult result);

    ResultCallback m_resultCallback;
    enumPopupResult m_ePopupResult = POPUP_CONFIRM;
};
