/*
 * Checks the rules of fights against monsters and players: which effect a blow has, what damage it
 * does and how long a stun lasts. Chance enters through a Rolls object, which the tests replace by
 * a Script of fixed draws, so each result can be worked out by hand. A Script also checks how many
 * draws are made, which pins down the order of the rolls and where they stop. Most tests are
 * tables, and a failure names the row by its index.
 */
#include "Combat/MonsterFight.h"
#include "Combat/PlayerFight.h"

#include "Model/Monster.h"
#include "Model/SwordStats.h"
#include "Model/Warrior.h"

#include <gtest/gtest.h>

#include <deque>

using namespace combat;
using enum EffectCode;

namespace {

using Options = std::vector<user_sword_info_option>;

// Draws for a roll out of a hundred: the lowest falls under every chance in these tables, and the
// highest under none.
constexpr int HIT = 0;
constexpr int MISS = 99;
/// The top of whatever range is rolled.
constexpr int MOST = -1;

/// Hands out exactly these draws: one too many or too few fails the test.
class Script
{
public:
    // The function in rolls keeps a pointer to this object, so a Script has to stay where it was
    // made. The tests build it inside the call that uses it, and its destructor checks for
    // leftovers as soon as that statement ends.
    explicit Script(std::deque<int> draws) : m_draws(std::move(draws)) {}
    ~Script() { EXPECT_EQ(m_draws.size(), 0U) << "draws are left over"; }

    const Rolls rolls{[this](int sides) {
        // With no draws left, at() throws, and the test fails.
        const int draw = m_draws.at(0);
        m_draws.pop_front();
        // For a power of 10 to 20 there are 11 sides, so MOST gives 10, which stands for a power
        // of 20.
        return draw == MOST ? sides - 1 : draw;
    }};

private:
    std::deque<int> m_draws;
};

// Describes a sword by just what a test cares about. The options come first, so Sword{{STUN}} is a
// sword with that one option of its own.
struct Sword
{
    Options own;
    Options rolled;
    std::vector<int> gems;
    int plus = 0;
    ITEM_ID item = ITEM_FIRST_SWORD;

