#pragma once

#include "Dialog/Account/AccountForm.h"

namespace tarnwick {
class ResChangePassword;
}

/// Replaces an account's password. `getPassword` is the old one.
class CDialogPasswordChange : public PasswordForm
{
public:
    bool init() override;
    void onOK() override;

    std::string getNewPassword() const { return m_newPasswordBox->text(); }
    std::string getNewPasswordConfirm() const { return m_newPasswordConfirmBox->text(); }

private:
    void reqChangePassword(const std::string& email, const std::string& newPassword, const std::string& oldPassword);
    void onHandleChangePasswordResponse(const tarnwick::ResChangePassword& reply);
    void onPasswordChangeDone() { hide(); }
    /// The form stays as it was typed.
    void onPasswordChangeFailDone() {}

    engine::EditBox* m_newPasswordBox = nullptr;
    engine::EditBox* m_newPasswordConfirmBox = nullptr;
};
