/*
 * Declares a form with no box beyond those of `AccountForm`: `onOK` starts the request and the
 * confirmed answer hides the form.
 */
#pragma once

#include "Dialog/Account/AccountForm.h"

namespace tarnwick {
class ResFindPassword;
}

/// Asks the server to mail a temporary password.
class CDialogPasswordFind : public AccountForm
{
public:
    bool init() override { return initForm("login_win03.png", {214, 104}); }
    void onOK() override;

private:
    void reqFindPassword(const std::string& email);
    void onHandleFindPasswordResponse(const tarnwick::ResFindPassword& reply);
    void onPasswordFindDone() { hide(); }
};
