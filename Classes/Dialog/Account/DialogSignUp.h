#pragma once

#include "Dialog/Account/AccountForm.h"

namespace tarnwick {
class ResSignUp;
}

/// Opens an account for an e-mail address. The player logs in with it afterwards.
class CDialogSignUp : public PasswordForm
{
public:
    bool init() override;
    void onOK() override;

    std::string getPasswordConfirm() const { return m_passwordConfirmBox->text(); }

private:
    void reqSignUp();
    void onHandleSignUpResponse(const tarnwick::ResSignUp& reply);
    void onPopUpSignUpSuccess();
    void onPopUpSignUpFail();

    engine::EditBox* m_passwordConfirmBox = nullptr;
};
