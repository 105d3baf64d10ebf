/*
 * Shows a single spinner on the director's overlay and finds it again by its tag instead of a
 * stored pointer. `init` builds it as a dim layer that blocks touches from the start, although it
 * becomes visible only after a short delay.
 */
#include "Platform/LoadingIndicator.h"

#include "Engine/Actions.h"
#include "Engine/Director.h"

#include <cmath>
#include <numbers>

using namespace engine;

namespace {

constexpr int INDICATOR_TAG = 1;
constexpr int INDICATOR_Z = 100;
constexpr int DOTS = 10;
constexpr float RADIUS = 20;
constexpr Color DOT_COLOR{255, 226, 160};

/// Most replies come sooner than this, and the screen should not flicker for them.
constexpr double UNSEEN_SECONDS = 0.15;
constexpr double TURN_SECONDS = 0.9;

} // namespace

void LoadingIndicator::show(int milliseconds)
{
    // Removing the old spinner first keeps the tag unique and drops its pending timed removal,
    // which belongs to the old node.
    hide();
    Node* indicator = director().overlay().addChild(create<LoadingIndicator>(), INDICATOR_Z, INDICATOR_TAG);
    if (milliseconds > 0)
        indicator->runAction(actions::sequence({actions::delay(milliseconds / 1000.0), actions::removeSelf()}));
}

void LoadingIndicator::hide()
{
    director().overlay().removeChildByTag(INDICATOR_TAG);
}

bool LoadingIndicator::isShowing()
{
    return director().overlay().childByTag(INDICATOR_TAG) != nullptr;
}

bool LoadingIndicator::init()
{
    setTouchEnabled(true);
    setSwallowsTouches(true);
    setFill({0, 0, 0, 90});
    setVisible(false);
    runAction(actions::sequence({actions::delay(UNSEEN_SECONDS), actions::show()}));

    Node* wheel = addChild(make<Node>());
    wheel->setPosition(center());
    wheel->runAction(actions::repeatForever(actions::rotateBy(TURN_SECONDS, 360)));
    for (int i = 0; i < DOTS; ++i) {
        const float angle = -2 * std::numbers::pi_v<float> * i / DOTS;
        Node* dot = wheel->addChild(make<ColorLayer>(DOT_COLOR, Size{5, 5}));
        dot->setIgnoresAnchor(false);
        dot->setPosition(Vec2{std::cos(angle), std::sin(angle)} * RADIUS);
        // Integer steps from 25 for the first dot to 255 for the last, which gives the ring its
        // fading tail.
        dot->setOpacity(255 * (i + 1) / DOTS);
    }
    return true;
}
