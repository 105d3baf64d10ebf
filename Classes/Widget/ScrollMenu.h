#pragma once

#include "Engine/Menu.h"

/// A menu inside a scroll view: it lets the view see its touches, and a touch that travels does not press anything.
class CScrollMenu : public engine::Menu
{
public:
    using Items = std::vector<engine::Ptr<engine::MenuItem>>;

    /// Whether the finger has gone more than 20 points along either axis.
    static bool hasTravelled(const engine::Touch& touch);

    static engine::Ptr<CScrollMenu> create(const engine::Ptr<engine::MenuItem>& item)
    {
        return createWithItems({item});
    }
    static engine::Ptr<CScrollMenu> createWithItems(std::initializer_list<engine::Ptr<engine::MenuItem>> items);
    static engine::Ptr<CScrollMenu> createWithArray(const Items& items) { return engine::make<CScrollMenu>(items); }

    explicit CScrollMenu(const Items& items) : Menu(items) { setSwallowsTouches(false); }

    void onTouchEnded(const engine::Touch& touch) override;
};
