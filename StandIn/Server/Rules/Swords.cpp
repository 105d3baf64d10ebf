/*
 * Forges swords, enchants them and sets or removes their jewels. Fixed figures come from one table
 * by item id, while the level, the rolled option and the jewels live in the bag's entry.
 * Enchanting takes the gold and the stones first, then rolls once, and either raises the sword or
 * breaks it. Using something up can erase a bag entry, so references into the bag must not be kept
 * across such a call; the methods here copy the sword or look it up again.
 */
#include "StandIn/Server/Rules/Swords.h"

#include "Data/ItemTable.h"
#include "StandIn/Server/Rules/Inventory.h"
#include "StandIn/Server/Rules/Refusal.h"

#include <algorithm>

namespace standin {
namespace {

using enum OptionKind;

// clang-format off
constexpr SwordFigures SWORDS[] = {
    // item, power, delay, sockets, option
    // The store prints the powers of 1 to 4 and 6 itself.
    {1,     2,   3, 700, 2},
    {2,     2,   4, 700, 1},
    {3,     3,   6, 750, 2},
    {4,     2,   4, 500, 2},
    {5,     4,   6, 650, 2, {Luck, 5}},
    {6,     5,   8, 750, 3},
    {7,     7,  10, 700, 3, {Poison, 3}},
    {8,     8,  12, 750, 3, {Attack, 2}},
    {9,     9,  13, 700, 3, {Critical, 4}},
    {10,   10,  15, 750, 3, {Drops, 15}},

    {11,   12,  17, 700, 3},
    {12,   13,  18, 650, 3, {Luck, 5}},
    {13,   14,  21, 800, 3, {Attack, 3}},
    {14,   16,  22, 700, 3, {Stun, 1}},
    {15,   15,  20, 600, 4, {Holy, 10}},
    {16,   18,  26, 800, 3, {Attack, 4}},
    {17,   18,  24, 700, 4, {Fire, 10}},
    {18,   18,  24, 700, 4, {Cold, 10}},
    {19,   20,  28, 700, 4, {Poison, 8}},
    {20,   23,  31, 700, 4, {Chaos, 1}},

    {21,   38,  50, 700, 4, {Stun, 1}},
    {22,   33,  45, 700, 4, {Fire, 20}},
    {23,   33,  45, 700, 4, {Cold, 20}},
    {24,   38,  52, 750, 5, {Critical, 4}},
    {25,   29,  40, 650, 4, {Poison, 14}},
    {26,   40,  52, 700, 4, {Drops, 15}},
    {27,   45,  60, 700, 5, {Attack, 8}},
    {28,   48,  64, 700, 5, {Holy, 30}},
    {29,   46,  62, 650, 5, {Luck, 5}},
    {30,   50,  68, 800, 5, {Stun, 1}},
    {104,  54,  72, 700, 5, {Poison, 25}},

    {99,   62,  82, 700, 5, {Cold, 40}},
    {100,  70,  92, 700, 5, {Critical, 5}},
    {101,  64,  84, 650, 5, {Cold, 45}},
    {102,  66,  90, 750, 5, {Chaos, 1}},
    {103,  72,  94, 700, 5, {Stun, 1}},
    {149,  84, 110, 700, 6, {Critical, 3}}, // its set raises this to the 4 that triples a critical hit
    {150,  80, 104, 650, 6, {Luck, 5}},

    {115,  96, 124, 700, 6, {Fire, 60}},
    {116, 100, 130, 700, 6, {Poison, 45}},
    {117, 106, 138, 750, 6, {Fire, 65}},
    {118, 108, 140, 700, 6, {Drops, 15}},
    {119, 104, 132, 600, 6, {Stun, 1}},
    {120, 116, 148, 700, 6, {Chaos, 1}},
    {121, 122, 156, 700, 6, {Fire, 70}},
    {122, 140, 180, 700, 6, {Critical, 6}},
};
// clang-format on

/// Swords up to this one are plain goods, all alike.
constexpr ITEM_ID LAST_PLAIN_SWORD = 6;
// Rolled only for swords above the last plain one, which keep no rolled option.
constexpr int OPTION_CHANCE = 40;

/// The cheap ones that the smith enchants for gold alone.
constexpr ITEM_ID SWORDS_WITHOUT_STONE[] = {2, 4};

/// By the sword's present level; the last holds from there on.
constexpr int ENCHANT_CHANCES[] = {100, 100, 100, 80, 65, 50, 40, 30, 20, 10};
// Serves twice: as the strength of a rolled Luck option and as what Luck adds to the enchant
// chance.
constexpr int LUCK_BONUS = 5;

struct StoneRow
{
    ITEM_ID stone;
    int bonus;
};

constexpr StoneRow STONES[] = {{ITEM_ENCHANT_STONE_1, 0}, {ITEM_ENCHANT_STONE_2, 10}, {ITEM_ENCHANT_STONE_3, 25}};

const StoneRow* findStone(ITEM_ID stone)
{
    const auto* row = std::ranges::find(STONES, stone, &StoneRow::stone);
    return row != std::end(STONES) ? row : nullptr;
}

// Tells the kind alone; the grade of a gem makes no difference here.
OptionKind effectOfJewel(ITEM_ID jewel)
{
    switch (jewel) {
    case ITEM_FIRE_GEM_1:
    case ITEM_FIRE_GEM_2:
    case ITEM_FIRE_GEM_3: return Fire;
    case ITEM_COLD_GEM_1:
    case ITEM_COLD_GEM_2:
    case ITEM_COLD_GEM_3: return Cold;
    case ITEM_POISON_GEM_1:
    case ITEM_POISON_GEM_2: return Poison;
    case ITEM_STUN_GEM_1:
    case ITEM_STUN_GEM_2: return Stun;
    case ITEM_HOLY_GEM_1:
    case ITEM_HOLY_GEM_2: return Holy;
    default: return None;
    }
}

// The reference points into the bag and holds only until an entry is added or erased.
Item& ownedSword(Character& character, int uid)
{
    Item& sword = ownedItem(character, uid);
    refuseUnless(isSword(sword.id), "not a sword");
    return sword;
}

} // namespace

// A sword in the item table needs a row here too, or forging one above the plain range and setting
// jewels are refused.
const SwordFigures& figuresOf(ITEM_ID sword)
{
    const auto* row = std::ranges::find(SWORDS, sword, &SwordFigures::item);
    refuseUnless(row != std::end(SWORDS), "not a sword");
    return *row;
}

Item forgeSword(ITEM_ID id, Dice& dice)
{
    Item sword{.id = id};
    if (id > LAST_PLAIN_SWORD && dice.chance(Roll::HasOption, OPTION_CHANCE)) {
        const int power = figuresOf(id).powerMin;
        // Divisions round down. A power of 10 offers Attack 2, Cold, Fire and Holy 5 and Poison 3;
        // a power of 7 still gets Attack 1 thanks to the added 1.
        const SwordOption options[] = {{Attack, 1 + power / 8}, {Cold, power / 2}, {Fire, power / 2},
                                       {Poison, power / 3},     {Holy, power / 2}, {Luck, LUCK_BONUS}};
        sword.option = dice.pick(Roll::Option, options);
    }
    return sword;
}

bool hasEffect(const Item& sword, OptionKind kind)
{
    // An effect may come from the sword's own figures, from its rolled option or from a jewel, and
    // one source is enough.
    return figuresOf(sword.id).option.kind == kind || sword.option.kind == kind ||
           std::ranges::count(sword.jewels, kind, effectOfJewel) > 0;
}

int enchantGold(const Item& sword)
{
    // A sale price of 1000 at +2 costs 200 times 3, or 600. A price of 300 would give 60, so the
    // floor of 100 applies and the cost is 300.
    return std::max(100, findItemRow(sword.id)->sellPrice / 5) * (sword.plus + 1);
}

int enchantStones(const Item& sword)
{
    return std::ranges::count(SWORDS_WITHOUT_STONE, sword.id) > 0 ? 0 : 1;
}

int enchantChance(const Item& sword, ITEM_ID stone)
{
    const StoneRow* row = findStone(stone);
    // The index stops at the last entry, so a sword at +12 has the same 10 as one at +9.
    const int base = ENCHANT_CHANCES[std::min<std::size_t>(sword.plus, std::size(ENCHANT_CHANCES) - 1)];
    // At +3 the second stone and Luck make 80 + 10 + 5 = 95; the third stone would make 110, which
    // is cut to 100. Luck counts once, however many sources it has.
    return std::min(100, base + (row ? row->bonus : 0) + (hasEffect(sword, Luck) ? LUCK_BONUS : 0));
}

bool enchant(Character& character, const EnchantOrder& order, Dice& dice)
{
    // A copy, because using up the stones may shift the entries of the bag. It also keeps the
    // level at which price and chance are reckoned.
    const Item sword = ownedSword(character, order.swordUid);
    refuseUnless(sword.id == order.sword, "that sword is of another kind");
    pay(character.gold, enchantGold(sword));

    // A sword that needs no stone ignores the one named in the order; otherwise its bonus would
    // count without the stone being used up.
    const ITEM_ID stone = enchantStones(sword) > 0 ? order.stone : ITEM_NONE;
    if (enchantStones(sword) > 0) {
        refuseUnless(findStone(stone), "not an enchant stone");
        useUp(character, order.stoneUid, {stone});
    }
    // The protecting stone is spent before the roll, so it is gone after a success as well.
    const bool isProtected = order.protectStoneUid != 0;
    if (isProtected)
        useUp(character, order.protectStoneUid, {ITEM_PROTECT_STONE});

    // The tutorial has no way on from a broken sword.
    if (character.tutorial == Tutorial::Undecided || dice.chance(Roll::Enchant, enchantChance(sword, stone))) {
        // Found again by uid, since its place in the bag may have changed.
        ++ownedSword(character, sword.uid).plus;
        return true;
    }
    // Breaking goes through useUp, which also takes the sword off if it was worn; its jewels are
    // lost with it. A protected sword keeps its level.
    if (!isProtected)
        useUp(character, sword.uid, {sword.id});
    return false;
}

void setJewel(Character& character, int swordUid, int jewelUid, ITEM_ID jewel)
{
    refuseUnless(typeOf(jewel) == ITEM_TYPE_GEM, "not a jewel");
    // Taken before the sword is looked up, because the last jewel of a stack leaves the bag and
    // would spoil a reference to the sword.
    useUp(character, jewelUid, {jewel});
    Item& sword = ownedSword(character, swordUid);
    refuseUnless(std::ssize(sword.jewels) < figuresOf(sword.id).sockets, "no free socket");
    sword.jewels.push_back(jewel);
}

void removeJewel(Character& character, int swordUid, ITEM_ID jewel, Dice& dice)
{
    auto& jewels = ownedSword(character, swordUid).jewels;
    const auto socket = std::ranges::find(jewels, jewel);
    refuseUnless(socket != jewels.end(), "no such jewel in the sword");
    // Erased before the jewel is given back: give may add an entry to the bag, after which this
    // reference into the sword may no longer hold. Only one of several equal jewels is removed.
    jewels.erase(socket);
    give(character, ItemCount{jewel}, dice);
}

} // namespace standin
