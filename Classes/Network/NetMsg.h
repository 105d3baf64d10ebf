#pragma once

#include <string>

namespace tarnwick {
class Command;
}

/// One request, enciphered and ready to be written.
struct NetMsg
{
    NetMsg(const tarnwick::Command& command, int cmdtype, int logId);

    /// The frame without its length.
    std::string ciphertext() const;

    std::string frame; ///< Empty if the request is too long or the key is unusable.
    int cmdtype;       ///< A RequestCode.
    int logId;         ///< Its row in the resend log; 0 for none.

private:
    void EncryptData(const std::string& plainData);
};
