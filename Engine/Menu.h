#pragma once

#include "Engine/Node.h"

namespace engine {

class Label;

/// Something in a menu that can be pressed. On its own it has no picture, only the size that it is given.
class MenuItem : public Node
{
public:
    using Handler = Callback<MenuItem*>;

    explicit MenuItem(Handler handler = {});

    void setHandler(Handler handler) { m_handler = std::move(handler); }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// Selected is the look of an item under the finger.
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    /// Calls the handler, unless the item is disabled.
    virtual void activate();

protected:
    virtual void updateLook() {}

private:
    Handler m_handler;
    bool m_enabled = true;
    bool m_selected = false;
};

/// Shows one of up to three nodes, and has the size of the normal one.
class PictureItem : public MenuItem
{
public:
    PictureItem(const Ptr<Node>& normal, const Ptr<Node>& selected, Handler handler = {});

    Node* normalPicture() const { return m_normal.get(); }
    void setNormalPicture(const Ptr<Node>& picture);
    void setSelectedPicture(const Ptr<Node>& picture) { replace(m_selected, picture); }
    void setDisabledPicture(const Ptr<Node>& picture) { replace(m_disabled, picture); }

protected:
    void updateLook() override;

private:
    void replace(Ptr<Node>& slot, const Ptr<Node>& picture);

    Ptr<Node> m_normal;
    Ptr<Node> m_selected;
    Ptr<Node> m_disabled;
};

/// A text that grows while it is pressed.
class LabelItem : public MenuItem
{
public:
    explicit LabelItem(const Ptr<Label>& label, Handler handler = {});

protected:
    void updateLook() override;

private:
    Label* m_label;
};

/// Shows one of several items, and moves on to the next before it calls its handler.
class ToggleItem : public MenuItem
{
public:
    ToggleItem(std::vector<Ptr<MenuItem>> states, Handler handler);

    int state() const { return m_state; }
    void setState(int state);
    void activate() override;

protected:
    void updateLook() override;

private:
    std::vector<Ptr<MenuItem>> m_states;
    int m_state = 0;
};

/// Turns touches into presses of the items among its children. An item at (0, 0) is centred on the menu's position,
/// which starts as the middle of the window.
class Menu : public Node
{
public:
    /// The items get their place in the list as z.
    explicit Menu(const std::vector<Ptr<MenuItem>>& items = {});

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// Both centre the items on the menu's position; a column runs from the top.
    void alignInRow(float gap = 5);
    void alignInColumn(float gap = 5);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    MenuItem* itemAt(Vec2 location) const;
    void press(MenuItem* item);
    void align(Vec2 direction, float gap);

    bool m_enabled = true;
    WeakPtr<MenuItem> m_pressed;
};

} // namespace engine
