/*
 * Checks how the inventory dialog searches, fills and empties the item lists of the current
 * warrior, and when it reports room for one more item. The lists belong to the warrior, so the
 * tests prepare and compare them there, while the dialog supplies only the rules.
 */
#include "Dialog/Inventory/DialogInventory.h"

#include "Model/User.h"
#include "Tests/Support/SessionTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

user_items sword(int uid)
{
    return {.uid = uid, .item_id = 1, .count = 1, .type = ITEM_TYPE_SWORD};
}

// The uid follows from the id, so two materials with the same id differ only in their count.
user_items material(ITEM_ID id, int count = 1)
{
    return {.uid = 100 + id, .item_id = id, .count = count, .type = ITEM_TYPE_MATERIAL};
}

class BagLists : public support::SessionTest
{
protected:
    // `m_bag` is initialised before this body runs, so the dialog is built before the character is
    // set.
    BagLists() { user().setWarrior_list({}); }

    engine::Ptr<CDialogInventory> m_bag = engine::make<CDialogInventory>();
};

TEST_F(BagLists, OnlyTheFirstStackIsSearched)
{
    // Seven pieces in all, yet asking for 4 fails, because the first stack holds 3 and the second
    // is not considered. An absent item fails even for an amount of 0.
    warrior().getUser_material() = {material(31, 3), material(31, 4)};
    EXPECT_TRUE(m_bag->searchInventoryItem({.id = 31}, 3));
    EXPECT_FALSE(m_bag->searchInventoryItem({.id = 31}, 4));
    EXPECT_FALSE(m_bag->searchInventoryItem({.id = 32}, 0));
    EXPECT_FALSE(m_bag->searchInventoryItem(INVEN_TAB_ETC, {.id = 31}, 1));
    EXPECT_THROW(m_bag->searchInventoryItem(static_cast<_enum_inven_tab>(4), {.id = 31}, 1), std::out_of_range);
}

TEST_F(BagLists, PiecesMoveOneAtATime)
{
    // The count of 9 is ignored: each push adds one piece. The second 31 joins its stack, 32 goes
    // in at the front, and position 7 lies past the end, so 33 is appended.
    CDialogInventory::pushItemToInventory(material(31, 9), -1);
    CDialogInventory::pushItemToInventory(material(31, 9), 0);
    CDialogInventory::pushItemToInventory(material(32, 9), 0);
    CDialogInventory::pushItemToInventory(material(33, 9), 7);
    EXPECT_THAT(warrior().getUser_material(), ElementsAre(material(32), material(31, 2), material(33)));

    // One piece each: 31 drops from 2 to 1, 32 reaches 0 and disappears, and the absent 40 changes
    // nothing.
    for (const ITEM_ID id : {31, 32, 40})
        m_bag->popInventoryItem(INVEN_TAB_MATERIALS, material(id));
    EXPECT_THAT(warrior().getUser_material(), ElementsAre(material(31), material(33)));

    // Swords do not stack, and a uid already in the bag is not added twice.
    for (const int uid : {1, 2, 1})
        CDialogInventory::pushItemToInventory(sword(uid), -1);
    EXPECT_THAT(warrior().getUser_sword(), ElementsAre(sword(1), sword(2)));
}

TEST_F(BagLists, AFullTabOnlyHasRoomOnStacksOfUnlockedPages)
{
    for (int i = 0; i < 15; ++i)
        warrior().addUser_sword(sword(i));
    for (int i = 0; i < 16; ++i)
        warrior().addUser_material(material(31 + i));

    // The results fit pages of 15 cells. Material 45 is the 15th stack and lies on the first page;
    // 46 is the 16th and needs the second. The values 0 and 4 give no more room than 1.
    for (const int pages : {0, 1, 2, 4}) {
        SCOPED_TRACE(pages);
        warrior().setInventory_value(pages);
        EXPECT_TRUE(CDialogInventory::isAvailableInventoryCell(material(45)));
        for (const user_items& item : {sword(99), material(46), material(60)})
            EXPECT_EQ(CDialogInventory::isAvailableInventoryCell(item), pages == 2) << item.item_id;
    }
}

} // namespace
