/*
 * Runs a node's timers and actions as tasks. Both kinds wrap their work in an advance function,
 * and startTask shares the task between the node and the director's scheduler. The stopped flag in
 * that shared object ends a task, whether it finishes by itself or the node stops it.
 */
#include "Engine/Node.h"

#include "Engine/Actions.h"
#include "Engine/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Node::startTask(Task task)
{
    // Tasks that ended by themselves are still listed here; this clears them out.
    std::erase_if(m_tasks, [](const auto& old) { return old->stopped; });
    m_tasks.push_back(std::make_shared<Task>(std::move(task)));
    director().scheduler().add(m_tasks.back());
}

void Node::stopTasks(const std::function<bool(const Task&)>& matches)
{
    // Marked before being dropped, since the scheduler was given the same object and losing the
    // node's reference would not tell it.
    for (const auto& task : m_tasks)
        task->stopped = task->stopped || matches(*task);
    std::erase_if(m_tasks, [](const auto& task) { return task->stopped; });
}

void Node::startTimer(const std::string& key, double interval, bool repeats, Callback<float> function)
{
    // One timer per key: scheduling again replaces the old one and restarts its wait.
    unschedule(key);
    auto advance = [=, function = std::move(function), due = interval, waited = 0.0](Task& task,
                                                                                     double seconds) mutable {
        waited += seconds;
        due -= seconds;
        if (due > TIME_TOLERANCE)
            return;
        // What a frame overshoots counts towards the next call, but a long frame never causes a burst of calls.
        due = interval > 0 ? interval + std::fmod(due, interval) : 0;
        // Set before the call, so that a function which unschedules its own timer is not overruled
        // afterwards.
        task.stopped = !repeats;
        function(static_cast<float>(std::exchange(waited, 0)));
    };
    startTask({Task::Kind::Timer, key, this, std::move(advance)});
}

void Node::schedule(const std::string& key, double interval, Callback<float> function)
{
    startTimer(key, interval, true, std::move(function));
}

void Node::scheduleOnce(const std::string& key, double delay, Callback<float> function)
{
    startTimer(key, delay, false, std::move(function));
}

void Node::unschedule(const std::string& key)
{
    stopTasks([&](const Task& task) { return task.kind == Task::Kind::Timer && task.key == key; });
}

bool Node::isScheduled(const std::string& key) const
{
    return std::ranges::any_of(m_tasks, [&](const auto& task) {
        return task->kind == Task::Kind::Timer && task->key == key && !task->stopped;
    });
}

void Node::unscheduleAll()
{
    stopTasks([](const Task& task) { return task.kind == Task::Kind::Timer; });
}

void Node::runAction(const Action& action, const std::string& name)
{
    // The action starts on the first advance, not in runAction; its step then runs until it
    // returns true. Unlike timers, a second action of the same name does not replace the first.
    auto advance = [action, step = Action::Step()](Task& task, double seconds) mutable {
        if (!step)
            step = action.start(task);
        if (step(seconds))
            task.stopped = true;
    };
    startTask({Task::Kind::Action, name, this, std::move(advance)});
}

void Node::stopAction(const std::string& name)
{
    stopTasks([&](const Task& task) { return task.kind == Task::Kind::Action && task.key == name; });
}

void Node::stopAllActions()
{
    stopTasks([](const Task& task) { return task.kind == Task::Kind::Action; });
}

bool Node::hasRunningActions() const
{
    // Finished actions may still be in the list, hence the check of the flag.
    return std::ranges::any_of(m_tasks,
                               [](const auto& task) { return task->kind == Task::Kind::Action && !task->stopped; });
}

} // namespace engine
