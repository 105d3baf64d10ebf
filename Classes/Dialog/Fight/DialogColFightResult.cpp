/*
 * Shows the result of a colosseum fight as a picture with the opponent's name and, after a win, a
 * message. `init` creates the labels empty, and the opener fills them afterwards through the
 * setters.
 */
#include "Dialog/Fight/DialogColFightResult.h"

#include "Manager/DialogManager.h"
#include "Model/User.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

CDialog* CDialogManager::ShowDialogColFightResult(const std::string& message, const std::string& nickname,
                                                  ResultCallback onResult, ColResult kind)
{
    return show(CDialogColFightResult::create(kind), [&](auto& dialog) {
        dialog.setPopupResultHandler(onResult);
        dialog.setNickname(nickname);
        dialog.setMessage(message);
    });
}

bool CDialogColFightResult::init()
{
    if (!initWithColor(DIMMED))
        return false;
    // Every kind but Lost gets the first picture, yet the message label below is made for Won
    // alone.
    addWindow(m_nKind == ColResult::Lost ? "col_win02.png" : "col_win01.png");
    if (m_nKind == ColResult::Won)
        m_pMessageLabel = addLabel(m_window, "", popupMessageStyle(), aboveCenter(16));

    // The picture has the rest of the sentence, which in English comes before the name and in Korean after it.
    const float nicknameHeight = user().getUser_LanguageType() == "EN" ? -25 : -5;
    // Measured from the middle of the window, so both values lie below it: 25 for English, 5 for
    // any other language.
    m_pNicknameLabel = addLabel(m_window, "", popupMessageStyle(), aboveCenter(nicknameHeight));
    addButton(m_window, CONFIRM_BUTTON, {251, 40}, {this, &CDialogColFightResult::onYes});
    return true;
}

void CDialogColFightResult::setNickname(const std::string& nickname)
{
    m_pNicknameLabel->setText(nickname);
}

void CDialogColFightResult::setMessage(const std::string& message)
{
    // The opener passes a message for each kind; where there is no label for it, the text is
    // dropped.
    if (m_pMessageLabel)
        m_pMessageLabel->setText(message);
}
