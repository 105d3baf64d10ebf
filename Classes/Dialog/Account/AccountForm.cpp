/*
 * Builds the shared parts of the account windows and checks their input. The window has to be
 * added first, since the boxes and buttons are placed in m_window.
 */
#include "Dialog/Account/AccountForm.h"

#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/Texts.h"
#include "Widget/Placing.h"
#include "Widget/TextField.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::size_t MAX_EMAIL_LENGTH = 50;
constexpr std::size_t MAX_PASSWORD_LENGTH = 24;

} // namespace

bool AccountForm::initForm(const std::string& window, Vec2 emailPosition)
{
    if (!initWithColor(DIMMED))
        return false;
    addWindow(window);
    addEmailBox(emailPosition);
    // Both handlers are virtual, so a form that overrides one gets the click without adding its
    // own button.
    addButton(m_window, CONFIRM_BUTTON, {119, 28}, {this, &AccountForm::onOK});
    addButton(m_window, CANCEL_BUTTON, {279, 28}, {this, &AccountForm::onCancel});
    return true;
}

void AccountForm::addEmailBox(Vec2 position)
{
    m_emailBox = addTextField(m_window, "Email:", MAX_EMAIL_LENGTH, position);
}

EditBox* AccountForm::addPasswordBox(const std::string& placeholder, Vec2 position)
{
    EditBox* box = addTextField(m_window, placeholder, MAX_PASSWORD_LENGTH, position);
    box->setMasked(true);
    return box;
}

bool AccountForm::check(std::initializer_list<Rule> rules)
{
    // The order of the rules decides which complaint is shown: with the second and third broken,
    // only the second is reported. An empty list passes.
    const auto broken = std::ranges::find(rules, false, &Rule::isMet);
    if (broken != rules.end())
        showMessage(mainText(broken->complaintKey));
    return broken == rules.end();
}

void AccountForm::onCancel()
{
    // A reply that is still on its way will find nobody to do this.
    stopLoading();
    hide();
}
