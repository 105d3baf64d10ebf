/*
 * Narrows each request to what the envelope's account owns: the account is found by email, then a
 * character within it by nickname or by an item's uid. A failed look-up ends in refuseUnless, so
 * callers get a reference and need no null check.
 */
#include "StandIn/Server/Requests/Call.h"

#include "Network/Base64.h"
#include "StandIn/Server/Rules/Inventory.h"
#include "StandIn/Server/Rules/Refusal.h"

#include <algorithm>

namespace standin {

Account& Call::account()
{
    Account* account = world.findAccount(email);
    // An account with an empty password hash is refused just like one that does not exist.
    refuseUnless(account && !account->passwordHash.empty(), "no such account");
    return *account;
}

Character& Call::character(const std::string& nickname)
{
    auto& characters = account().characters;
    const auto character = std::ranges::find(characters, wire::fromBase64OrSame(nickname), &Character::name);
    refuseUnless(character != characters.end(), "the account has no such character");
    return *character;
}

Character& Call::holderOf(int uid)
{
    auto& characters = account().characters;
    // Only bags are searched, so an item lying in the account's storage is refused here too.
    const auto holder = std::ranges::find_if(characters, [&](const Character& one) { return findByUid(one.bag, uid); });
    refuseUnless(holder != characters.end(), "no character of the account has that item");
    return *holder;
}

} // namespace standin
