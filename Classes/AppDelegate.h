#pragma once

#include "Engine/Application.h"

/// The game, as the engine sees it.
class AppDelegate : public engine::Application
{
public:
    engine::PixelFormat pixelFormat() const override { return {8, 8, 8, 8, 24, 8}; }

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onTerminate() override;
};
