#pragma once

#include "Network/Base64.h"
#include "Network/proto/BaseCommand.pb.h"
#include "Tests/Support/TestServer.h"

#include <gmock/gmock.h>

#include <atomic>

/// A server with one account and its character, and requests written as text.
class ServerFixture : public testing::Test
{
protected:
    static inline const std::string EMAIL = "smith@example.org";
    static inline const std::string HERO = "Hero";

    ServerFixture();

    /// `fields` is the payload in the text format of Protocol Buffers, with "#85" for the uid of the hero's item 85.
    /// Unless it is given, the nickname is the hero's. The envelope is from `sender`.
    tarnwick::Command request(const std::string& name, const std::string& fields = "");

    /// Sends the request that this reply answers.
    template <class Reply>
    Reply ask(const std::string& fields = "")
    {
        const auto name = "Req" + Reply::descriptor()->name().substr(3);
        const tarnwick::Command reply = server.handle(request(name, fields)).value();
        EXPECT_TRUE(reply.IsInitialized() && reply.HasExtension(Reply::cmd)) << name;
        return reply.GetExtension(Reply::cmd);
    }

    bool succeeds(const std::string& name, const std::string& fields = "");

    /// Each is a request's name and its fields. They must be answered with FAIL and change nothing.
    void expectRefused(const std::vector<std::pair<std::string, std::string>>& requests);

    /// As a value for `fields`.
    static std::string nickname(const std::string& name) { return "'" + wire::toBase64(name) + "'"; }

    standin::Character hero() { return server.character(HERO); }
    int held(ITEM_ID item) { return server.countInBag(HERO, item); }

    support::TempFolder folder;
    std::atomic<standin::Time> now = support::TestServer::START_TIME;
    support::TestServer server{{.dataFolder = folder.path() / "data", .webFolder = folder.path() / "web"}};
    std::string sender = EMAIL;
};
