/*
 * Reads and changes the server's world directly, without requests from a client. Changes run
 * inside transact; editAccount and editCharacter look up the record there, and the more specific
 * methods build on these two. Reads take the same path but hand out copies, so changing a returned
 * account or character does not alter the world.
 */
#include "Tests/Support/TestServer.h"

#include "StandIn/Server/Rules/Gifts.h"
#include "StandIn/Server/Rules/Inventory.h"
#include "StandIn/Server/Rules/Levels.h"
#include "StandIn/Server/State/Password.h"
#include "StandIn/Server/State/World.h"

#include <algorithm>

using namespace standin;

namespace support {
namespace {

// Turns a null result into an exception that names what was missing, so a mistyped name ends the
// test at once.
template <class Record>
Record& found(Record* record, const std::string& name)
{
    if (!record)
        throw std::logic_error("the server does not know " + name);
    return *record;
}

} // namespace

void TestServer::addAccount(const std::string& email, const std::string& password)
{
    transact([&](World& world) {
        world.addAccount(
            {.email = email, .passwordHash = hashPassword(password, HASH_ITERATIONS), .gems = STARTING_GEMS});
    });
}

void TestServer::addCharacter(const std::string& email, const std::string& name, Tutorial tutorial)
{
    const Time created = now();
    editAccount(email, [&](Account& account) {
        // standin::addCharacter yields null when it cannot add one, which found reports as a
        // missing fourth slot.
        found(standin::addCharacter(account, name, created), "a fourth slot").tutorial = tutorial;
    });
}

int TestServer::give(const std::string& name, ITEM_ID item, int count)
{
    // Each roll gives the highest value, such as 99 for 100 sides, so whatever depends on chance
    // comes out the same in every run.
    Dice unlucky([](Roll, int sides) { return sides - 1; });
    editCharacter(name, [&](Character& character) { standin::give(character, {item, count}, unlucky); });
    // A sword is an entry of its own and is taken from the end of the bag. Other items are looked
    // up by kind, which gives the first entry of that kind, or 0 if the bag has none.
    return isSword(item) ? character(name).bag.back().uid : uidOf(name, item);
}

int TestServer::giveSword(const std::string& name, const Item& sword)
{
    editCharacter(name, [&](Character& character) { character.bag.push_back(sword); });
    // Read back from the world, since the caller need not set a uid in `sword`.
    return character(name).bag.back().uid;
}

void TestServer::wear(const std::string& name, int uid)
{
    editCharacter(name, [&](Character& character) {
        (isSword(ownedItem(character, uid).id) ? wearSword : wearArmour)(character, uid);
    });
}

void TestServer::emptyBag(const std::string& name)
{
    editCharacter(name, [](Character& character) {
        // Uid 0 takes the item off. This comes before the bag is cleared, so that nothing worn
        // refers to an item that is gone.
        wearSword(character, 0);
        wearArmour(character, 0);
        character.bag.clear();
    });
}

void TestServer::setGold(const std::string& name, int gold)
{
    editCharacter(name, [&](Character& character) { character.gold = gold; });
}

void TestServer::setGems(const std::string& email, int gems)
{
    editAccount(email, [&](Account& account) { account.gems = gems; });
}

void TestServer::setLevel(const std::string& name, int level)
{
    editCharacter(name, [&](Character& character) {
        standin::setLevel(character, level);
        // One for each full ten levels, at most four: level 25 gives 2, and level 65 gives 4
        // instead of 6.
        character.levelRewards = std::min(level / 10, 4);
    });
}

void TestServer::editAccount(const std::string& email, const std::function<void(Account&)>& edit)
{
    // An unknown email throws before `edit` is called.
    transact([&](World& world) { edit(found(world.findAccount(email), email)); });
}

void TestServer::editCharacter(const std::string& name, const std::function<void(Character&)>& edit)
{
    transact([&](World& world) { edit(found(world.findCharacter(name), name)); });
}

Account TestServer::account(const std::string& email)
{
    Account copy;
    // Assigned inside the edit, while the record is at hand; the reference is not kept beyond it.
    editAccount(email, [&](const Account& account) { copy = account; });
    return copy;
}

Character TestServer::character(const std::string& name)
{
    Character copy;
    editCharacter(name, [&](const Character& character) { copy = character; });
    return copy;
}

int TestServer::level(const std::string& name)
{
    return levelOf(character(name));
}

int TestServer::countInBag(const std::string& name, ITEM_ID item)
{
    return countOf(character(name).bag, item);
}

int TestServer::countInStorage(const std::string& email, ITEM_ID item)
{
    return countOf(account(email).storage, item);
}

int TestServer::uidOf(const std::string& name, ITEM_ID item)
{
    const Items bag = character(name).bag;
    const auto entry = std::ranges::find(bag, item, &Item::id);
    // Returns the number and not the entry, since `bag` is a copy that ends with this call.
    return entry != bag.end() ? entry->uid : 0;
}

} // namespace support
