/*
 * Builds protobuf requests from a name and text fields and hands them straight to the server's
 * handler, without a socket. request finds the payload type by reflection, succeeds judges the
 * reply, and expectRefused also compares the account before and after.
 */
#include "Tests/StandIn/Server/ServerFixture.h"

#include "StandIn/Server/Requests/Envelope.h"

#include <google/protobuf/text_format.h>

namespace pb = google::protobuf;
using tarnwick::Command;

ServerFixture::ServerFixture()
{
    server.setClock([this] { return now.load(); });
    server.addAccount(EMAIL);
    server.addCharacter(EMAIL, HERO);
}

Command ServerFixture::request(const std::string& name, const std::string& fields)
{
    std::string text = fields;
    // In "uid: #85" digits becomes 2, and the three characters after the space give way to the
    // uid. The search starts over each time until no mark is left.
    for (std::size_t mark = 0, digits = 0; (mark = text.find(" #")) != std::string::npos;) {
        const ITEM_ID item = std::stoi(text.substr(mark + 2), &digits);
        text.replace(mark + 1, digits + 1, std::to_string(server.uidOf(HERO, item)));
    }

    const pb::FieldDescriptor* extension =
        pb::DescriptorPool::generated_pool()->FindExtensionByName("tarnwick." + name + ".cmd");
    if (!extension)
        throw std::logic_error("no request " + name);
    Command envelope;
    // An extension's number holds the command type above its last four digits: 30012 would give 3.
    envelope.set_commandtype(static_cast<Command::CommandType>(extension->number() / 10000));
    envelope.set_email(sender);
    pb::Message& payload = *Command::GetReflection()->MutableMessage(&envelope, extension);
    // Set before the text is merged, so that a nickname in fields replaces it.
    if (const pb::FieldDescriptor* field = payload.GetDescriptor()->FindFieldByName("nickname"))
        payload.GetReflection()->SetString(&payload, field, wire::toBase64(HERO));

    pb::TextFormat::Parser parser;
    parser.AllowPartialMessage(true);
    if (!parser.MergeFromString(text, &payload))
        throw std::logic_error("not a " + name + ": " + text);
    return envelope;
}

bool ServerFixture::succeeds(const std::string& name, const std::string& fields)
{
    const Command reply = server.handle(request(name, fields)).value();
    Command asSuccess = reply;
    // Forcing SUCCESS onto a copy changes nothing only if the reply said so already. That spares a
    // look at the type of the reply.
    standin::setResult(*standin::payloadOf(asSuccess), tarnwick::SUCCESS);
    return reply.IsInitialized() && reply.SerializeAsString() == asSuccess.SerializeAsString();
}

void ServerFixture::expectRefused(const std::vector<std::pair<std::string, std::string>>& requests)
{
    for (const auto& [name, fields] : requests) {
        const standin::Account before = server.account(EMAIL);
        EXPECT_FALSE(succeeds(name, fields)) << name << ": " << fields;
        EXPECT_TRUE(server.account(EMAIL) == before) << name << ": " << fields;
    }
}
