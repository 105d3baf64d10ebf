/*
 * Runs the program's main loop. After a successful launch, each round delivers window events,
 * steps and draws the director unless its frame loop is stopped, then sleeps. Window events end
 * the director or become background and foreground calls.
 */
#include "Engine/Application.h"

#include "Engine/Director.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// After a stall the game loses the time instead of leaping ahead.
constexpr double LONGEST_STEP = 0.1;

} // namespace

int Application::run()
{
    Director& stage = director();
    const bool launched = onLaunch() && stage.view();

    auto lastFrame = Clock::now();
    while (launched && !stage.isEnding()) {
        stage.view()->pollEvents(stage.input(), stage.designSize(), [this](WindowEvent e) { onWindowEvent(e); });

        // `lastFrame` moves on even while the frame loop is stopped, so that time is never made up
        // later.
        const auto now = Clock::now();
        const Seconds elapsed = now - std::exchange(lastFrame, now);
        if (!stage.isFrameLoopStopped()) {
            stage.step(std::min(elapsed.count(), LONGEST_STEP));
            stage.draw();
        }
        // Counted from the frame's start, so work shortens the wait: at 1/60 s, 5 ms of work
        // leaves about 11.7 ms.
        std::this_thread::sleep_until(now + Seconds(stage.frameInterval()));
    }

    stage.clearStage();
    onTerminate();
    return launched ? EXIT_SUCCESS : EXIT_FAILURE;
}

void Application::onWindowEvent(WindowEvent event)
{
    if (event == WindowEvent::Closed) {
        director().end();
        return;
    }
    const bool minimized = event == WindowEvent::Minimized;
    // Only a change gets through, so a repeated event does not call the same handler twice.
    if (minimized == std::exchange(m_inBackground, minimized))
        return;
    if (minimized)
        onEnterBackground();
    else
        onEnterForeground();
}

} // namespace engine
