/*
 * Builds animations out of small values that can be copied, nested and reversed. Each factory
 * gives an Action its duration, a starter and usually a way to make its reverse. Starting it for a
 * task yields a step function, which is called with the seconds gone by and answers nothing while
 * it has work left, or the time it did not need once it has ended. Simple actions go through
 * timed(); sequence(), spawn() and the repeats drive the steps of others. Steps refer to their
 * task and node without owning them, so both must outlive them.
 */
#include "Engine/Actions.h"

#include "Engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Action::Action(double duration, Starter starter, std::function<Action()> reverser)
    : m_duration(duration), m_starter(std::move(starter)), m_reverser(std::move(reverser))
{}

namespace actions {
namespace {

using Leftover = std::optional<double>;

/// Receives the progress of one run, from 0 to 1.
using Update = std::function<void(float progress)>;

// Runs `begin` when the action starts, not when it is built, so that start values are read when
// its turn comes and one action can be run again. `begin` returns the function that gets the
// progress.
Action timed(double duration, const std::function<Update(Node&)>& begin, std::function<Action()> reverser = {})
{
    const auto starter = [=](const Task& task) -> Action::Step {
        return [duration, update = begin(*task.owner), elapsed = 0.0](double seconds) mutable -> Leftover {
            elapsed += seconds;
            // The tolerance lets rounding errors in the sum pass. With a duration of 0 the first
            // step ends at once, so the division is never reached.
            const bool ended = elapsed >= duration - TIME_TOLERANCE;
            update(ended ? 1.0f : static_cast<float>(elapsed / duration));
            return ended ? Leftover(std::max(0.0, elapsed - duration)) : std::nullopt;
        };
    };
    return {duration, starter, std::move(reverser)};
}

Action instant(const std::function<void(Node&)>& effect, std::function<Action()> reverser = {})
{
    return timed(
        0, [effect](Node& node) { return [effect, &node](float) { effect(node); }; }, std::move(reverser));
}

template <class Value>
struct Property
{
    Value (*get)(const Node&);
    void (*set)(Node&, Value);
};

constexpr Property<Vec2> POSITION{[](const Node& node) { return node.position(); },
                                  [](Node& node, Vec2 value) { node.setPosition(value); }};
constexpr Property<Vec2> SCALE{[](const Node& node) { return node.scale(); },
                               [](Node& node, Vec2 value) { node.setScale(value); }};
constexpr Property<float> ROTATION{[](const Node& node) { return node.rotation(); },
                                   [](Node& node, float value) { node.setRotation(value); }};
// Blended as a float and rounded only when set: halfway from 255 to 0, 127.5 becomes 128.
constexpr Property<float> OPACITY{[](const Node& node) { return static_cast<float>(node.opacity()); },
                                  [](Node& node, float value) { node.setOpacity(std::lround(value)); }};

template <class Value>
Update blend(Node& node, Property<Value> property, Value from, Value to)
{
    return [=, &node](float progress) { property.set(node, progress < 1 ? from + (to - from) * progress : to); };
}

template <class Value>
Action changeTo(double duration, Property<Value> property, Value target)
{
    // Shared by this action, its copies and its reverse. Each start of the action notes the value
    // it found, and the reverse goes back to that; if the action never ran, the reverse stays
    // where the node is.
    const auto lastStart = std::make_shared<std::optional<Value>>();
    const auto forth = [=](Node& node) {
        *lastStart = property.get(node);
        return blend(node, property, property.get(node), target);
    };
    const auto back = [=](Node& node) {
        return blend(node, property, property.get(node), lastStart->value_or(property.get(node)));
    };
    return timed(duration, forth,
                 [=] { return timed(duration, back, [=] { return changeTo(duration, property, target); }); });
}

/// Adds only its own share at each step, so that several of them add up.
template <class Value>
Action changeBy(double duration, Property<Value> property, Value amount)
{
    const auto begin = [=](Node& node) {
        return [=, &node, done = 0.0f](float progress) mutable {
            // From progress 0.25 to 0.6, an amount of 10 adds 3.5. The start value is never
            // stored, so other changes to the property in between are kept.
            property.set(node, property.get(node) + amount * (progress - std::exchange(done, progress)));
        };
    };
    return timed(duration, begin, [=] { return changeBy(duration, property, -amount); });
}

/// Runs `actionAt(0)`, `actionAt(1)`, ... until it answers null, handing on the time that each leaves over.
Action::Step chain(const Task& task, const std::function<const Action*(std::size_t)>& actionAt, bool endless = false)
{
    return [=, &task, index = std::size_t{0}, step = Action::Step()](double seconds) mutable -> Leftover {
        while (const Action* action = actionAt(index)) {
            // Asked before each action, since one that ended in this very call may have stopped
            // the task; no later one may then start.
            if (task.stopped)
                return std::nullopt;
            if (!step)
                step = action->start(task);
            // For actions of 0.5 and 1 seconds, a first call with 0.8 ends the first with 0.3
            // left, and the loop gives that to the second in the same call.
            const Leftover leftover = step(seconds);
            if (!leftover)
                return std::nullopt;
            seconds = *leftover;
            step = nullptr;
            ++index;
            // An action that takes no time would hand back all the seconds and keep the loop going
            // for ever, so it runs once for each call.
            if (endless && action->duration() <= TIME_TOLERANCE)
                return std::nullopt;
        }
        return seconds;
    };
}

// Keeps the order of the list; sequence() therefore passes in its steps back to front, while
// spawn() passes its parts as they are.
std::vector<Action> eachReversed(std::vector<Action> list)
{
    for (Action& action : list)
        action = action.reversed();
    return list;
}

} // namespace

Action moveTo(double duration, Vec2 position)
{
    return changeTo(duration, POSITION, position);
}

Action moveBy(double duration, Vec2 offset)
{
    return changeBy(duration, POSITION, offset);
}

Action scaleTo(double duration, float scale)
{
    return scaleTo(duration, {scale, scale});
}

Action scaleTo(double duration, Vec2 scale)
{
    return changeTo(duration, SCALE, scale);
}

Action scaleBy(double duration, float factor)
{
    // Unlike changeBy(), this heads for a fixed target worked out at the start, so two at once on
    // one node do not add up.
    return timed(
        duration, [=](Node& node) { return blend(node, SCALE, node.scale(), node.scale() * factor); },
        [=] { return scaleBy(duration, 1 / factor); });
}

Action rotateTo(double duration, float degrees)
{
    return changeTo(duration, ROTATION, degrees);
}

Action rotateBy(double duration, float degrees)
{
    return changeBy(duration, ROTATION, degrees);
}

Action fadeTo(double duration, int opacity)
{
    return changeTo(duration, OPACITY, static_cast<float>(opacity));
}

Action fadeIn(double duration)
{
    return fadeTo(duration, 255);
}

Action fadeOut(double duration)
{
    return fadeTo(duration, 0);
}

Action animate(const Animation& animation)
{
    const auto shared = std::make_shared<const Animation>(animation);
    const auto begin = [shared](Node& node) {
        return [shared, sprite = dynamic_cast<Sprite*>(&node), shown = -1](float progress) mutable {
            const int count = static_cast<int>(shared->frames.size());
            // With 4 frames, progress 0.5 picks frame 2, and progress 1 would pick 4 and is held
            // to 3. The small addend keeps a product just below a whole number from picking the
            // frame before. Without frames the index is -1, equal to `shown`, and nothing is set.
            const int index = std::min(count - 1, static_cast<int>(progress * count + 1e-3f));
            if (sprite && index != std::exchange(shown, index))
                sprite->setFrame(shared->frames[index]);
        };
    };
    return timed(animation.duration(), begin, [shared] {
        return animate({{shared->frames.rbegin(), shared->frames.rend()}, shared->delay});
    });
}

Action delay(double duration)
{
    return timed(duration, [](Node&) { return [](float) {}; });
}

Action call(Callback<Node*> function)
{
    return instant([function = std::move(function)](Node& node) { function(&node); });
}

Action show()
{
    return instant([](Node& node) { node.setVisible(true); }, hide);
}

Action hide()
{
    return instant([](Node& node) { node.setVisible(false); }, show);
}

Action removeSelf()
{
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps)
{
    double duration = 0;
    for (const Action& step : steps)
        duration += step.duration();

    const auto list = std::make_shared<const std::vector<Action>>(std::move(steps));
    const auto starter = [list](const Task& task) {
        return chain(task, [list](std::size_t index) { return index < list->size() ? &(*list)[index] : nullptr; });
    };
    return {duration, starter, [list] { return sequence(eachReversed({list->rbegin(), list->rend()})); }};
}

Action spawn(std::vector<Action> parts)
{
    double duration = 0;
    for (const Action& part : parts)
        duration = std::max(duration, part.duration());

    const auto list = std::make_shared<const std::vector<Action>>(std::move(parts));
    const auto starter = [list](const Task& task) -> Action::Step {
        std::vector<Action::Step> running;
        for (const Action& part : *list)
            running.push_back(part.start(task));
        return [&task, running](double seconds) mutable -> Leftover {
            // The longest part decides: when parts of 0.5 and 0.8 get 1 second, they leave 0.5 and
            // 0.2, and 0.2 is passed on.
            double least = seconds;
            for (Action::Step& step : running) {
                if (const Leftover leftover = task.stopped ? std::nullopt : step(seconds)) {
                    least = std::min(least, *leftover);
                    step = nullptr;
                }
            }
            std::erase(running, nullptr);
            return running.empty() ? Leftover(least) : std::nullopt;
        };
    };
    return {duration, starter, [list] { return spawn(eachReversed(*list)); }};
}

Action repeat(const Action& action, int times)
{
    // A count of zero or less gives an empty sequence, which ends at once with its time unused.
    return sequence(std::vector(std::max(times, 0), action));
}

Action repeatForever(const Action& action)
{
    const auto starter = [action](const Task& task) {
        return chain(
            task, [action](std::size_t) { return &action; }, true);
    };
    // Being infinite, the duration also makes that of a sequence or spawn around it infinite.
    return {std::numeric_limits<double>::infinity(), starter, [action] { return repeatForever(action.reversed()); }};
}

} // namespace actions

} // namespace engine
