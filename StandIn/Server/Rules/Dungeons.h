#pragma once

#include "Data/MonsterTable.h"
#include "StandIn/Server/Rules/Dice.h"
#include "StandIn/Server/State/Records.h"

/// Who is met where, and what can be found there. Everything here only rolls: nothing is credited.
/// An unknown dungeon, step or monster throws Refusal.
namespace standin {

constexpr MONSTER_ID TUTORIAL_MONSTER = 13;
constexpr int INFINITE_STEPS = 25;

/// Cold hurts fire doubly and the reverse; only the undead feel holy damage.
enum class Element
{
    Fire = 1,
    Cold = 2,
    Plain = 3,
    Undead = 4
};

struct Range
{
    int least;
    int most;
};

struct Attack
{
    Range damage;
    int delayMs;
};

struct MonsterFigures
{
    MONSTER_ID id;
    int level;
    Element element;
    int hp;
    Attack attack;
    Attack heavyAttack;
    int heavyPercent;
    int exp;
    Range gold;
};

struct Loot
{
    int gold = 0;
    std::vector<ITEM_ID> items;
};

MonsterFigures monsterFigures(MONSTER_ID id);

/// One that is at most a level above the character. Half of the time it is one of `wanted`, if any lives there.
MONSTER_ID rollEncounter(int dungeon, int level, const std::vector<MONSTER_ID>& wanted, Dice& dice);

Loot rollDrops(MONSTER_ID monster, bool lucky, Dice& dice);
Loot rollTreasure(int dungeon, Dice& dice);
int rollFoundExp(int dungeon, int level, Dice& dice);

MONSTER_ID rollInfiniteMonster(int step, Dice& dice);
ItemCount rollInfiniteReward(int step, Dice& dice);

} // namespace standin
