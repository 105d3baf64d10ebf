#pragma once

#include "Engine/Input.h"

namespace engine {

class EditBox;
class Label;

class EditBoxDelegate
{
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}

    /// The return key, after editing has ended.
    virtual void editBoxReturn(EditBox*) {}
};

/// One line of text that the player types at its end, on a nine-patch. A touch gives it the keyboard.
class EditBox : public TextReceiver
{
public:
    EditBox(Size size, const std::string& backgroundFile);

    const std::string& text() const { return m_text; }

    /// Does not tell the delegate.
    void setText(const std::string& text);

    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholder(const std::string& text);

    void setTextColor(Color color);
    void setMasked(bool masked);

    /// Limits typing, in characters.
    void setMaxLength(std::size_t length) { m_maxLength = length; }

    /// Not owned.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

    bool onTouchBegan(const Touch& touch) override;
    void onText(const std::string& text) override;
    void onComposition(const std::string& text) override;
    void onKey(Key key) override;
    void onFocusChanged(bool focused) override;

private:
    void edit(const std::string& text);
    void refresh();
    void blink();

    std::string m_text;
    std::string m_composition;
    std::string m_placeholder;
    Color m_textColor = WHITE;
    bool m_masked = false;
    std::size_t m_maxLength = std::string::npos;
    EditBoxDelegate* m_delegate = nullptr;
    Label* m_label;
    Node* m_caret;
};

} // namespace engine
