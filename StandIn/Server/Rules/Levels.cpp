/*
 * Works out level, hit points and damage from a character's experience. The level itself is not
 * stored but counted anew each time, so changing the experience is what changes it.
 */
#include "StandIn/Server/Rules/Levels.h"

#include "StandIn/Server/Rules/Inventory.h"
#include "StandIn/Server/Rules/Refusal.h"

#include <algorithm>

namespace standin {
namespace {

// One point short of the level after the last, so level 80 can fill up but not be completed.
constexpr int MAX_EXP = expToReach(MAX_LEVEL + 1) - 1;

struct ArmourRow
{
    ITEM_ID item;
    int extraHp;
};

constexpr ArmourRow ARMOURS[] = {{89, 20}, {90, 50}, {91, 100}, {92, 150}};

} // namespace

int levelOf(const Character& character)
{
    int level = 1;
    // With 90 experience, 32 and then 48 are taken off, which leaves 10 and level 3.
    for (int left = character.exp; level < MAX_LEVEL && left >= expWithin(level); ++level)
        left -= expWithin(level);
    return level;
}

int totalHpOf(const Character& character)
{
    const auto* armour = std::ranges::find(ARMOURS, wornArmourOf(character), &ArmourRow::item);
    return 80 + 20 * levelOf(character) + (armour != std::end(ARMOURS) ? armour->extraHp : 0);
}

int powerOf(const Character& character)
{
    return 3 + levelOf(character) / 2;
}

void setHp(Character& character, int hp)
{
    character.hp = std::clamp(hp, 0, totalHpOf(character));
}

void healFully(Character& character)
{
    character.hp = totalHpOf(character);
}

bool gainExp(Character& character, int exp)
{
    refuseUnless(exp >= 0, "negative experience");
    const int before = levelOf(character);
    // Limiting the gain to the room that is left, before adding, keeps a huge gain from
    // overflowing.
    character.exp += std::min(exp, MAX_EXP - character.exp);
    const bool levelledUp = levelOf(character) > before;
    if (levelledUp)
        healFully(character);
    return levelledUp;
}

void setLevel(Character& character, int level)
{
    character.exp = expToReach(level);
    healFully(character);
}

} // namespace standin
