/*
 * Carries one touch and the keyboard to nodes. A touch is offered to the nodes on stage as it
 * begins; those that accept it become claimants and receive its moves and its end or cancellation.
 * Text and keys go to the focused receiver, as long as that is on stage.
 */
#include "Engine/Input.h"

#include "Engine/Director.h"

#include <algorithm>

namespace engine {

void Input::beginTouch(Vec2 location)
{
    cancelTouch();
    if (director().isChangingScene())
        return;
    // Done before the touch is offered, so that an edit box can take the focus back in
    // onTouchBegan().
    setFocus(nullptr);
    m_touch = {location, location, location};

    std::vector<Ptr<Node>> nodes = director().nodesOnStage();
    std::ranges::reverse(nodes);
    for (const auto& node : nodes) {
        // Asked anew for each node, because an earlier handler may have taken it off the stage.
        if (!node->isOnStage() || !node->isTouchEnabled() || !node->onTouchBegan(m_touch))
            continue;
        m_claimants.emplace_back(node.get());
        if (node->swallowsTouches())
            break;
    }
}

void Input::moveTouch(Vec2 location)
{
    m_touch.previous = std::exchange(m_touch.location, location);
    // A copy, since a handler may begin or cancel a touch and so change m_claimants during the
    // loop.
    tell(std::vector(m_claimants), &Node::onTouchMoved);
}

void Input::endTouch(Vec2 location)
{
    if (location != m_touch.location)
        moveTouch(location);
    // The list is emptied before anyone is told, so a claimant hears of the end or the
    // cancellation only once.
    tell(std::exchange(m_claimants, {}), &Node::onTouchEnded);
}

void Input::cancelTouch()
{
    tell(std::exchange(m_claimants, {}), &Node::onTouchCancelled);
}

void Input::tell(const std::vector<WeakPtr<Node>>& nodes, void (Node::*handler)(const Touch&)) const
{
    for (const auto& node : nodes) {
        if (node && node->isOnStage())
            (node.get()->*handler)(m_touch);
    }
}

TextReceiver* Input::focus() const
{
    return m_focus && m_focus->isOnStage() ? m_focus.get() : nullptr;
}

void Input::setFocus(TextReceiver* receiver)
{
    TextReceiver* previous = focus();
    if (previous == receiver)
        return;
    // Stored before the callbacks, so that focus() already gives the new receiver while the
    // previous one is finishing.
    m_focus = receiver;
    if (previous)
        previous->onFocusChanged(false);
    if (receiver)
        receiver->onFocusChanged(true);
}

std::optional<Rect> Input::focusArea() const
{
    return focus() ? std::optional(focus()->worldBox()) : std::nullopt;
}

void Input::typeText(const std::string& text)
{
    if (TextReceiver* receiver = focus())
        receiver->onText(text);
}

void Input::composeText(const std::string& text)
{
    if (TextReceiver* receiver = focus())
        receiver->onComposition(text);
}

void Input::pressKey(Key key)
{
    if (TextReceiver* receiver = focus())
        receiver->onKey(key);
}

} // namespace engine
