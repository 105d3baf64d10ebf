/*
 * Turns a reply's notification into one delayed call of a handler on the waiting node. Observer
 * and timer share the notification's name, so the kept set of names is enough to query or cancel
 * both.
 */
#include "Network/ReplyAwaiter.h"

#include "Engine/Node.h"
#include "Engine/Notifications.h"
#include "Network/ReplyKind.h"
#include "Network/ResCommand.h"

#include <algorithm>

namespace {

constexpr double HANDLER_DELAY = 0.01;

} // namespace

void ReplyAwaiter::awaitEnvelope(int extension, std::function<void(const tarnwick::Command&)> handler)
{
    const ReplyKind* kind = ReplyKind::withExtension(extension);
    if (!kind || kind->notification.empty())
        throw std::logic_error("reply " + std::to_string(extension) + " is never announced");

    const std::string name(kind->notification);
    m_awaitedNames.insert(name);

    engine::Node* node = &awaitingNode();
    engine::notifications().observe(node, name, [node, name, handler = std::move(handler)](engine::Object* payload) {
        const engine::Ptr<CResponseCmd> response = &dynamic_cast<CResponseCmd&>(*payload);
        // Scheduled before the observer is removed, so isAwaitingReply finds one of the two at
        // each point between arrival and the handler's run.
        node->scheduleOnce(name, HANDLER_DELAY, [response, handler] { handler(response->getCommand()); });
        engine::notifications().remove(node, name);
    });
}

bool ReplyAwaiter::isAwaitingReply()
{
    const engine::Node& node = awaitingNode();
    return std::ranges::any_of(m_awaitedNames, [&](const std::string& name) {
        return engine::notifications().isObserving(&node, name) || node.isScheduled(name);
    });
}

void ReplyAwaiter::dropAwaitedReplies()
{
    for (const std::string& name : std::exchange(m_awaitedNames, {})) {
        engine::notifications().remove(&awaitingNode(), name);
        // A reply that has already arrived has no observer left, only this timer.
        awaitingNode().unschedule(name);
    }
}

engine::Node& ReplyAwaiter::awaitingNode()
{
    // A cast across to a sibling base class; it throws std::bad_cast if the object is no
    // engine::Node.
    return dynamic_cast<engine::Node&>(*this);
}
