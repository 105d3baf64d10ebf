#pragma once

#include "Tests/Support/Journey.h"

#include <map>

namespace support {

/// A player who needs no script: he can touch at random, and finds his way back to the village from any screen.
class RoamingJourney : public Journey
{
public:
    static constexpr ITEM_ID SOCKETED_SWORD = 9; ///< Holds one gem, and has room for more.
    static constexpr ITEM_ID WOODEN_BOX = 80;
    static constexpr ITEM_ID BONE_SHARD = 33;

protected:
    /// HERO, strong enough for every field, with gold, gems, running quests and things to use on every screen.
    void addRichHero();

    /// Touches, drags, holds or types somewhere, and lets a moment pass. What he has tried least is the most likely.
    void touchAtRandom();

    /// Takes whatever way out each screen offers, until the village is in view with nothing over it. Gives up if the
    /// indicator stays on or no way leads there.
    void findTheWayHome();

    std::mt19937 whim;

private:
    int draw(std::size_t sides) { return static_cast<int>(whim() % sides); }

    /// The frontmost dialog, or null for the scene itself.
    const engine::Node* front() const;
    std::vector<engine::Node*> controls() const;
    std::string keyOf(const engine::Node& control) const;
    void touchAControl();
    void takeAWayOut(std::map<std::string, int>& tries);

    std::map<std::string, int> m_touches;
};

} // namespace support
