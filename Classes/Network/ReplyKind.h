#pragma once

#include <string_view>

namespace tarnwick {
class Command;
}

/// One of the replies that the client listens for. Any other counts as a success that nobody is told about.
struct ReplyKind
{
    int extension;
    std::string_view notification; ///< Empty if the reply is not announced.
    bool (*isCarriedBy)(const tarnwick::Command& envelope);
    int (*result)(const tarnwick::Command& envelope); ///< The RESULT_ID that decides whether to send again.

    /// Both give null when there is no such kind.
    static const ReplyKind* of(const tarnwick::Command& envelope);
    static const ReplyKind* withExtension(int number);
};
