#pragma once

#include <functional>
#include <set>
#include <string>

namespace engine {
class Node;
}

namespace tarnwick {
class Command;
}

/// Lets a node wait for replies. Inherit it publicly, beside engine::Node or one of its subclasses.
class ReplyAwaiter
{
public:
    /// Runs the handler once, on the UI thread, just after the next reply of its type has arrived, whatever that
    /// reply's result. Call it before sending. While a type is awaited, a second call for it is ignored. A node that
    /// is destroyed or leaves the stage stops waiting.
    template <class Owner, class Reply>
    void awaitReply(void (Owner::*handler)(const Reply&))
    {
        awaitReply<Reply>(std::bind_front(handler, static_cast<Owner*>(this)));
    }

    /// The same with a function: `awaitReply<tarnwick::ResLogout>([this](const auto& reply) { ... })`.
    template <class Reply, class Handler>
    void awaitReply(Handler handler)
    {
        awaitEnvelope(Reply::kCmdFieldNumber,
                      [handler](const auto& envelope) { handler(envelope.GetExtension(Reply::cmd)); });
    }

    /// Whether some handler is still to run.
    bool isAwaitingReply();

    /// No handler runs any more, not even for a reply that has already arrived.
    void dropAwaitedReplies();

protected:
    virtual ~ReplyAwaiter() = default;

private:
    void awaitEnvelope(int extension, std::function<void(const tarnwick::Command&)> handler);
    engine::Node& awaitingNode();

    /// The notifications ever awaited. Each also names the timer of its handler.
    std::set<std::string> m_awaitedNames;
};
