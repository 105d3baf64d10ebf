/*
 * Decides which monsters live in which dungeon, how strong they are and what can be won there.
 * Nearly everything is derived from one table: a monster's id leads to its dungeon, its place
 * there gives its level, and the level gives hit points, damage, experience and gold. An infinite
 * run walks through the same dungeons in order, an equal number of steps in each. Randomness comes
 * only from the dice passed in, and numbers from outside are checked where the table is looked up.
 */
#include "StandIn/Server/Rules/Dungeons.h"

#include "StandIn/Server/Rules/Refusal.h"

#include <algorithm>

namespace standin {
namespace {

struct Dungeon
{
    // The ranges follow one another without gap or overlap, so an id belongs to exactly one
    // dungeon. Each must hold more than one monster, because levelOfMonster divides by the
    // distance between the ends.
    Range monsters;
    Range levels; ///< Of its first monster and its last; the others lie evenly between.
    Element element;
    ITEM_ID commonLoot;
    std::vector<ITEM_ID> loot;
};

// Between them and the store, every material of every recipe can be had.
// clang-format off
const Dungeon DUNGEONS[] = {
    {{1, 26},    {1, 10},  Element::Plain,  33,  {31, 32, 34, 36, 37, 38, 39, 40, 64, 67, 68, 77, 85, 5, 80}},
    {{27, 52},   {11, 20}, Element::Undead, 42,  {41, 43, 44, 45, 46, 47, 48, 49, 58, 63, 65, 69, 70, 71, 77, 86, 81}},
    {{53, 82},   {21, 40}, Element::Plain,  50,  {51, 52, 53, 54, 55, 56, 57, 59, 60, 61, 62, 66, 108, 109, 110,
                                                  78, 86, 82, 84}},
    {{83, 104},  {41, 60}, Element::Cold,   105, {106, 107, 111, 112, 113, 73, 78, 87, 83, 114}},
    {{105, 125}, {61, 80}, Element::Fire,   123, {124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136,
                                                  137, 138, 139, 72, 79, 87, 141}},
};
// clang-format on

/// The monsters whose element is not their dungeon's.
constexpr std::pair<Range, Element> ODD_ELEMENTS[] = {
    {{47, 48}, Element::Fire}, {{49, 50}, Element::Cold}, {{65, 67}, Element::Fire},
    {{74, 75}, Element::Cold}, {{76, 80}, Element::Fire},
};

/// Each dungeon has one, and he carries stolen gold.
constexpr MONSTER_ID GREMLINS[] = {16, 37, 68, 95, 117};
// This multiplies the level before the gold is worked out, not the gold itself. Gremlin 16 has
// level 6 and carries the gold of level 30: 630 to 1260 instead of 150 to 300.
constexpr int GREMLIN_PURSES = 5;

/// For the first item to drop, then for each further one.
constexpr int DROP_CHANCES[] = {70, 40, 25, 15};
// Added to the chance of every further item too, so a lucky character has 85, 55, 40 and 30
// percent.
constexpr int LUCKY_DROP_BONUS = 15;
constexpr int COMMON_LOOT_CHANCE = 35;
constexpr int QUEST_MONSTER_CHANCE = 50;
constexpr int TREASURE_ITEMS = 2;
constexpr int STEPS_PER_DUNGEON = INFINITE_STEPS / std::size(DUNGEONS);

bool contains(Range range, int number)
{
    return number >= range.least && number <= range.most;
}

const Dungeon& dungeonNumbered(int number)
{
    refuseUnless(number >= 1 && number <= std::ssize(DUNGEONS), "no such dungeon");
    return DUNGEONS[number - 1];
}

const Dungeon& homeOf(MONSTER_ID monster)
{
    const auto* home =
        std::ranges::find_if(DUNGEONS, [&](const Dungeon& row) { return contains(row.monsters, monster); });
    refuseUnless(home != std::end(DUNGEONS), "no such monster");
    return *home;
}

const Dungeon& dungeonOfStep(int step)
{
    refuseUnless(step >= 1 && step <= INFINITE_STEPS, "no such step");
    // Steps count from 1, so one is taken off before dividing: step 5 is still in dungeon 1, and
    // step 6 opens dungeon 2.
    return dungeonNumbered((step - 1) / STEPS_PER_DUNGEON + 1);
}

int levelOfMonster(MONSTER_ID monster)
{
    // The tutorial monster lies within the first dungeon's range and would otherwise come out at
    // level 5.
    if (monster == TUTORIAL_MONSTER)
        return 1;
    const auto& [monsters, levels, element, commonLoot, loot] = homeOf(monster);
    // Multiplying before dividing keeps the whole-number steps even. Monster 14 gets 1 + 13 * 9 /
    // 25 = 5, and the last monster of a dungeon lands exactly on its highest level.
    return levels.least + (monster - monsters.least) * (levels.most - levels.least) / (monsters.most - monsters.least);
}

Element elementOf(MONSTER_ID monster)
{
    // The exceptions must be tried first, since every one of them also has a home dungeon with
    // another element.
    for (const auto& [monsters, element] : ODD_ELEMENTS) {
        if (contains(monsters, monster))
            return element;
    }
    return homeOf(monster).element;
}

int expAt(int level)
{
    return 6 + 4 * level;
}

Range goldAt(int level)
{
    return {30 + 20 * level, 60 + 40 * level};
}

int rollGold(Range gold, Dice& dice)
{
    return dice.between(Roll::Gold, gold.least, gold.most);
}

ITEM_ID rollLoot(const Dungeon& dungeon, Dice& dice)
{
    return dice.chance(Roll::CommonLoot, COMMON_LOOT_CHANCE) ? dungeon.commonLoot : dice.pick(Roll::Loot, dungeon.loot);
}

} // namespace

// A monster takes about five blows from a character of its level with a sword of its dungeon, and costs him about an
// eighth of his hit points: a run of five leaves room for bad luck, but not for a poor sword.
MonsterFigures monsterFigures(MONSTER_ID id)
{
    // Monster 27, at level 11, has 14 + 66 + 7 = 87 hit points, hits for 8 to 14 or heavily for 14
    // to 27, and is worth 50 experience and 250 to 500 gold.
    const int level = levelOfMonster(id);
    MonsterFigures figures{
        .id = id,
        .level = level,
        .element = elementOf(id),
        .hp = 14 + 6 * level + level * level / 16,
        .attack = {{1 + level * 2 / 3, 3 + level}, 1300},
        .heavyAttack = {{3 + level, 5 + 2 * level}, 1800},
        .heavyPercent = 15,
        .exp = expAt(level),
        .gold = goldAt(std::ranges::count(GREMLINS, id) > 0 ? GREMLIN_PURSES * level : level),
    };
    // Only hit points and damage are softened; delays, experience and gold stay those of level 1.
    if (id == TUTORIAL_MONSTER) {
        figures.hp = 14;
        figures.attack.damage = figures.heavyAttack.damage = {1, 2};
    }
    return figures;
}

MONSTER_ID rollEncounter(int dungeon, int level, const std::vector<MONSTER_ID>& wanted, Dice& dice)
{
    const Dungeon& place = dungeonNumbered(dungeon);
    std::vector<MONSTER_ID> about;
    std::vector<MONSTER_ID> aboutAndWanted;
    for (MONSTER_ID id = place.monsters.least; id <= place.monsters.most; ++id) {
        // The dungeon's lowest level is let in whatever the character's own, so the list cannot be
        // empty. A character of level 3 in dungeon 2 has the limit 11 and can meet monsters 27 to
        // 29.
        if (levelOfMonster(id) > std::max(level + 1, place.levels.least))
            continue;
        about.push_back(id);
        if (std::ranges::count(wanted, id) > 0)
            aboutAndWanted.push_back(id);
    }
    // The chance is rolled only if a wanted monster is within reach. When it fails, the full list
    // is used, and that still contains the wanted ones.
    const bool lured = !aboutAndWanted.empty() && dice.chance(Roll::QuestMonster, QUEST_MONSTER_CHANCE);
    return dice.pick(Roll::Monster, lured ? aboutAndWanted : about);
}

Loot rollDrops(MONSTER_ID monster, bool lucky, Dice& dice)
{
    Loot loot{rollGold(monsterFigures(monster).gold, dice)};
    // The first miss ends the drops, so each chance counts only after the ones before it came
    // true. Without luck a second item drops in 28 percent of cases, and four are the most there
    // can be.
    for (int chance : DROP_CHANCES) {
        if (!dice.chance(Roll::Drop, chance + (lucky ? LUCKY_DROP_BONUS : 0)))
            break;
        loot.items.push_back(rollLoot(homeOf(monster), dice));
    }
    return loot;
}

Loot rollTreasure(int dungeon, Dice& dice)
{
    const Dungeon& place = dungeonNumbered(dungeon);
    // Treasure is measured by the dungeon's highest level, not by the finder's: 230 to 460 gold in
    // the first dungeon. Its items come without a roll for whether they drop.
    Loot loot{rollGold(goldAt(place.levels.most), dice)};
    for (int i = 0; i < TREASURE_ITEMS; ++i)
        loot.items.push_back(rollLoot(place, dice));
    return loot;
}

int rollFoundExp(int dungeon, int level, Dice& dice)
{
    const Range levels = dungeonNumbered(dungeon).levels;
    // The level is held within the dungeon's, so a strong character gains little in an easy one.
    // At level 50 in dungeon 1 he counts as 10, where a monster gives 46, and finds 11 to 23.
    const int forAMonster = expAt(std::clamp(level, levels.least, levels.most));
    return dice.between(Roll::Exp, forAMonster / 4, forAMonster / 2);
}

MONSTER_ID rollInfiniteMonster(int step, Dice& dice)
{
    const auto [first, last] = dungeonOfStep(step).monsters;
    const int count = last - first + 1;
    // The dungeon's monsters are split into consecutive groups, one for each of its steps. With 26
    // monsters, step 1 draws from 1 to 5, step 2 from 6 to 10 and step 5 from 21 to 26; each group
    // begins right after the one before.
    const int part = (step - 1) % STEPS_PER_DUNGEON;
    return first +
           dice.between(Roll::Monster, count * part / STEPS_PER_DUNGEON, count * (part + 1) / STEPS_PER_DUNGEON - 1);
}

// A run brings home only its last reward, so each step offers more than the one before.
ItemCount rollInfiniteReward(int step, Dice& dice)
{
    const Dungeon& place = dungeonOfStep(step);
    // All three are worked out and one is picked with equal chances. Step 10 offers 12000 gold, 6
    // pieces of the dungeon's common material or 4 enchant stones; from step 11 the stones are of
    // the other kind.
    const ItemCount rewards[] = {
        {ITEM_GOLD, 200 * step + 100 * step * step},
        {place.commonLoot, 1 + step / 2},
        {step <= 2 * STEPS_PER_DUNGEON ? ITEM_ENCHANT_STONE_1 : ITEM_ENCHANT_STONE_3, 1 + step / 3},
    };
    return dice.pick(Roll::Loot, rewards);
}

} // namespace standin
