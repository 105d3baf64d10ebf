#pragma once

#include "Dialog/Dialog.h"
#include "Engine/EditBox.h"

#include <initializer_list>

/// A window of the login screen: an e-mail box, any password boxes, and usually a confirm and a cancel button.
class AccountForm : public CDialog
{
public:
    std::string getEmail() const { return m_emailBox->text(); }
    void setDefaultEmail(const std::string& text) { m_emailBox->setText(text); }

    virtual void onOK() {}
    virtual void onCancel();

protected:
    struct Rule
    {
        bool isMet;
        const char* complaintKey;
    };

    /// Tells the player of the first rule that is broken, if any is.
    static bool check(std::initializer_list<Rule> rules);

    /// The window over a dimmed screen, with its e-mail box and both buttons.
    bool initForm(const std::string& window, engine::Vec2 emailPosition);

    void addEmailBox(engine::Vec2 position);
    engine::EditBox* addPasswordBox(const std::string& placeholder, engine::Vec2 position);

    engine::EditBox* m_emailBox = nullptr;
};

/// A form that also asks for the account's password.
class PasswordForm : public AccountForm
{
public:
    std::string getPassword() const { return m_passwordBox->text(); }
    void setDefaultPassword(const std::string& text) { m_passwordBox->setText(text); }

protected:
    engine::EditBox* m_passwordBox = nullptr;
};
