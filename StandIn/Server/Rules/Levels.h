#pragma once

#include "StandIn/Server/State/Records.h"

namespace standin {

constexpr int MAX_LEVEL = 80;

/// The experience between this level and the next.
constexpr int expWithin(int level)
{
    return 20 + 10 * level + 2 * level * level;
}

/// All the experience that it takes to reach this level.
constexpr int expToReach(int level)
{
    return level <= 1 ? 0 : expToReach(level - 1) + expWithin(level - 1);
}

int levelOf(const Character& character);

/// With the worn armour.
int totalHpOf(const Character& character);

/// The damage of a bare fist, to which a sword adds its own.
int powerOf(const Character& character);

/// Keeps the hit points between 0 and the total.
void setHp(Character& character, int hp);
void healFully(Character& character);

/// A new level heals fully. Returns whether one was reached.
bool gainExp(Character& character, int exp);

/// To the start of that level, with full hit points.
void setLevel(Character& character, int level);

} // namespace standin
