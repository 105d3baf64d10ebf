/*
 * Draws a bar's filling as a sprite whose horizontal scale is the ratio from barRatio.
 */
#include "Widget/Bar.h"

#include "Engine/Actions.h"
#include "Widget/Placing.h"

#include <algorithm>

using namespace engine;

float barRatio(int value, int maximum)
{
    // 5 of 20 gives 0.25 and 30 of 20 gives 1; the test on the maximum also prevents a division by
    // zero.
    return maximum > 0 ? static_cast<float>(std::clamp(value, 0, maximum)) / static_cast<float>(maximum) : 0;
}

Sprite* addBar(Node* parent, const std::string& picture, Vec2 center, int z)
{
    Sprite* bar = addSprite(parent, picture, center, z);
    bar->setAnchor({0, 0});
    // Scaling keeps the anchor in place, so with the anchor at the bottom left the bar shrinks
    // towards its left end.
    bar->setPosition(center - bar->center());
    return bar;
}

void glideBar(Node* bar, float ratio)
{
    bar->stopAllActions();
    bar->runAction(actions::scaleTo(0.2, Vec2{std::max(ratio, 0.0f), 1}));
}
