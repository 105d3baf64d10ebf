#include "Network/NetMsg.h"

#include "Network/NetworkManager.h"
#include "Network/Wire.h"
#include "Network/proto/BaseCommand.pb.h"

NetMsg::NetMsg(const tarnwick::Command& command, int cmdtype, int logId) : cmdtype(cmdtype), logId(logId)
{
    // The checked form would end the process over a missing required field.
    EncryptData(command.SerializePartialAsString());
}

std::string NetMsg::ciphertext() const
{
    return frame.substr(wire::HEADER_SIZE);
}

void NetMsg::EncryptData(const std::string& plainData)
{
    frame = wire::encodeFrame(plainData, NetworkManager::m_CipherKey).value_or("");
}
