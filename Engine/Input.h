#pragma once

#include "Engine/Node.h"

#include <optional>

namespace engine {

enum class Key
{
    Backspace,
    Return
};

/// A node that can take the keyboard.
class TextReceiver : public Node
{
public:
    virtual void onText(const std::string& text) = 0;

    /// What the input method is still putting together; it replaces the last such text.
    virtual void onComposition(const std::string& text) = 0;
    virtual void onKey(Key key) = 0;
    virtual void onFocusChanged(bool focused) = 0;
};

/// Takes one finger and the keyboard to the nodes on stage. The window feeds it, and so can a test.
class Input
{
public:
    void beginTouch(Vec2 location);
    void moveTouch(Vec2 location);
    void endTouch(Vec2 location);
    void cancelTouch();

    /// Null gives the keyboard to nobody, as does every new touch.
    void setFocus(TextReceiver* receiver);
    std::optional<Rect> focusArea() const;

    void typeText(const std::string& text);
    void composeText(const std::string& text);
    void pressKey(Key key);

private:
    TextReceiver* focus() const;
    void tell(const std::vector<WeakPtr<Node>>& nodes, void (Node::*handler)(const Touch&)) const;

    Touch m_touch;
    std::vector<WeakPtr<Node>> m_claimants;
    WeakPtr<TextReceiver> m_focus;
};

} // namespace engine
