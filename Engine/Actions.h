#pragma once

#include "Engine/Node.h"

#include <optional>

namespace engine {

struct Animation;

/// Describes a change of a node over time. It is a value: any node can run it, any number of times.
class Action
{
public:
    /// Advances one run. Once that has ended, the answer is the part of `seconds` that was left over.
    using Step = std::function<std::optional<double>(double seconds)>;
    using Starter = std::function<Step(const Task& task)>;

    /// Without `reverser` the action is its own reverse.
    Action(double duration, Starter starter, std::function<Action()> reverser = {});

    double duration() const { return m_duration; }
    Step start(const Task& task) const { return m_starter(task); }

    /// The same played backwards. The reverse of a "to" action returns to where that action last began.
    Action reversed() const { return m_reverser ? m_reverser() : *this; }

private:
    double m_duration;
    Starter m_starter;
    std::function<Action()> m_reverser;
};

/// Durations are in seconds and come first.
namespace actions {

Action moveTo(double duration, Vec2 position);
Action moveBy(double duration, Vec2 offset);
Action scaleTo(double duration, float scale);
Action scaleTo(double duration, Vec2 scale);
Action scaleBy(double duration, float factor);
Action rotateTo(double duration, float degrees);
Action rotateBy(double duration, float degrees);

/// The fades start from the opacity that the node has.
Action fadeTo(double duration, int opacity);
Action fadeIn(double duration);
Action fadeOut(double duration);

/// Shows the frames on a sprite and stays on the last one.
Action animate(const Animation& animation);

Action delay(double duration);

/// The function takes the node that runs the action, or nothing.
Action call(Callback<Node*> function);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> parts);
Action repeat(const Action& action, int times);
Action repeatForever(const Action& action);

} // namespace actions

} // namespace engine
