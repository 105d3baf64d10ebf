#pragma once

#include "Engine/Menu.h"

namespace tw {

class MenuItem : public engine::MenuItem
{
public:
    /// Leaves the item enabled and unselected.
    void initWithCallback(Handler handler) { initWithCallback(*this, std::move(handler)); }
    static void initWithCallback(engine::MenuItem& item, Handler handler);
};

} // namespace tw

/// A menu of which one item stays selected, and cannot be pressed, until another is chosen. Nothing is selected before
/// the first touch or `setSelectedIndex`. The items' own handlers are replaced.
class UxMenuRadio : public engine::Menu
{
public:
    using Handler = engine::Callback<UxMenuRadio*>;
    using Items = std::vector<engine::Ptr<engine::MenuItem>>;

    static engine::Ptr<UxMenuRadio> create(Handler onSelection = {}, const Items& items = {});

    virtual void initWithTarget(Handler onSelection) { m_onSelection = std::move(onSelection); }
    virtual void initWithItems(Handler onSelection, const Items& items);

    /// Tells the handler, as a touch would. An index without an item is ignored.
    virtual void setSelectedIndex(int index);
    virtual int getSelectedIndex() const { return m_selectedIndex; }
    engine::MenuItem* getSelectedMenuItem() const { return itemAt(m_selectedIndex); }

    void onSelected(engine::MenuItem* item);

protected:
    void adopt(const engine::Ptr<engine::Node>& child, int z, int tag) override;

private:
    engine::MenuItem* itemAt(int index) const;

    Handler m_onSelection;
    int m_selectedIndex = 0;
};

/// A row of tabs without gaps, centred on `position`, none selected yet. A tab's pictures are its stem plus "00.png"
/// and, when selected, "01.png".
UxMenuRadio* addTabBar(engine::Node* parent, const std::vector<std::string>& stems, engine::Vec2 position,
                       UxMenuRadio::Handler onSelection);
