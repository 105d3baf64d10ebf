#pragma once

#include "StandIn/Server/Requests/Routes.h"

#include <mutex>

namespace tarnwick {
class Command;
}

namespace standin {

/// The game's rules over its state, without any transport. Safe on any thread: requests take turns.
class Game
{
public:
    struct Options
    {
        std::filesystem::path dataFolder;
        std::filesystem::path packFolder;
        std::string webUrl; ///< Where the news picture is.
        std::function<Time()> clock;
        Dice::Source rolls;
        int hashIterations = 600'000;
    };

    /// Opens the state in the data folder, or starts it with the colosseum's rivals.
    explicit Game(Options options);

    /// Always a reply. One with the result FAIL has changed nothing.
    tarnwick::Command answer(const tarnwick::Command& request);

    /// Runs `change` as one transaction between requests; if it throws, nothing is kept.
    void transact(const std::function<void(World&)>& change);

private:
    Options m_options;
    Routes m_routes;
    Names m_names;

    std::mutex m_mutex;
    Dice m_dice;
    Store m_store;
};

} // namespace standin
