#pragma once

#include <algorithm>
#include <functional>

namespace combat {

/// The draws of a fight. Each call takes exactly one number from the source.
class Rolls
{
public:
    /// Gives a number from 0 to `sides` - 1.
    using Source = std::function<int(int sides)>;

    explicit Rolls(Source source) : m_source(std::move(source)) {}

    bool isCritical(int percent) const { return m_source(100) < percent; }
    bool isJewelryEffect(int percent) const { return isCritical(percent); }

    /// The bounds may come in either order, and both can be drawn.
    int getRandomDamage(int a, int b) const
    {
        const auto [low, high] = std::minmax(a, b);
        return low + m_source(high - low + 1);
    }

private:
    Source m_source;
};

} // namespace combat
