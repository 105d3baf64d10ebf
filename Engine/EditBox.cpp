/*
 * Draws a one-line text field as a background, a clipping window, a label and a caret, and edits
 * its text as the input system feeds it. Typing and backspace go through edit(), which stores the
 * result and tells the delegate if it changed. Text still being composed is kept apart from the
 * committed text and joins it when the focus is lost. Changes of text, composition or look end in
 * refresh(), which rebuilds label and caret from the stored state.
 */
#include "Engine/EditBox.h"

#include "Engine/Director.h"
#include "Engine/Label.h"
#include "Engine/Sprite.h"
#include "Engine/Utf8.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr float PADDING = 7;
constexpr Color PLACEHOLDER_COLOR{128, 120, 108};
constexpr double BLINK_SECONDS = 0.5;

/// Keeps a long text from running over the box's border.
class TextWindow : public Node
{
public:
    TextWindow() { setClipsChildren(true); }
};

} // namespace

EditBox::EditBox(Size size, const std::string& backgroundFile)
{
    Node::setSize(size);
    setAnchor(ANCHOR_CENTER);
    setTouchEnabled(true);
    setSwallowsTouches(true);

    Node* background = addChild(make<NinePatch>(backgroundFile));
    background->setSize(size);
    background->setPosition(center());

    Node* window = addChild(make<TextWindow>());
    window->setSize({size.width - 2 * PADDING, size.height});
    window->setPosition({PADDING, 0});

    const float fontSize = std::min(size.height * 0.58f, 20.0f);
    m_label = window->addChild(make<Label>("", TextStyle{.size = fontSize}));
    m_label->setAnchor({0, 0.5});
    m_caret = window->addChild(make<ColorLayer>(WHITE, Size{1, fontSize + 2}));
    m_caret->setVisible(false);
}

void EditBox::setText(const std::string& text)
{
    m_text = text;
    refresh();
}

void EditBox::setPlaceholder(const std::string& text)
{
    m_placeholder = text;
    refresh();
}

void EditBox::setTextColor(Color color)
{
    m_textColor = color;
    refresh();
}

void EditBox::setMasked(bool masked)
{
    m_masked = masked;
    refresh();
}

void EditBox::refresh()
{
    std::string shown = m_text + m_composition;
    // One star per character, not per byte. The placeholder is chosen afterwards, so it stays
    // readable.
    if (m_masked)
        shown.assign(characters(shown).size(), '*');
    m_label->setText(shown.empty() ? m_placeholder : shown);
    m_label->setColor(shown.empty() ? PLACEHOLDER_COLOR : m_textColor);

    const float textWidth = shown.empty() ? 0 : m_label->width();
    // Text too wide for the window shifts left, so that its end and the caret stay in view. With a
    // window of 186, a caret of 1 and a text of 250, the start is -65 and the caret lands at 185.
    const float start = std::min(0.0f, m_label->parent()->width() - m_caret->width() - textWidth);
    m_label->setPosition({start, height() / 2});
    m_caret->setPosition({start + textWidth, (height() - m_caret->height()) / 2});
    m_caret->setColor(m_textColor);
}

void EditBox::edit(const std::string& text)
{
    const bool changed = text != m_text;
    // Cleared before setText(), whose refresh() would otherwise show the composition behind the
    // new text.
    m_composition.clear();
    setText(text);
    if (changed && m_delegate)
        m_delegate->editBoxTextChanged(this, m_text);
}

bool EditBox::onTouchBegan(const Touch& touch)
{
    if (!isShown() || !containsWorldPoint(touch.location))
        return false;
    director().input().setFocus(this);
    return true;
}

void EditBox::onText(const std::string& text)
{
    std::string result = m_text;
    // Only additions are limited: with 4 characters and a limit of 5, typing "xyz" adds just "x".
    // A longer text from setText() is kept whole.
    std::size_t length = characters(result).size();
    for (const std::string_view character : characters(text)) {
        if (length < m_maxLength && !std::iscntrl(static_cast<unsigned char>(character.front()))) {
            result += character;
            ++length;
        }
    }
    edit(result);
}

void EditBox::onComposition(const std::string& text)
{
    m_composition = text;
    refresh();
}

void EditBox::onKey(Key key)
{
    if (key == Key::Return) {
        // Losing the focus commits the composition and reports the end of editing, so the text is
        // final when editBoxReturn() runs.
        director().input().setFocus(nullptr);
        if (m_delegate)
            m_delegate->editBoxReturn(this);
    } else if (!m_text.empty() && m_composition.empty()) {
        // The last byte's index lies within the last character, however many bytes that has. On an
        // empty text the index would wrap around.
        edit(std::string(cutAtCharacter(m_text, m_text.size() - 1)));
    }
}

void EditBox::onFocusChanged(bool focused)
{
    m_caret->setVisible(focused);
    if (focused) {
        schedule(&EditBox::blink, BLINK_SECONDS);
        if (m_delegate)
            m_delegate->editBoxEditingDidBegin(this);
        return;
    }
    // A timer left running would make the hidden caret show again.
    unschedule(&EditBox::blink);
    // The last syllable of a Hangul word is still being composed when the player reaches for a button.
    onText(std::string(m_composition));
    if (m_delegate)
        m_delegate->editBoxEditingDidEnd(this);
}

void EditBox::blink()
{
    m_caret->setVisible(!m_caret->isVisible());
}

} // namespace engine
