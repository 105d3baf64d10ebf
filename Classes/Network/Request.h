/*
 * Builds the Command envelope of a request. The family and the email go in first, then the
 * payload's extension is created inside the envelope, where callers fill it in place.
 */
#pragma once

#include "Model/User.h"
#include "Network/proto/BaseCommand.pb.h"

inline tarnwick::Command envelopeWithoutPayload(tarnwick::Command::CommandType family,
                                                const std::string& email = user().getUser_email())
{
    tarnwick::Command envelope;
    envelope.set_commandtype(family);
    envelope.set_email(email);
    return envelope;
}

/// An envelope while CommandFactory fills it; `->` reaches the payload.
template <class Payload>
class Request
{
public:
    explicit Request(const std::string& email = user().getUser_email())
        : m_envelope(envelopeWithoutPayload(FAMILY, email))
    {
        // Marks the extension as present even if no field is ever set, so a payload without values
        // still shows up in the envelope.
        m_envelope.MutableExtension(Payload::cmd);
    }

    Payload* operator->() { return m_envelope.MutableExtension(Payload::cmd); }
    Payload& operator*() { return *operator->(); }

    const tarnwick::Command& envelope() const { return m_envelope; }

private:
    static constexpr int EXTENSIONS_PER_FAMILY = 10000;
    // The integer division drops the last four digits: a field number of 20013 would give family
    // 2.
    static constexpr auto FAMILY = tarnwick::Command::CommandType{Payload::kCmdFieldNumber / EXTENSIONS_PER_FAMILY};

    tarnwick::Command m_envelope;
};
