#pragma once

#include "Engine/Object.h"
#include "Network/proto/BaseCommand.pb.h"

/// The object of a reply's notification.
class CResponseCmd : public engine::Object
{
public:
    static engine::Ptr<CResponseCmd> create(const tarnwick::Command& command);

    const tarnwick::Command& getCommand() const { return m_command; }
    void setCommand(const tarnwick::Command& command) { m_command = command; }

private:
    tarnwick::Command m_command;
};

/// Announces each reply on the UI thread, under the name that its ReplyKind gives.
class ResCommand
{
public:
    /// Safe on any thread.
    void onResCommand(const void* sender, tarnwick::Command& reply);
};
