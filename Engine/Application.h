#pragma once

#include "Engine/View.h"

namespace engine {

/// What a program tells the engine to do at the turning points of its life.
class Application
{
public:
    virtual ~Application() = default;

    virtual PixelFormat pixelFormat() const { return {}; }

    /// Gives the director a view and a first scene. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

    /// After the last frame, with the stage cleared.
    virtual void onTerminate() {}

    /// Launches, then makes frames until the director is told to end or the window is closed. Returns the exit code.
    int run();

private:
    void onWindowEvent(WindowEvent event);

    bool m_inBackground = false;
};

} // namespace engine
