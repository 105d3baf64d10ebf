/*
 * Takes a reply, finds its kind and posts it as a notification on the UI thread. Kinds without a
 * name, and replies without a kind, end here silently.
 */
#include "Network/ResCommand.h"

#include "Engine/Director.h"
#include "Engine/Notifications.h"
#include "Model/User.h"
#include "Network/ReplyKind.h"
#include "Network/proto/UserCommand.pb.h"

namespace {

void applyServerTime(const tarnwick::ResServerTime& reply)
{
    // Without a current warrior there is nothing to write the time to, so the whole reply is
    // skipped, the user's fields included.
    if (reply.server_time().empty() || !user().getCurrentWarrior())
        return;
    warrior().setServer_time(reply.server_time());
    user().setInning(reply.inning());
    user().setLimit_date(reply.limit_date());
    user().setCurrentWarriorPotionRemainTime();
    user().setCurrentWarriorTicketRemainTime();
    user().setCurrentWarriorColosseumRemainTime();
}

} // namespace

engine::Ptr<CResponseCmd> CResponseCmd::create(const tarnwick::Command& command)
{
    auto response = engine::make<CResponseCmd>();
    response->setCommand(command);
    return response;
}

void ResCommand::onResCommand(const void*, tarnwick::Command& reply)
{
    const ReplyKind* kind = ReplyKind::of(reply);
    if (!kind || kind->notification.empty())
        return;

    // The reply is captured by value because the task may run after the caller's object is gone.
    // The kind can stay a pointer, as it leads into a static table.
    engine::director().runOnUiThread([kind, reply] {
        // Applied before the post, so that listeners already find the new time in the model.
        if (kind->extension == tarnwick::ResServerTime::kCmdFieldNumber)
            applyServerTime(reply.GetExtension(tarnwick::ResServerTime::cmd));
        engine::notifications().post(std::string(kind->notification), CResponseCmd::create(reply).get());
    });
}
