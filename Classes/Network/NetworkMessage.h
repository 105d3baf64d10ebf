#pragma once

#include <string>

/// What the connection's thread and the UI tell each other.
struct stMessageBtwnNetworkAndUi
{
    enum Type
    {
        ConnectionFailed = 0, ///< To the UI, which must answer: the connection waits until it does.
        Answer = 1,
        Connected = 4 ///< To the UI.
    };

    enum Choice
    {
        Retry = 1,
        GiveUp = 2
    };

    int type = ConnectionFailed;
    int code = 0; ///< In an answer, the Choice.
    int extra = 0;
    std::string text1; ///< For the player.
    std::string text2; ///< The failure's technical name.
};
