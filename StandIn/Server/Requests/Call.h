#pragma once

#include "StandIn/Server/Rules/Dice.h"
#include "StandIn/Server/Rules/Text.h"
#include "StandIn/Server/State/World.h"

namespace standin {

/// What a handler has to work with while it answers one request. The look-ups throw Refusal, and find only what the
/// envelope's account owns.
struct Call
{
    World& world;
    Dice& dice;
    const Names& names;
    const std::string& webUrl;
    int hashIterations;
    Time now;
    std::string email; ///< The envelope's.

    Account& account();

    /// By its nickname as it travels, in Base64.
    Character& character(const std::string& nickname);

    /// The character whose bag holds this uid, for the requests that name none.
    Character& holderOf(int uid);
};

} // namespace standin
