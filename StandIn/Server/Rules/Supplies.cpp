/*
 * Covers potions, boxes and the two timed charges. A potion or box is first looked up in its table
 * and then taken from the bag by useUp, which also checks that the uid belongs to that item; only
 * then does its effect follow.
 */
#include "StandIn/Server/Rules/Supplies.h"

#include "Data/ItemTable.h"
#include "StandIn/Server/Rules/Inventory.h"
#include "StandIn/Server/Rules/Levels.h"
#include "StandIn/Server/Rules/Refusal.h"

#include <algorithm>

namespace standin {
namespace {

struct PotionRow
{
    ITEM_ID item;
    int percent; ///< Of the total hit points.
};

constexpr PotionRow POTIONS[] = {{ITEM_POTION_SMALL, 30}, {ITEM_POTION_MEDIUM, 60}, {ITEM_POTION_LARGE, 100}};

struct BoxRow
{
    ITEM_ID item;
    int pieces;
    std::vector<ITEM_ID> contents;
};

// Nothing is removed from the contents between two pieces, so the same one can turn up twice.
const BoxRow BOXES[] = {
    {80, 2, {85, ITEM_GOLD, 5, 77, 67, 68, 69, 70, 71}},
    {81, 2, {86, ITEM_GOLD, 77, 78, 10, 11, 89}},
    {82, 2, {87, ITEM_GOLD, 78, 12, 13, 15, 90}},
    {83, 2, {87, ITEM_GOLD, 79, 29, 30, 91}},
    {84, 2, {72, 73, 74, 75, 76}},
    {98, 3, {78, 79, 151, 88, 15, 29, 142, 143}},
    {114, 2, {79, ITEM_GOLD, 101, 102, 103, 92}},
    {141, 2, {142, 143, ITEM_GOLD, 135, 118, 147}},
    {145, 3, {79, 151, 30, 101, 102, 103, 118, 147}},
};

/// Like the client, takes a use that lies in the future for a clock that was set back.
bool hasRecharged(Time usedAt, Time now, int seconds)
{
    // A charge of 420 seconds used at 1000 is back at 1420, not at 1419.
    return now < usedAt || now - usedAt >= seconds;
}

} // namespace

bool hasRecovery(const Character& character, Time now)
{
    return hasRecharged(character.recoveryUsedAt, now, RECOVERY_SECONDS);
}

bool hasTicket(const Character& character, Time now)
{
    return hasRecharged(character.ticketUsedAt, now, TICKET_SECONDS);
}

void drinkPotion(Character& character, int uid, ITEM_ID potion)
{
    const auto* row = std::ranges::find(POTIONS, potion, &PotionRow::item);
    refuseUnless(row != std::end(POTIONS), "not a potion");
    useUp(character, uid, {potion});
    // With a total of 100, a small potion takes 50 to 80, while 90 stops at 100 because setHp
    // clamps the sum.
    setHp(character, character.hp + totalHpOf(character) * row->percent / 100);
}

std::vector<ITEM_ID> openBox(Character& character, int uid, ITEM_ID box, Dice& dice)
{
    const auto* row = std::ranges::find(BOXES, box, &BoxRow::item);
    refuseUnless(row != std::end(BOXES), "not a box");
    useUp(character, uid, {box});

    std::vector<ITEM_ID> found;
    for (int i = 0; i < row->pieces; ++i) {
        const ITEM_ID id = found.emplace_back(dice.pick(Roll::BoxContent, row->contents));
        // Gold comes as the sale price of the box itself, and other contents come singly.
        give(character, {id, id == ITEM_GOLD ? findItemRow(box)->sellPrice : 1}, dice);
    }
    return found;
}

} // namespace standin
