/*
 * Draws numbers from a replaceable source or, without one, from a generator seeded at first use.
 */
#include "Model/Chance.h"

#include <Poco/Random.h>

namespace chance {
namespace {

Source g_source;

std::uint32_t nextRandom()
{
    static Poco::Random generator;
    [[maybe_unused]] static const bool seeded = (generator.seed(), true);
    return generator.next();
}

} // namespace

int roll(int sides)
{
    if (sides <= 0)
        return 0;
    // With 6 sides, a raw 13 gives 1.
    return static_cast<int>((g_source ? g_source(sides) : nextRandom()) % sides);
}

void setSource(Source source)
{
    g_source = std::move(source);
}

} // namespace chance
