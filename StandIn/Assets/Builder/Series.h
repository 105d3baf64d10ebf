#pragma once

#include <string>
#include <vector>

namespace pack {

/// One of the names that a pattern such as "walk{1..5}_{a,b}.png" stands for.
struct SeriesMember
{
    struct Position
    {
        std::string value;
        int index = 0;
        int count = 1;
    };

    std::string name;
    std::vector<Position> positions; ///< one for each pair of braces

    Position last() const { return positions.empty() ? Position{} : positions.back(); }

    /// Replaces "$N" by the value of the Nth series, "{N:a,b}" by the choice that goes with it, and "{a,b}" by the
    /// choice that goes with the last one.
    std::string fillIn(std::string text, const std::string& origin) const;
};

std::vector<SeriesMember> expandSeries(const std::string& pattern);

} // namespace pack
