/*
 * Carries the stage from frame to frame. `replaceScene` only notes a request; `step` ends a
 * transition that is due, switches scenes, runs the queued functions, ticks the scheduler and
 * finally releases kept objects. `draw` shows the scene, or both scenes of a transition, with the
 * overlay on top. Only the function queue is shared between threads and locked.
 */
#include "Engine/Director.h"

#include "Engine/Canvas.h"
#include "Engine/Texture.h"
#include "Engine/View.h"

namespace engine {

Director::Director() : m_overlay(make<Node>())
{
    m_overlay->enterStage();
    m_overlay->finishEntering();
}

Director::~Director() = default;

void Director::setView(std::unique_ptr<View> view)
{
    m_view = std::move(view);
}

void Director::replaceScene(const Ptr<Scene>& scene, Transition transition, double duration)
{
    // Keeps the scene of an overridden request alive to the end of the frame, even if the request
    // held its last reference.
    if (m_request)
        keepUntilFrameEnd(m_request->scene);
    m_request = {scene, transition, duration};
}

std::vector<Ptr<Node>> Director::nodesOnStage() const
{
    std::vector<Ptr<Node>> nodes;
    if (m_scene)
        m_scene->collect(nodes);
    m_overlay->collect(nodes);
    return nodes;
}

void Director::runOnUiThread(std::function<void()> function)
{
    const std::scoped_lock lock(m_queueMutex);
    m_queue.push_back(std::move(function));
}

std::vector<std::function<void()>> Director::takeQueuedFunctions()
{
    const std::scoped_lock lock(m_queueMutex);
    // The functions run after the lock is released, so they can queue more, which wait for the
    // next frame.
    return std::exchange(m_queue, {});
}

void Director::step(double seconds)
{
    // Taken first, so that the answer to what an entering scene asks never lands in the same frame.
    const auto queued = takeQueuedFunctions();

    // The tolerance keeps rounding in the summed steps from costing an extra frame.
    if (m_transition && (m_transition->elapsed += seconds) >= m_transition->duration - TIME_TOLERANCE)
        finishTransition();
    if (m_request)
        switchScene();
    for (const auto& function : queued)
        function();
    m_scheduler.tick(seconds, m_paused ? m_overlay.get() : nullptr);
    releaseKeptObjects();
}

// The list is swapped out before it is cleared, so whatever a destructor adds goes into a fresh
// list and is released in the next round.
void Director::releaseKeptObjects()
{
    // Destructors may remove further nodes.
    while (!m_keptObjects.empty())
        std::exchange(m_keptObjects, {}).clear();
}

void Director::switchScene()
{
    // A transition still running is cut short, so its incoming scene has fully entered before it
    // becomes the outgoing one.
    finishTransition();
    m_input.cancelTouch();
    // Emptied before any scene enters, so a `replaceScene` made while entering stands as a new
    // request.
    const SceneChange request = *std::exchange(m_request, std::nullopt);

    if (m_scene && request.transition != Transition::None && request.duration > 0) {
        // The outgoing scene stays on stage, and the incoming one gets `finishEntering` only from
        // `finishTransition`.
        m_transition = {std::exchange(m_scene, request.scene), request.transition, request.duration};
        m_scene->enterStage();
        return;
    }
    if (m_scene) {
        m_scene->leaveStage();
        keepUntilFrameEnd(m_scene);
    }
    m_scene = request.scene;
    m_scene->enterStage();
    m_scene->finishEntering();
}

void Director::finishTransition()
{
    if (!m_transition)
        return;
    // The transition is cleared first, so code run by `leaveStage` already finds it over.
    const Ptr<Scene> outgoing = std::exchange(m_transition, std::nullopt)->scene;
    keepUntilFrameEnd(outgoing);
    outgoing->leaveStage();
    m_scene->finishEntering();
}

void Director::upload(Texture& texture)
{
    if (m_view)
        texture.uploadTo(m_view->renderer());
}

void Director::draw()
{
    if (!m_view)
        return;
    Canvas canvas(m_view->renderer(), m_designSize);
    if (m_transition) {
        // 0.25 s into 0.5 s gives 0.5. The duration is above zero, since `switchScene` starts no
        // other transition.
        const auto progress = static_cast<float>(m_transition->elapsed / m_transition->duration);
        renderTransition(canvas, m_transition->transition, progress, *m_transition->scene, *m_scene);
    } else if (m_scene) {
        m_scene->render(canvas, {}, WHITE);
    }
    m_overlay->render(canvas, {}, WHITE);
    canvas.finish();
    m_view->present();
}

void Director::clearStage()
{
    // During a transition both scenes are on stage, so both must leave before they are let go.
    if (m_transition)
        m_transition->scene->leaveStage();
    if (m_scene)
        m_scene->leaveStage();
    m_transition.reset();
    m_request.reset();
    m_scene = nullptr;
    releaseKeptObjects();
}

Director& director()
{
    // Never deleted, so letting go of the scene at the end is up to `clearStage`.
    static auto& instance = *new Director;
    return instance;
}

} // namespace engine
