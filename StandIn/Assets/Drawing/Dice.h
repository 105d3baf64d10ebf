#pragma once

#include <random>

namespace pack {

/// Chance that falls alike in every build. Roll at most once in a function's argument list, unless inside braces:
/// the order of arguments is the compiler's choice.
class Dice
{
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    double roll(double low = 0, double high = 1) { return low + (high - low) * (m_engine() / 4294967296.0); }

private:
    std::mt19937 m_engine;
};

} // namespace pack
