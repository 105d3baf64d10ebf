#pragma once

#include "Engine/Node.h"

/// A spinner above every scene that takes all touches, for platforms that have none of their own.
class LoadingIndicator : public engine::ColorLayer
{
public:
    /// Stays until `hide`, or for `milliseconds` of game time if that is above 0.
    static void show(int milliseconds);
    static void hide();
    static bool isShowing();

    bool init() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
};
