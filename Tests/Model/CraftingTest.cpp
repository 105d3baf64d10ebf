/*
 * Checks which sword uidToUseUp() picks as the ingredient for a product, by its uid, with 0 for
 * none.
 */
#include "Model/Crafting.h"

#include "Model/Warrior.h"

#include <gtest/gtest.h>

namespace {

constexpr int NO_DETAILS = -1;

TEST(Crafting, TheHerosSwordTakesTheLeastEnchantedSwordAndOtherProductsTheLast)
{
    struct Case
    {
        ITEM_ID product;
        std::vector<int> levels; ///< Of the swords with the uids 1, 2, ...
        int uid;
    };
    const Case cases[] = {
        {150, {3, 1, 1}, 2},          {150, {0, 2, 5}, 1}, {150, {NO_DETAILS, 4, 2}, 3},
        {150, {0, 2, NO_DETAILS}, 3}, {150, {}, 0},        {149, {0, 2, 5}, 3},
    };
    // Product 150 takes the lowest plus and the first of equals, so {3, 1, 1} gives 2; a sword
    // without details wins when it is last but not when it is first. Product 149 takes the last
    // sword whatever its plus.
    for (const auto& [product, levels, expected] : cases) {
        CWarrior character;
        for (int uid = 1; const int plus : levels) {
            character.addUser_item({.uid = uid, .item_id = 29});
            if (plus != NO_DETAILS)
                character.addUser_detail_sword({.uid = uid, .plus = plus});
            ++uid;
        }
        // Comes last in the bag but must be passed over, as its item id is not 29.
        character.addUser_item({.uid = 9, .item_id = 77});
        EXPECT_EQ(uidToUseUp(character, product, 29), expected) << testing::PrintToString(levels);
    }
}

} // namespace
