#pragma once

#include "Engine/Callback.h"

#include <string>
#include <vector>

namespace engine {

/// A payload that is just a text.
struct TextObject : Object
{
    explicit TextObject(std::string text) : text(std::move(text)) {}

    /// The empty text for any other payload.
    static std::string of(const Object* payload);

    std::string text;
};

/// A payload that knows the name it is posted under. Subclasses add what they carry.
class CustomEvent : public Object
{
public:
    explicit CustomEvent(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

/// Named announcements. Posting is synchronous and may nest. UI thread only.
class Notifications
{
public:
    /// `handler` is a member of the target or a function; it takes the payload (`Object*`) or nothing. It is dropped
    /// when the target dies or, if that is a node, leaves the stage. A target that observes the name already keeps
    /// its first handler, and the answer is false.
    template <class Target, class Handler>
    bool observe(Target* target, const std::string& name, Handler handler)
    {
        return add(target, name, Callback<Object*>(target, std::move(handler)));
    }

    bool isObserving(const Object* target, const std::string& name) const;
    void remove(const Object* target, const std::string& name);
    void removeAll(const Object* target);

    /// Observers added during the post are not called; those removed during it are not called any more.
    void post(const std::string& name, Object* payload = nullptr);
    void postText(const std::string& name, std::string text);
    void dispatch(CustomEvent& event) { post(event.name(), &event); }

private:
    struct Observer
    {
        WeakPtr<const Object> target;
        std::string name;
        Callback<Object*> handler;
    };

    bool add(const Object* target, const std::string& name, Callback<Object*> handler);

    std::vector<std::shared_ptr<Observer>> m_observers;
};

Notifications& notifications();

} // namespace engine
