#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

/// Times closer than this count as equal, so that sixty frames of 1/60 s make a second.
inline constexpr double TIME_TOLERANCE = 1e-5;

/// A running timer or action. Its node owns it, and it only advances while that node is on stage.
struct Task
{
    enum class Kind
    {
        Timer,
        Action
    };

    Kind kind;
    std::string key;
    Node* owner;
    std::function<void(Task& task, double seconds)> advance;
    bool stopped = false;
};

/// Advances all tasks in the order in which they were started.
class Scheduler
{
public:
    /// A task added during a tick takes its first step in the next one.
    void add(const std::shared_ptr<Task>& task) { m_tasks.push_back(task); }

    /// With `onlyBelow`, only the tasks of that node's tree advance.
    void tick(double seconds, const Node* onlyBelow = nullptr);

private:
    std::vector<std::weak_ptr<Task>> m_tasks;
};

} // namespace engine
