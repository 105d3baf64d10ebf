/*
 * Declares a popup that presents a list of rewards, with a title and a message that can be
 * replaced once it is built.
 */
#pragma once

#include "Dialog/Common/ResultPopup.h"
#include "Engine/Label.h"
#include "Engine/ScrollView.h"
#include "Model/Items.h"

/// Shows a reward: that of a new level, unless the opener sets another title.
class CDialogLevelUp : public ResultPopup
{
public:
    static auto create(const std::vector<user_items>& items) { return engine::create<CDialogLevelUp>(items); }
    explicit CDialogLevelUp(std::vector<user_items> items) : m_items(std::move(items)) {}
    bool init() override;

    void setPopupExitCallBackHandler(ExitCallback onExit);
    // Needs the label that init makes, and so does setTitleMessage: until then both pointers are
    // null.
    void setMessage(const std::string& text) { m_messageLabel->setText(text); }
    void setTitleMessage(const std::string& text) { m_titleLabel->setText(text); }

private:
    engine::Ptr<engine::ScrollView> createItemSheet() const;

    // The popup's own copy, read when init builds the strip. A later change to it would not show.
    std::vector<user_items> m_items;
    engine::Label* m_titleLabel = nullptr;
    engine::Label* m_messageLabel = nullptr;
};
