/*
 * Advances the live tasks once per tick, passing over those that are stopped, off stage or outside
 * the given tree.
 */
#include "Engine/Scheduler.h"

#include "Engine/Node.h"

namespace engine {

void Scheduler::tick(double seconds, const Node* onlyBelow)
{
    // A task may add others as it advances. The fixed count leaves those for the next tick, and
    // indexing survives a reallocation of the list.
    const std::size_t count = m_tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto task = m_tasks[i].lock();
        if (!task || task->stopped || !task->owner->isOnStage())
            continue;
        if (onlyBelow && !task->owner->isWithin(onlyBelow))
            continue;
        task->advance(*task, seconds);
    }
    std::erase_if(m_tasks, [](const auto& task) { return task.expired(); });
}

} // namespace engine
