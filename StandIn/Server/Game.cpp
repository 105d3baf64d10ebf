/*
 * Answers client requests by finding the handler for the payload's message type and running it on
 * the stored state. Each run goes through transact, which holds the lock, builds a World over the
 * store and commits only if nothing was thrown. A thrown refusal or error thus skips the commit
 * and becomes a FAIL reply. The first transaction, in the constructor, adds the rivals.
 */
#include "StandIn/Server/Game.h"

#include "StandIn/Server/Log.h"
#include "StandIn/Server/Requests/Envelope.h"
#include "StandIn/Server/Rules/Colosseum.h"
#include "StandIn/Server/Rules/Inventory.h"
#include "StandIn/Server/Rules/Refusal.h"

#include <algorithm>

namespace standin {
namespace {

// Kept in the e-mail field; finding it tells addRivals that the work is done.
const std::string RIVALS_ACCOUNT = "(rivals)";

Routes allRoutes()
{
    Routes all;
    for (const Routes& family : {accountRoutes(), characterRoutes(), itemRoutes(), monsterRoutes(), dataRoutes(),
                                 colosseumRoutes(), letterRoutes(), questRoutes()})
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

std::filesystem::path stateFileIn(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    return folder / "standin.sqlite";
}

void addRivals(World& world)
{
    if (world.findAccount(RIVALS_ACCOUNT))
        return;
    Account& account = world.addAccount({.email = RIVALS_ACCOUNT, .characters = makeRivals()});
    world.save();
    // Keep the save ahead of this loop, which reads item uids. The sword must be first in each bag
    // and the armour last.
    for (Character& rival : account.characters) {
        wearSword(rival, rival.bag.front().uid);
        wearArmour(rival, rival.bag.back().uid);
    }
}

} // namespace

// The options must stay the first member: the names, dice and store are initialised from them.
Game::Game(Options options)
    : m_options(std::move(options)), m_routes(allRoutes()), m_names(m_options.packFolder), m_dice(m_options.rolls),
      m_store(stateFileIn(m_options.dataFolder))
{
    transact(addRivals);
}

tarnwick::Command Game::answer(const tarnwick::Command& request)
{
    tarnwick::Command reply = blankReply(request, tarnwick::SUCCESS);
    Route::Message* answer = payloadOf(reply);
    if (!answer)
        return reply;

    try {
        const Route::Message& question = *payloadOf(request);
        const auto route = std::ranges::find(m_routes, question.GetDescriptor(), &Route::type);
        refuseUnless(route != m_routes.end(), "the client never sends this");
        transact([&](World& world) {
            Call call{world,          m_dice, m_names, m_options.webUrl, m_options.hashIterations, m_options.clock(),
                      request.email()};
            route->handle(call, question, *answer);
        });
    } catch (const Refusal& refusal) {
        log("refused " + payloadName(request) + ": " + refusal.what());
        // Keeps what the handler had written so far and changes only the result.
        setResult(*answer, tarnwick::FAIL);
    } catch (const std::exception& error) {
        // What the handler wrote may already promise success.
        log("could not answer " + payloadName(request) + ": " + error.what());
        return blankReply(request, tarnwick::FAIL);
    }
    return reply;
}

void Game::transact(const std::function<void(World&)>& change)
{
    // The handler's dice rolls are guarded by this lock too. The change must not call answer or
    // transact again, as one thread cannot lock a std::mutex twice.
    const std::lock_guard lock(m_mutex);
    World world(m_store);
    change(world);
    world.commit();
}

} // namespace standin
