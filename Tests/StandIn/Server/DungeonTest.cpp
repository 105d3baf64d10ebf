/*
 * Checks the dungeon rules in two ways. The balance tests call the rule functions directly with
 * seeded dice, estimating how hard each dungeon is and what can be found there. The fixture tests
 * send requests with fixed rolls and follow loot from the offer, which changes nothing, to the
 * report that credits it. Because seeds and rolls are set, a failure can be repeated.
 */
#include "Data/RecipeTable.h"
#include "Network/proto/DataCommand.pb.h"
#include "Network/proto/MonsterCommand.pb.h"
#include "StandIn/Server/Rules/Dungeons.h"
#include "StandIn/Server/Rules/Levels.h"
#include "StandIn/Server/Rules/QuestTable.h"
#include "StandIn/Server/Rules/Swords.h"
#include "Tests/StandIn/Server/ServerFixture.h"

#include <set>

using namespace tarnwick;
using namespace standin;

namespace {

using StandInDungeon = ServerFixture;

// First and last monster id by dungeon number; entry 0 is empty because dungeons count from 1. The
// ranges join without gaps, so a new monster in one dungeon shifts the ones after it.
constexpr Range MONSTERS_OF_DUNGEON[] = {{}, {1, 26}, {27, 52}, {53, 82}, {83, 104}, {105, 125}};
// Serves both as the sample for the average and as the number of tries in which each monster must
// turn up, so a much smaller value could miss some.
constexpr int ROLLS = 1000;

/// The share of his hit points that five fights in the dungeon cost on average, without critical hits or enchantments.
double costOfARun(int dungeon, int level, ITEM_ID swordId)
{
    constexpr double SWING_MS = 500;
    const auto mean = [](Range range) { return (range.least + range.most) / 2.0; };
    Character character;
    setLevel(character, level);
    const SwordFigures& sword = figuresOf(swordId);
    // The mean hit divided by the time one swing takes, with the sword's delay added to the swing.
    const double damagePerMs =
        (powerOf(character) + mean({sword.powerMin, sword.powerMax})) / (SWING_MS + sword.delayMs);

    Dice dice(Dice::seeded(1));
    double lost = 0;
    for (int i = 0; i < ROLLS; ++i) {
        const MonsterFigures monster = monsterFigures(rollEncounter(dungeon, level, {}, dice));
        // Weights the two attacks by how often they come: at 20 percent heavy, means of 10 and 5
        // give 0.2 * 10 + 0.8 * 5 = 6.
        const double heavy = monster.heavyPercent / 100.0;
        const double blow = heavy * mean(monster.heavyAttack.damage) + (1 - heavy) * mean(monster.attack.damage);
        // The monster's hit points over the damage rate give the fight's length, and that over the
        // monster's time per blow gives the blows taken. Fractions of a blow are kept, as this is
        // an average.
        lost += monster.hp / damagePerMs / (SWING_MS + monster.attack.delayMs) * blow;
    }
    return 5 * lost / ROLLS / totalHpOf(character);
}

TEST(StandInBalance, ANewCharacterWinsAndLaterDungeonsNeedBetterSwords)
{
    // Dungeon, level on arrival and the sword assumed to be carried by then.
    const std::tuple<int, int, ITEM_ID> arrivals[] = {{1, 1, 1}, {2, 11, 9}, {3, 21, 19}, {4, 41, 27}, {5, 61, 100}};
    for (const auto& [dungeon, level, sword] : arrivals) {
        EXPECT_LT(costOfARun(dungeon, level, sword), 0.85) << dungeon;
        // Compares two truths: with the first sword the run must cost more than a full bar in each
        // dungeon after the first, but not in the first.
        EXPECT_EQ(costOfARun(dungeon, level, ITEM_FIRST_SWORD) > 1, dungeon > 1) << dungeon;
    }
}

TEST(StandInBalance, EveryMonsterIsMetAtHomeAndEveryMaterialCanBeHad)
{
    Dice dice(Dice::seeded(1));
    std::set<ITEM_ID> obtainable{140, 29}; // from the store and from chests
    for (int dungeon = 1; dungeon <= 5; ++dungeon) {
        std::set<MONSTER_ID> met;
        std::set<MONSTER_ID> metOnSteps;
        for (int i = 0; i < ROLLS; ++i) {
            // The highest level is used so that no monster is held back as too strong.
            const MONSTER_ID monster = rollEncounter(dungeon, MAX_LEVEL, {}, dice);
            met.insert(monster);
            // Five steps belong to each dungeon; for dungeon 2 this runs through 10, 9, 8, 7 and
            // 6.
            metOnSteps.insert(rollInfiniteMonster(5 * dungeon - i % 5, dice));
            const Loot loot = rollDrops(monster, true, dice);
            ASSERT_TRUE(loot.gold > 0 && loot.items.size() <= 4);
            obtainable.insert(loot.items.begin(), loot.items.end());
        }
        const auto [first, last] = MONSTERS_OF_DUNGEON[dungeon];
        // Lowest id, highest id and number of different ids together prove the exact range: 1, 26
        // and 26 leave no room for a gap or a stranger.
        EXPECT_EQ(std::tuple(*met.begin(), *met.rbegin(), std::ssize(met)), std::tuple(first, last, last - first + 1));
        EXPECT_EQ(metOnSteps, met);
    }
    for (const Quest& quest : allQuests()) {
        if (quest.type == QuestType::Gather) {
            EXPECT_TRUE(obtainable.contains(quest.missions[0].target)) << quest.id;
        }
    }
    for (const RecipeRow& recipe : RECIPE_TABLE) {
        // A material may also be the product of another recipe instead of a find.
        for (const mat_item_info& material : recipe.materials())
            EXPECT_TRUE(obtainable.contains(material.item_id) || findRecipeRow(material.item_id)) << material.item_id;
    }
}

TEST_F(StandInDungeon, AQuestLuresItsMonsterButNeverOneTooStrong)
{
    // These rolls let the quest's monster be chosen whenever it is allowed, so the first result
    // below shows the level limit at work and the second the lure itself.
    server.fixRoll(Roll::Monster, 99);
    server.fixRoll(Roll::QuestMonster, 0);
    EXPECT_TRUE(succeeds("ReqAcceptQuest", "quest_id: 7"));
    EXPECT_LE(ask<ResGetMonsterFromDungeonEnter>("dungeon_id: 1").level(), 2);
    EXPECT_TRUE(succeeds("ReqAcceptQuest", "quest_id: 1"));
    EXPECT_EQ(ask<ResGetMonsterFromDungeonEnter>("dungeon_id: 1").monster_id(), 1);
    EXPECT_LE(ask<ResGetMonsterFromId>("monster_id: 13").type2_power_max(), 2);

    // Each id lies just outside its range: five dungeons, 125 monsters and steps 1 to 25.
    expectRefused({{"ReqGetMonsterFromDungeonEnter", "dungeon_id: 6"},
                   {"ReqGetMonsterFromId", "monster_id: 126"},
                   {"ReqGetMonsterFromEnterInfinite", "step: 26"},
                   {"ReqGetInfiniteReward", "step: 0"}});
}

TEST_F(StandInDungeon, LootIsCreditedByTheReportAndFindsAtOnce)
{
    server.emptyBag(HERO);
    const Character before = hero();
    // A roll of 0 makes the drops come, giving the full four items.
    server.fixRoll(Roll::Drop, 0);
    EXPECT_EQ(ask<ResGetMonsterDropItemList>("monster_id: 1").items_size(), 4);
    EXPECT_GT(ask<ResGetInfiniteReward>("step: 3").ea(), 0);
    EXPECT_TRUE(hero() == before);

    // The second report has valid money beside an unknown item. Nothing of it may be credited,
    // which the exact gold total further down confirms.
    expectRefused({{"ReqDungeonExploreDone", "money: -1"},
                   {"ReqDungeonExploreDone", "money: 5 items { item_id: 999 count: 1 }"},
                   {"ReqDungeonExploreDone", "items { item_id: 5 count: 2000000000 }"}});
    EXPECT_TRUE(
        succeeds("ReqDungeonExploreDone", "money: 50 items { item_id: 40 count: 1 } items { item_id: 40 count: 1 }"));
    EXPECT_TRUE(succeeds("ReqInfiDungeonExploreDone", "money: 7 items { item_id: 40 count: 3 }"));
    // The gold is 50 + 7 = 57, and 1 + 1 + 3 units of item 40 end up in a single stack.
    EXPECT_EQ(std::tuple(hero().gold, held(40), std::ssize(hero().bag)), std::tuple(before.gold + 57, 5, 1));

    // Unlike monster loot, a box and found experience are credited by the request itself, without
    // a report.
    const auto box = ask<ResDungeonExploreFindBox>("dungeon_id: 2");
    EXPECT_EQ(hero().gold, before.gold + 57 + box.money());
    EXPECT_GT(held(box.item().at(0).item_id()), 0);
    const int found = ask<ResDungeonExploreExp>("dungeon_id: 1").exp_get();
    EXPECT_TRUE(found > 0 && hero().exp == found);
}

} // namespace
