#pragma once

#include "Engine/Input.h"
#include "Engine/Transition.h"

#include <mutex>
#include <optional>

namespace engine {

class Texture;
class View;

/// Owns the view and the scene on stage, and makes the frames. UI thread only, except `runOnUiThread`.
class Director
{
public:
    Director();
    ~Director();

    View* view() const { return m_view.get(); }

    /// Once for a process: textures belong to the view that they were first drawn on.
    void setView(std::unique_ptr<View> view);

    /// Moves the picture to the view now, as its first drawing would. Does nothing without a view.
    void upload(Texture& texture);

    /// The area that is stretched over the whole view.
    Size designSize() const { return m_designSize; }
    void setDesignSize(Size size) { m_designSize = size; }

    double frameInterval() const { return m_frameInterval; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }

    /// Takes effect at the next frame; the last request before it wins. The first scene comes without a transition.
    void replaceScene(const Ptr<Scene>& scene, Transition transition = Transition::None, double duration = 0);

    /// During a transition, the incoming scene.
    Scene* runningScene() const { return m_scene.get(); }

    /// From the request to the end of the transition. No touch is delivered meanwhile.
    bool isChangingScene() const { return m_request || m_transition; }

    /// Always on stage, drawn above every scene and touched first. `pause` does not affect it.
    Node& overlay() { return *m_overlay; }

    /// The running scene's nodes and the overlay's, in drawing order.
    std::vector<Ptr<Node>> nodesOnStage() const;

    /// Freezes timers and actions. Drawing and touches go on.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    /// While the frame loop is stopped, as it is in the background, no frame is made at all.
    void stopFrameLoop() { m_frameLoopStopped = true; }
    void startFrameLoop() { m_frameLoopStopped = false; }
    bool isFrameLoopStopped() const { return m_frameLoopStopped; }

    /// Asks the program to end after this frame.
    void end() { m_ending = true; }
    bool isEnding() const { return m_ending; }

    /// Queues a function for the start of the next frame. Safe on any thread.
    void runOnUiThread(std::function<void()> function);

    void keepUntilFrameEnd(Ptr<Object> object) { m_keptObjects.push_back(std::move(object)); }

    /// Everything of a frame but drawing it.
    void step(double seconds);
    void draw();

    /// Takes the scene off the stage and lets go of it.
    void clearStage();

    Scheduler& scheduler() { return m_scheduler; }
    Input& input() { return m_input; }

private:
    struct SceneChange
    {
        /// The scene to come in a request, the outgoing one in a running transition.
        Ptr<Scene> scene;
        Transition transition;
        double duration;
        double elapsed = 0;
    };

    void switchScene();
    void finishTransition();
    std::vector<std::function<void()>> takeQueuedFunctions();
    void releaseKeptObjects();

    std::unique_ptr<View> m_view;
    Size m_designSize{800, 480};
    double m_frameInterval = 1.0 / 60;
    bool m_paused = false;
    bool m_frameLoopStopped = false;
    bool m_ending = false;

    Scheduler m_scheduler;
    Input m_input;
    Ptr<Node> m_overlay;
    Ptr<Scene> m_scene;
    std::optional<SceneChange> m_request;
    std::optional<SceneChange> m_transition;
    std::vector<Ptr<Object>> m_keptObjects;

    std::mutex m_queueMutex;
    std::vector<std::function<void()>> m_queue;
};

Director& director();

} // namespace engine