    /// With a power of 10 to 20.
    user_sword_info record() const
    {
        // The full list holds the sword's own options before the rolled ones, so the two lists and
        // the joint one agree.
        Options all = own;
        all.insert(all.end(), rolled.begin(), rolled.end());
        return {.plus = plus,
                .item_id = item,
                .power_min = 10,
                .power_max = 20,
                .options_random = rolled,
                .options_default = own,
                .options_all = all,
                .socket_items = gems};
    }
};

// The amount comes first, then the kind. The amounts differ, so a sum shows which options went
// into it.
constexpr user_sword_info_option COLD{7, OPTION_COLD_DAMAGE};
constexpr user_sword_info_option FIRE{9, OPTION_FIRE_DAMAGE};
constexpr user_sword_info_option POISON{12, OPTION_BLEED_DAMAGE};
constexpr user_sword_info_option WEAK_POISON{3, OPTION_BLEED_DAMAGE};
constexpr user_sword_info_option HOLY{20, OPTION_UNDEAD_DAMAGE};
constexpr user_sword_info_option STUN{1, OPTION_STUN};
constexpr user_sword_info_option CHAOS{1, OPTION_CHAOS_INCREASE};

TEST(Combat, OptionsAreTriedInTheirOrderAndThenTheGemsInTheirs)
{
    // Its own options are listed in the reverse of the order in which they are tried, so the rows
    // show that the list's order does not matter.
    const Sword everything{.own = {HOLY, STUN, POISON, FIRE, COLD}, .rolled = {WEAK_POISON}, .gems = {ITEM_FIRE_GEM_3}};
    const struct
    {
        Sword sword;
        std::deque<int> draws;
        Blow blow;
        // Each row's draws end where the search ends. The cold option strikes at 19 and not at 20,
        // a chance of 20 in 100. Both poisons are always rolled, even if the first hits. Stun
        // strikes at 4 and not at 5, and holy needs no draw but an undead target. The gems follow
        // in the order of their sockets: with two stun gems, 5 misses the first and 6 hits the
        // second. Gold and, against a plain target, a holy gem use up no draw.
        int target = ELEMENT_PLAIN;
    } cases[] = {
        {everything, {19}, {EFFECT_ICE_HIT, ColdOption}},
        {everything, {20, HIT}, {EFFECT_FIRE_HIT, FireOption}},
        {everything, {MISS, MISS, HIT, MISS}, {EFFECT_POISON_HIT, DefaultPoison}},
        {everything, {MISS, MISS, MISS, HIT}, {EFFECT_POISON_HIT, RandomPoison}},
        {everything, {MISS, MISS, HIT, HIT}, {EFFECT_POISON_HIT, BothPoisons}},
        {everything, {MISS, MISS, MISS, MISS, 4}, {EFFECT_STUN}},
        {everything, {MISS, MISS, MISS, MISS, 5}, {EFFECT_LIGHT_HIT, HolyOption}, ELEMENT_UNDEAD},
        {everything, {MISS, MISS, MISS, MISS, 5, HIT}, {EFFECT_FIRE_HIT, FireGem3}},
        {everything, {MISS, MISS, MISS, MISS, MISS, MISS}, {}},
        {{.gems = {ITEM_COLD_GEM_1, ITEM_FIRE_GEM_1}}, {HIT}, {EFFECT_ICE_HIT, ColdGem1}},
        {{.gems = {ITEM_STUN_GEM_1, ITEM_STUN_GEM_2}}, {5, 6}, {EFFECT_STUN}},
        {{.gems = {ITEM_STUN_GEM_2}}, {7}, {}},
        {{.gems = {ITEM_GOLD, ITEM_HOLY_GEM_1, ITEM_POISON_GEM_2}}, {HIT}, {EFFECT_POISON_HIT, PoisonGem2}},
        {{.gems = {ITEM_HOLY_GEM_2, ITEM_POISON_GEM_2}}, {}, {EFFECT_LIGHT_HIT, HolyGem2}, ELEMENT_UNDEAD},
    };
    for (const auto& row : cases) {
        // The row has to be a reference into the table, as its address gives the index.
        SCOPED_TRACE(&row - cases);
        const Fighter fighter{.sword = row.sword.record()};
        EXPECT_EQ(chooseBlow(fighter, false, row.target, MONSTER_STUN_CHANCES, Script(row.draws).rolls), row.blow);
        // A critical blow is settled before anything is rolled, so the empty script must do for
        // every sword.
        EXPECT_EQ(chooseBlow(fighter, true, row.target, MONSTER_STUN_CHANCES, Script({}).rolls), Blow{EFFECT_CRITICAL});
    }
}

TEST(Combat, AnEffectsBonusDependsOnTheTargetsElement)
{
    // Both holy gems are in the sword, so their bonuses show up together: 13 for the gems, and 33
    // with the option's 20.
    const user_sword_info sword = Sword{.own = {COLD, FIRE, HOLY}, .gems = {ITEM_HOLY_GEM_1, ITEM_HOLY_GEM_2}}.record();
    const struct
    {
        EffectCode code;
        // The lowest and highest bonus for each element, in the order of the element numbers,
        // which start at 1. Empty braces mean no bonus.
        AttackRange fireColdPlainUndead[4];
    } cases[] = {
        {ColdOption, {{14, 14}, {3, 3}, {7, 7}, {}}},
        {FireOption, {{4, 4}, {18, 18}, {9, 9}, {}}},
        {ColdGem1, {{10, 20}, {3, 5}, {5, 10}, {5, 10}}},
        {FireGem1, {{3, 5}, {10, 20}, {5, 10}, {5, 10}}},
        {ColdGem2, {{20, 40}, {5, 10}, {10, 20}, {10, 20}}},
        {FireGem2, {{5, 10}, {20, 40}, {10, 20}, {10, 20}}},
        {ColdGem3, {{40, 60}, {10, 15}, {20, 30}, {20, 30}}},
        {FireGem3, {{10, 15}, {40, 60}, {20, 30}, {20, 30}}},
        {HolyOption, {{}, {}, {}, {33, 33}}},
        {HolyGem1, {{}, {}, {}, {13, 13}}},
        {None, {}},
    };
    // Two fixed dice stand for the ends of each range. A Script would not do here, since it would
    // also demand an exact number of draws.
    const Rolls least([](int) { return 0; });
    const Rolls most([](int sides) { return sides - 1; });
    for (const auto& row : cases) {
        for (int element = ELEMENT_FIRE; element <= ELEMENT_UNDEAD; ++element) {
            SCOPED_TRACE(testing::Message() << "row " << &row - cases << ", element " << element);
            EXPECT_EQ(effectBonus(sword, row.code, element, least), row.fireColdPlainUndead[element - 1].low);
            EXPECT_EQ(effectBonus(sword, row.code, element, most), row.fireColdPlainUndead[element - 1].high);
        }
    }
}

TEST(Combat, PoisonGemsAreRolledAgainToStrengthenAPoison)
{
    const user_sword_info sword =
        Sword{.own = {POISON}, .rolled = {WEAK_POISON}, .gems = {ITEM_POISON_GEM_1, ITEM_POISON_GEM_2}}.record();
    const struct
    {
        EffectCode code;
        std::deque<int> draws;
        int strength;
    } cases[] = {
        {DefaultPoison, {MISS, MISS}, 12}, {DefaultPoison, {HIT, MISS}, 17},
        {RandomPoison, {MISS, HIT}, 13},   {BothPoisons, {HIT, HIT}, 30},
        {PoisonGem1, {MISS, MISS}, 5},     {PoisonGem1, {HIT, HIT}, 15},
        {PoisonGem2, {HIT, MISS}, 10},     {None, {HIT, HIT}, 0},
    };
    for (const auto& row : cases)
        EXPECT_EQ(poisonStrength(sword, row.code, Script(row.draws).rolls), row.strength) << &row - cases;
}

TEST(Combat, ASwingAddsUpInOrder)
{
    // The sword has a first critical option of 9 and a second of the given grade. The rows show
    // that grades 4 and 6 turn 20 into 30, while 3 and 7 do not.
    const auto critical = [](int grade) {
        return Options{{9, OPTION_CRITICAL_DAMAGE}, {grade, OPTION_CRITICAL_DAMAGE}};
    };
    const Options attack{{4, OPTION_ATTACK_POWER}, {6, OPTION_ATTACK_POWER}};
    const Blow crit{EFFECT_CRITICAL};
    const struct
    {
        Fighter fighter;
        Blow blow;
        std::deque<int> draws;
        Damage damage;
    } cases[] = {
        {{.power = 5, .costumePoints = 3, .chaos = 9}, {}, {}, {8}},
        {{.power = 5, .costumePoints = 3}, crit, {}, {13}},
        {{.power = 5, .sword = Sword{.plus = 3}.record()}, {}, {0}, {18}},
        {{.power = 5, .sword = Sword{.plus = 3}.record()}, {}, {MOST}, {31}},
        {{.sword = Sword{critical(3)}.record()}, crit, {0}, {20}},
        {{.sword = Sword{critical(4)}.record()}, crit, {0}, {30}},
        {{.sword = Sword{critical(6)}.record()}, crit, {0}, {30}},
        {{.sword = Sword{critical(7)}.record()}, crit, {0}, {20}},
        {{.armor = ITEM_BEAST_KING_COSTUME, .sword = Sword{.own = critical(3), .item = ITEM_BEAST_KING_SWORD}.record()},
         crit,
         {0},
         {30}},
        {{.sword = Sword{attack}.record()}, crit, {0}, {30}},
        {{.costumePoints = 3, .chaos = 15, .sword = Sword{{CHAOS}}.record()}, {}, {0}, {26}},
        {{.chaos = 3, .sword = Sword{{CHAOS}}.record()}, {}, {5}, {19}},
        // 1.4f x 45 is 63 in single precision, and just short of it in double.
        {{.power = 35, .chaos = 4, .sword = Sword{{CHAOS}}.record()}, {}, {0}, {63}},
        {{.chaos = 3, .sword = Sword{}.record()}, {}, {0}, {10}},
        // The sword's power, the gem's bonus, then the poison gem.
        {{.sword = Sword{.gems = {ITEM_POISON_GEM_1, ITEM_FIRE_GEM_1}}.record()},
         {EFFECT_FIRE_HIT, FireGem1},
         {2, 1, HIT},
         {18}},
        {{.sword = Sword{{POISON}}.record()}, {EFFECT_POISON_HIT, DefaultPoison}, {0}, {10, 12}},
    };
    CMonster target;
    target.setAttribute(ELEMENT_PLAIN);
    for (const auto& row : cases)
        EXPECT_EQ(rollWarriorDamage(row.fighter, row.blow, target, Script(row.draws).rolls), row.damage)
            << &row - cases;
}

TEST(Combat, ArmourSoftensAMonstersBlowDownToOne)
{
    CMonster attacker;
    attacker.setType1_power_min(8);
    attacker.setType1_power_max(19);
    // The second pair has its larger number as the minimum. The lowest draw still has to give 30
    // and the highest 39.
    attacker.setType2_power_min(39);
    attacker.setType2_power_max(30);
    const struct
    {
        bool heavy;
        ITEM_ID armor;
        int draw;
        int damage;
    } cases[] = {
        {false, ITEM_NONE, 0, 8},
        {true, ITEM_NONE, 0, 30},
        {false, ITEM_DRAGON_ARMOUR, 0, 1},
        {true, ITEM_DRAGON_ARMOUR, 0, 20},
        {false, ITEM_BEAST_KING_COSTUME, 0, 3},
        {false, ITEM_VIKING_COSTUME, MOST, 19},
        {true, ITEM_VIKING_COSTUME, MOST, 38},
    };
    for (const auto& row : cases)
        EXPECT_EQ(rollMonsterDamage(attacker, row.heavy, row.armor, Script({row.draw}).rolls), row.damage)
            << &row - cases;
}

TEST(PlayerFight, StunsAreRarerAndHolyNeverStrikes)
{
    const struct
    {
        Sword sword;
        std::deque<int> draws;
        EFFECT_TYPE hit;
    } cases[] = {
        {{{STUN}}, {2}, EFFECT_STUN},
        {{{STUN}}, {3}, EFFECT_NORMAL},
        {{.gems = {ITEM_STUN_GEM_1}}, {2}, EFFECT_STUN},
        {{.gems = {ITEM_STUN_GEM_1}}, {3}, EFFECT_NORMAL},
        {{.gems = {ITEM_STUN_GEM_2}}, {4}, EFFECT_STUN},
        {{.gems = {ITEM_STUN_GEM_2}}, {5}, EFFECT_NORMAL},
        {{.own = {HOLY}, .gems = {ITEM_HOLY_GEM_1, ITEM_HOLY_GEM_2}}, {}, EFFECT_NORMAL},
    };
    for (const auto& row : cases)
        EXPECT_EQ(chooseBlowAtPlayer({.sword = row.sword.record()}, false, Script(row.draws).rolls).hit, row.hit)
            << &row - cases;
}

TEST(PlayerFight, DamageGoesThroughThePvpOptionTheCostumeChaosAndTheTargetsArmour)
{
    const auto pvp = [](int percent) { return user_sword_info_option{percent, OPTION_PVP_INCREASE}; };
    constexpr ITEM_ID GLADIATOR = 94;
    const struct
    {
        Sword sword;
        ITEM_ID armor;
        ITEM_ID targetArmor;
        int damage;
        Blow blow = {};
    } cases[] = {
        // The plain blow is worth 25, and the attacker has 3 chaos.
        {{{pvp(99)}}, ITEM_NONE, ITEM_NONE, 25},
        {{{pvp(100)}}, ITEM_NONE, ITEM_NONE, 50},
        {{{pvp(100), pvp(250)}}, 90, ITEM_NONE, 78},
        {{}, GLADIATOR, ITEM_NONE, 27},
        {{}, ITEM_DRAGON_ARMOUR, ITEM_DRAGON_ARMOUR, 17},
        {{}, ITEM_BEAST_KING_COSTUME, ITEM_BEAST_KING_COSTUME, 20},
        {{.item = ITEM_BEAST_KING_SWORD}, ITEM_BEAST_KING_COSTUME, ITEM_NONE, 30},
        {{}, ITEM_NONE, ITEM_VIKING_COSTUME, 25},
        {{{pvp(100), CHAOS}}, GLADIATOR, ITEM_DRAGON_ARMOUR, 61},
        {{{COLD}}, ITEM_NONE, ITEM_NONE, 32, {EFFECT_ICE_HIT, ColdOption}},
    };
    for (const auto& row : cases) {
        CWarrior opponent;
        opponent.setDefault_power(5);
        opponent.setChaos(3);
        opponent.setWear_armor_item_id(row.armor);
        // Wearing a sword is not enough to be armed; the record added next supplies its power and
        // options.
        opponent.setWear_sword(7);
        opponent.addUser_detail_sword(row.sword.record());
        EXPECT_EQ(rollDamageToPlayer(opponentOf(opponent), row.blow, row.targetArmor, Script({MOST}).rolls).points,
                  row.damage)
            << &row - cases;
    }
}

TEST(PlayerFight, AnOpponentWhoseSwordHasNoRecordIsUnarmed)
{
    CWarrior opponent;
    opponent.setDefault_power(8);
    opponent.setWear_sword(7);
    EXPECT_FALSE(opponentOf(opponent).sword);
    opponent.addUser_detail_sword({});
    EXPECT_EQ(swingDelay(opponentOf(opponent)), 0.64);
    // No draw may be made here. The power of 8 less the 10 of the armour would fall below zero,
    // and the damage stops at 1.
    EXPECT_EQ(rollDamageToPlayer(opponentOf(opponent), {}, ITEM_DRAGON_ARMOUR, Script({}).rolls).points, 1);
}

TEST(Combat, StunsGrowWithEveryStunGem)
{
    const Fighter twoGems{.sword = Sword{.gems = {ITEM_STUN_GEM_1, ITEM_FIRE_GEM_1, ITEM_STUN_GEM_2}}.record()};
    // The stun option alone leaves the time at 1 second. With two stun gems it grows by a second
    // at a time: the 2 that the first call returns goes into the next, which gives 3.
    EXPECT_EQ(nextStunSeconds({.sword = Sword{{STUN}}.record()}, BASE_STUN_SECONDS), 1);
    EXPECT_EQ(nextStunSeconds(twoGems, BASE_STUN_SECONDS), 2);
    EXPECT_EQ(nextStunSeconds(twoGems, 2), 3);
}

} // namespace
