/*
 * Ends a touch as a press or a cancellation, by how far the finger has moved.
 */
#include "Widget/ScrollMenu.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float LONGEST_PRESS_TRAVEL = 20;

} // namespace

bool CScrollMenu::hasTravelled(const Touch& touch)
{
    const Vec2 travel = touch.location - touch.start;
    // Exactly 20 still counts as a press, even along both axes at once; 21 along one does not.
    return std::abs(travel.x) > LONGEST_PRESS_TRAVEL || std::abs(travel.y) > LONGEST_PRESS_TRAVEL;
}

Ptr<CScrollMenu> CScrollMenu::createWithItems(std::initializer_list<Ptr<MenuItem>> items)
{
    return createWithArray(items);
}

void CScrollMenu::onTouchEnded(const Touch& touch)
{
    if (hasTravelled(touch))
        Menu::onTouchCancelled(touch);
    else
        Menu::onTouchEnded(touch);
}
