/*
 * Menu items and the menu that presses them. A touch goes through itemAt to find the item under
 * the finger and through press to move the selected look there; lifting the finger activates that
 * item, which calls its handler. Item classes differ in how updateLook shows their state.
 */
#include "Engine/Menu.h"

#include "Engine/Label.h"

#include <cmath>

namespace engine {

MenuItem::MenuItem(Handler handler) : m_handler(std::move(handler))
{
    setAnchor(ANCHOR_CENTER);
    setPassesTintOn(true);
}

void MenuItem::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        m_selected = false;
    updateLook();
}

void MenuItem::setSelected(bool selected)
{
    m_selected = selected;
    updateLook();
}

void MenuItem::activate()
{
    if (m_enabled)
        m_handler(this);
}

PictureItem::PictureItem(const Ptr<Node>& normal, const Ptr<Node>& selected, Handler handler)
    : MenuItem(std::move(handler))
{
    setNormalPicture(normal);
    setSelectedPicture(selected);
}

void PictureItem::setNormalPicture(const Ptr<Node>& picture)
{
    replace(m_normal, picture);
    if (picture)
        Node::setSize(picture->size());
}

// The old picture is removed while the slot still names it; an empty slot matches no child, so the
// first call removes nothing.
void PictureItem::replace(Ptr<Node>& slot, const Ptr<Node>& picture)
{
    removeChild(slot.get());
    slot = picture;
    if (picture) {
        picture->setAnchor(ANCHOR_BOTTOM_LEFT);
        // Behind whatever a screen has put on the item.
        addChild(picture, -1);
    }
    PictureItem::updateLook();
}

// A state without a picture of its own falls back: a disabled item lacking a disabled picture
// shows the selected or normal one.
void PictureItem::updateLook()
{
    const Node* shown = m_normal.get();
    if (!isEnabled() && m_disabled)
        shown = m_disabled.get();
    else if (isSelected() && m_selected)
        shown = m_selected.get();

    for (Node* picture : {m_normal.get(), m_selected.get(), m_disabled.get()}) {
        if (picture)
            picture->setVisible(picture == shown);
    }
}

LabelItem::LabelItem(const Ptr<Label>& label, Handler handler) : MenuItem(std::move(handler)), m_label(addChild(label))
{
    // Measured once, here: a later change of the label's text leaves the item's size as it was.
    Node::setSize(label->size());
    label->setPosition(center());
}

void LabelItem::updateLook()
{
    m_label->setScale(isSelected() ? 1.2f : 1.0f);
}

// Needs at least one state, since setState(0) throws on an empty list.
ToggleItem::ToggleItem(std::vector<Ptr<MenuItem>> states, Handler handler)
    : MenuItem(std::move(handler)), m_states(std::move(states))
{
    for (const auto& item : m_states)
        addChild(item)->setPosition(item->center());
    setState(0);
}

void ToggleItem::setState(int state)
{
    // Checked access comes first, so a bad index throws before m_state changes.
    Node::setSize(m_states.at(state)->size());
    m_state = state;
    ToggleItem::updateLook();
}

void ToggleItem::activate()
{
    // Wraps around: with three states, 2 leads to (2 + 1) % 3 = 0.
    if (isEnabled())
        setState((m_state + 1) % static_cast<int>(m_states.size()));
    MenuItem::activate();
}

void ToggleItem::updateLook()
{
    for (const auto& item : m_states) {
        item->setVisible(item == m_states[m_state].get());
        item->setSelected(isSelected());
    }
}

Menu::Menu(const std::vector<Ptr<MenuItem>>& items)
{
    becomeLayer();
    setPosition(center());
    setPassesTintOn(true);
    setTouchEnabled(true);
    setSwallowsTouches(true);
    for (int z = 0; const auto& item : items)
        addChild(item, z++);
}

void Menu::alignInRow(float gap)
{
    align({1, 0}, gap);
}

void Menu::alignInColumn(float gap)
{
    align({0, -1}, gap);
}

// Lays scaled items end to end around 0. Widths 40 and 60 with gap 10 total 110, so the edge
// starts at -55 and the centres fall at -35 and 25.
void Menu::align(Vec2 direction, float gap)
{
    const auto extent = [&](const Node& item) {
        return std::abs(direction.x * item.width() * item.scale().x + direction.y * item.height() * item.scale().y);
    };
    float total = -gap;
    for (const auto& item : children())
        total += extent(*item) + gap;

    float edge = -total / 2;
    for (const auto& item : children()) {
        item->setPosition(direction * (edge + extent(*item) / 2));
        edge += extent(*item) + gap;
    }
}

MenuItem* Menu::itemAt(Vec2 location) const
{
    // Backwards through the drawing order, so that the item drawn on top wins where two overlap.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isShown() && item->isEnabled() && item->containsWorldPoint(location))
            return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item)
{
    if (item == m_pressed.get())
        return;
    if (m_pressed)
        m_pressed->setSelected(false);
    m_pressed = item;
    if (item)
        item->setSelected(true);
}

// Claims the touch only when it hits an item, which leaves other touches to the nodes behind.
bool Menu::onTouchBegan(const Touch& touch)
{
    press(m_enabled ? itemAt(touch.location) : nullptr);
    return static_cast<bool>(m_pressed);
}

void Menu::onTouchMoved(const Touch& touch)
{
    press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&)
{
    // A strong reference, because press clears m_pressed and the handler may remove the item. An
    // item taken off stage during the touch is not activated.
    const Ptr<MenuItem> item = m_pressed.get();
    press(nullptr);
    if (item && item->isOnStage())
        item->activate();
}

void Menu::onTouchCancelled(const Touch&)
{
    press(nullptr);
}

} // namespace engine
