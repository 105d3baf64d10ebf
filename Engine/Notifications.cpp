/*
 * Keeps a flat list of observers, each tied to its target by a weak pointer, and calls those whose
 * name matches a post. Adding refuses a second entry for the same target and name, and sweeps out
 * entries whose target is gone. A post works on a snapshot of weak references, so that handlers
 * may add or remove observers, or post again, while it runs.
 */
#include "Engine/Notifications.h"

#include <algorithm>

namespace engine {

std::string TextObject::of(const Object* payload)
{
    const auto* object = dynamic_cast<const TextObject*>(payload);
    return object ? object->text : std::string();
}

bool Notifications::add(const Object* target, const std::string& name, Callback<Object*> handler)
{
    std::erase_if(m_observers, [](const auto& observer) { return !observer->target; });
    if (isObserving(target, name))
        return false;
    m_observers.push_back(std::make_shared<Observer>(Observer{target, name, std::move(handler)}));
    return true;
}

bool Notifications::isObserving(const Object* target, const std::string& name) const
{
    return std::ranges::any_of(
        m_observers, [&](const auto& observer) { return observer->target.get() == target && observer->name == name; });
}

void Notifications::remove(const Object* target, const std::string& name)
{
    std::erase_if(m_observers,
                  [&](const auto& observer) { return observer->target.get() == target && observer->name == name; });
}

void Notifications::removeAll(const Object* target)
{
    std::erase_if(m_observers, [&](const auto& observer) { return observer->target.get() == target; });
}

void Notifications::post(const std::string& name, Object* payload)
{
    std::vector<std::weak_ptr<Observer>> addressed;
    for (const auto& observer : m_observers) {
        if (observer->name == name)
            addressed.push_back(observer);
    }
    for (const auto& entry : addressed) {
        // The lock fails for an observer removed since the snapshot. While it holds, a handler can
        // remove its own entry without destroying itself in mid-call.
        if (const auto observer = entry.lock())
            observer->handler(payload);
    }
}

void Notifications::postText(const std::string& name, std::string text)
{
    // The temporary `Ptr` lives until `post` returns. A handler that keeps the payload for longer
    // has to take a `Ptr` of its own.
    post(name, make<TextObject>(std::move(text)).get());
}

Notifications& notifications()
{
    // The instance is never deleted, so destructors of static objects can still reach it at exit.
    static auto& instance = *new Notifications;
    return instance;
}

} // namespace engine
