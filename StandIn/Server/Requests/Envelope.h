#pragma once

#include "Network/proto/BaseCommand.pb.h"

/// Envelopes, whatever they carry.
namespace standin {

/// Null for an envelope without one.
const google::protobuf::Message* payloadOf(const tarnwick::Command& envelope);
google::protobuf::Message* payloadOf(tarnwick::Command& envelope);

/// Such as "ReqLogin"; empty without a payload.
std::string payloadName(const tarnwick::Command& envelope);

/// The reply that belongs to this request, with this result and nothing else but the fields that are required.
/// A request without a payload gets a reply without one.
tarnwick::Command blankReply(const tarnwick::Command& request, tarnwick::RESULT_ID result);

/// Finds the result by its type: its name and number vary.
void setResult(google::protobuf::Message& reply, tarnwick::RESULT_ID result);

} // namespace standin
