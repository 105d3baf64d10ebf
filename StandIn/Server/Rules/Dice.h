#pragma once

#include <functional>
#include <iterator>
#include <random>

namespace standin {

/// What a roll decides. Rolling 0 makes a chance come true, takes the least of a range and the first of a list.
enum class Roll
{
    QuestMonster, ///< Whether an encounter is limited to the monsters that the character's quests ask for.
    Monster,
    Drop,       ///< Whether one more item drops.
    CommonLoot, ///< Whether a piece of loot is the dungeon's common material.
    Loot,
    Gold,
    Exp,
    BoxContent,
    HasOption, ///< Whether a new sword gets an option of its own.
    Option,
    Enchant,
    Opponent
};

/// Every roll of the server is drawn here.
class Dice
{
public:
    /// Gives a number from 0 to `sides` - 1.
    using Source = std::function<int(Roll, int sides)>;

    explicit Dice(Source source) : m_source(std::move(source)) {}

    static Source seeded(unsigned seed)
    {
        return [generator = std::mt19937(seed)](Roll, int sides) mutable {
            return static_cast<int>(generator() % static_cast<unsigned>(sides));
        };
    }

    bool chance(Roll roll, int percent) { return m_source(roll, 100) < percent; }
    int between(Roll roll, int least, int most) { return least + m_source(roll, most - least + 1); }

    /// The list must not be empty.
    template <class List>
    auto pick(Roll roll, const List& list)
    {
        return *std::next(std::begin(list), m_source(roll, static_cast<int>(std::size(list))));
    }

private:
    Source m_source;
};

} // namespace standin
