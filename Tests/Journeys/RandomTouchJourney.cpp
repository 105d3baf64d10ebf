#include "Engine/Log.h"
#include "Model/User.h"
#include "Tests/Support/RoamingJourney.h"

#include <Poco/Environment.h>

#include <iostream>

namespace {

constexpr int OUTINGS = 30;
constexpr int TOUCHES_OF_AN_OUTING = 50;

using RandomTouches = support::RoamingJourney;

// For another run: VELMORANT_SEED=7 build/asan/bin/velmorant-tests --gtest_filter='RandomTouches.*'
TEST_F(RandomTouches, NeitherCrashNorStrandARichCharacter)
{
    const unsigned long seed = std::stoul(Poco::Environment::get("VELMORANT_SEED", "1"));
    // At once, since a sanitizer ends the process without unwinding.
    std::cout << "VELMORANT_SEED=" << seed << std::endl;
    whim.seed(seed);
    addRichHero();
    startPlaying();

    for (int outing = 0; outing < OUTINGS; ++outing) {
        SCOPED_TRACE(engine::concat("outing ", outing));
        // Left to chance, few outings would get past the gate.
        if (outing % 3 == 2) {
            constexpr BTN_BATTLE_FIELD_INDEX FIELDS[] = {FIELD_COLOSSEUM, FIELD_DUNGEON_1, FIELD_INFINITE_DUNGEON,
                                                         FIELD_DUNGEON_5};
            goToTheFields();
            setOutFor(FIELDS[outing / 3 % std::size(FIELDS)]);
        } else if (outing % 3 == 1) {
            constexpr velmPlace PLACES[] = {PLACE_BLACKSMITH, PLACE_STORE, PLACE_INN, PLACE_MAGIC_WORKSHOP};
            enterPlace(PLACES[outing / 3 % std::size(PLACES)]);
        }
        for (int touch = 0; touch < TOUCHES_OF_AN_OUTING; ++touch)
            touchAtRandom();
        engine::director().draw();

        findTheWayHome();
        ASSERT_EQ(warrior().getMoney(), server.character(HERO).gold);
        skipTime(900); // For a new potion and a new ticket.
    }
    std::cout << server.exchanges().size() << " requests, " << warrior().getMoney() << " gold at the end\n";
}

} // namespace
