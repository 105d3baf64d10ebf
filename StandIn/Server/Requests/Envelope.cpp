/*
 * Handles envelopes through protobuf reflection, so no table of message types is needed. The
 * payload is whichever extension is set on the Command, and its reply is found by extension
 * number, counting up from the request's. blankReply joins the two: it finds the request's
 * payload, creates the matching reply and fills in the result.
 */
#include "StandIn/Server/Requests/Envelope.h"

#include <algorithm>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using tarnwick::Command;

namespace standin {
namespace {

const FieldDescriptor* payloadField(const Command& envelope)
{
    std::vector<const FieldDescriptor*> fields;
    // ListFields reports only fields that are set, in order of their numbers, so the lowest
    // extension present is taken.
    Command::GetReflection()->ListFields(envelope, &fields);
    const auto payload = std::ranges::find_if(fields, &FieldDescriptor::is_extension);
    return payload != fields.end() ? *payload : nullptr;
}

/// The next number that holds a reply. It is not always the very next: two requests share one reply.
const FieldDescriptor* replyField(const FieldDescriptor& request)
{
    if (!request.message_type()->name().starts_with("Req"))
        return nullptr;
    const auto* next = Command::GetReflection()->FindKnownExtensionByNumber(request.number() + 1);
    // Steps over further requests until a reply turns up. If 10 and 11 are requests and 12 is a
    // reply, both lead to 12. A number without a known extension ends the search with null.
    return next && next->message_type()->name().starts_with("Req") ? replyField(*next) : next;
}

} // namespace

const Message* payloadOf(const Command& envelope)
{
    // The message found stays part of the envelope, so the pointer is good only as long as the
    // envelope is.
    const FieldDescriptor* field = payloadField(envelope);
    return field ? &Command::GetReflection()->GetMessage(envelope, field) : nullptr;
}

Message* payloadOf(Command& envelope)
{
    const FieldDescriptor* field = payloadField(envelope);
    return field ? Command::GetReflection()->MutableMessage(&envelope, field) : nullptr;
}

std::string payloadName(const Command& envelope)
{
    const Message* payload = payloadOf(envelope);
    return payload ? payload->GetDescriptor()->name() : "";
}

Command blankReply(const Command& request, tarnwick::RESULT_ID result)
{
    Command reply;
    reply.set_commandtype(request.commandtype());
    reply.set_email(request.email());

    const FieldDescriptor* asked = payloadField(request);
    if (const FieldDescriptor* answer = asked ? replyField(*asked) : nullptr) {
        // MutableMessage creates the payload, so it is present in the reply even if no field gets
        // set.
        Message& payload = *Command::GetReflection()->MutableMessage(&reply, answer);
        setResult(payload, result);
        // The only required field of any reply.
        if (const FieldDescriptor* flag = payload.GetDescriptor()->FindFieldByName("isLevelUp"))
            payload.GetReflection()->SetBool(&payload, flag, false);
    }
    return reply;
}

void setResult(Message& reply, tarnwick::RESULT_ID result)
{
    for (int i = 0; i < reply.GetDescriptor()->field_count(); ++i) {
        const FieldDescriptor* field = reply.GetDescriptor()->field(i);
        // enum_type() is null for fields that are not enums, so those never match.
        if (field->enum_type() == tarnwick::RESULT_ID_descriptor())
            reply.GetReflection()->SetEnumValue(&reply, field, result);
    }
}

} // namespace standin
