/*
 * Checks that the constant tables agree on their ids, and that the item, monster and warrior
 * factories built on them answer correctly for known and unknown ids. The fixture supplies texts
 * for one item key and one monster key and picks Korean before a factory is used. The tests then
 * cover records filled in place, values returned directly, whole lists, armour looks, sword frame
 * names and the completion of a server reply.
 */
#include "Data/ItemFactory.h"
#include "Data/ItemTable.h"
#include "Data/MonsterFactory.h"
#include "Data/ShopTable.h"
#include "Data/SwordTable.h"
#include "Data/WarriorFactory.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Tests/Support/SessionTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Catalogues : public support::SessionTest
{
protected:
    Catalogues()
    {
        // The columns are the key, the Korean and English name, then the Korean and English
        // description. Other rows stay without texts, which one test relies on.
        installTexts("insert into LOCALIZATION_ITEM values ('ITEM91', '갑옷', 'Plate', '무겁다', 'Heavy');"
                     "insert into LOCALIZATION_MONSTER values ('MON_BEAR01', '곰', 'Bear', '크다', 'Big');");
        user().setUser_LanguageType("KO");
    }
};

TEST(CatalogueTables, AgreeWithEachOther)
{
    for (const ItemRow& item : ITEM_TABLE) {
        // Comparing addresses also catches duplicate ids: the lookup can return only one of two
        // such rows, so the other would fail.
        EXPECT_EQ(findItemRow(item.id), &item);
        // The comparison on the right counts as 1 or 0: a sword item has exactly one sword row,
        // and any other item has none.
        EXPECT_EQ(std::ranges::count(SWORD_TABLE, item.id, &SwordRow::item), item.type == ITEM_TYPE_SWORD) << item.id;
        // Holds both ways: armour must change the look, and nothing else may.
        EXPECT_EQ(warriorLookOf(item.id) != WARRIOR_PLAIN, item.type == ITEM_TYPE_ARMOUR) << item.id;
    }
    for (const MonsterRow& row : MONSTER_TABLE)
        EXPECT_EQ(findMonsterRow(row.id), &row);
    for (const RecipeRow& recipe : RECIPE_TABLE) {
        EXPECT_EQ(findRecipeRow(recipe.product), &recipe);
        for (const mat_item_info& material : recipe.materials())
            EXPECT_TRUE(findItemRow(material.item_id)) << recipe.product;
    }
    for (const _shopitem_info& offer : _gShopCostumeInfoTable)
        EXPECT_NE(warriorLookOf(offer.item_id), WARRIOR_PLAIN);
    // The potion set is accepted before the lookup, so it needs no row in the item table. Any
    // other offer must have one, as the result is dereferenced.
    for (const _shopitem_info& offer : _gShopItemInfoTable)
        EXPECT_TRUE(offer.item_id == ITEM_POTION_SET || findItemRow(offer.item_id)->type == ITEM_TYPE_CONSUMABLE);
}

TEST_F(Catalogues, KeepTheLanguageOfTheirFirstUse)
{
    // Asking for the sizes is the first use, which fixes the texts in Korean. The switch to
    // English must come after it to prove anything.
    EXPECT_EQ(itemFactory().getItemInfoMapSize(), 152);
    EXPECT_EQ(monsterFactory().getMonsterInfoMapSize(), 125);
    user().setUser_LanguageType("EN");

    // Item 92 carries the texts of key ITEM91, so the number in the key is not the id. Both name
    // fields hold the Korean text although English is now set.
    EXPECT_EQ(itemFactory().getItem(92),
              (item_info{92, "sum_lv_05.jpg", {"갑옷", "갑옷"}, {"무겁다", "무겁다"}, ITEM_TYPE_ARMOUR, 50000, 25000}));
    EXPECT_EQ(itemFactory().getItem(151).name.name1, "") << "a row without texts is still an item";

    monster bear;
    ASSERT_TRUE(monsterFactory().getMonster(1, bear));
    EXPECT_EQ(bear.names.first, "곰");
    EXPECT_EQ(bear.descriptions.first, "크다");
    EXPECT_THAT(bear.actions, testing::FieldsAre(12, 13, 14, 15));
    EXPECT_EQ(bear.position, engine::Vec2(440, 194));
}

TEST_F(Catalogues, LeaveTheRecordAloneForAnUnknownId)
{
    const item_info placeholder{0, "sum_we_01.jpg", {"NULL", "NULL"}, {"NULL", "NULL"}};
    item_info item;
    EXPECT_TRUE(itemFactory().getItem(0, item));
    EXPECT_EQ(item, placeholder);

    // The id 7 is a marker in each record; a failed lookup that wrote anything to the id would
    // change it.
    item.id = 7;
    monster beast{.id = 7};
    warrior_info look{.id = 7};
    item_id_sword_info drawing{.item_id = 7};
    sword_info sword{.id = 7};
    // The nearest ids outside the item range of 0 to 151. Lookups that fill a record return false
    // and leave it alone, while those that return a value give the placeholder, a zero position or
    // the first login picture.
    for (const int id : {-1, 152}) {
        EXPECT_FALSE(itemFactory().getItem(id, item));
        EXPECT_FALSE(monsterFactory().getMonster(id, beast));
        EXPECT_FALSE(warriorFactory().getWarriorInfo(id, look));
        EXPECT_FALSE(warriorFactory().getItemidSwordInfo(id, drawing));
        EXPECT_FALSE(warriorFactory().getSwordInfo(id, sword));
        EXPECT_EQ(itemFactory().getItem(id), placeholder);
        EXPECT_EQ(warriorFactory().getWarriorSwordPositionbyID(id, 0), engine::Vec2());
        EXPECT_EQ(warriorFactory().getFightWarriorSwordPositionbyID(id, 0), engine::Vec2());
        EXPECT_EQ(warriorFactory().getWarriorLoginLargeSpriteName(id), "login_char01.png");
    }
    EXPECT_THAT((std::vector{item.id, beast.id, look.id, drawing.item_id, sword.id}), testing::Each(7));
}

TEST_F(Catalogues, WorkshopListsReplaceWhatTheCallerHad)
{
    // Starts with two entries so that leftovers would show up in the list of ids.
    std::vector<item_info> products(2);
    ASSERT_TRUE(itemFactory().getDungeonProduceItemList(3, products));
    std::vector<ITEM_ID> ids;
    std::ranges::transform(products, std::back_inserter(ids), &item_info::id);
    EXPECT_THAT(ids, ElementsAre(24, 25, 21, 26, 22, 23, 27, 28, 104));
    // Unlike a single record, a list is emptied when the lookup fails, so the caller never keeps
    // the previous page.
    for (const int page : {-1, PRODUCE_PAGE_COUNT}) {
        EXPECT_FALSE(itemFactory().getDungeonProduceItemList(page, products));
        EXPECT_THAT(products, IsEmpty());
    }

    std::vector<mat_item_info> materials;
    ASSERT_TRUE(itemFactory().getDungeonProduceItemMaterialList(ITEM_BEAST_KING_SWORD, materials));
    EXPECT_EQ(materials.size(), 6u);
    // Two materials replace the six of the call before; they are not appended.
    ASSERT_TRUE(itemFactory().getDungeonProduceItemMaterialList(16, materials));
    EXPECT_THAT(materials, ElementsAre(mat_item_info{35, 5}, mat_item_info{42, 5}));
    for (const ITEM_ID product : {15, 118, 0, -1}) {
        EXPECT_FALSE(itemFactory().getDungeonProduceItemMaterialList(product, materials));
        EXPECT_THAT(materials, IsEmpty());
    }
}

TEST_F(Catalogues, ArmourGivesTheLookByItemIdOrByUid)
{
    const CWarriorFactory& factory = warriorFactory();
    EXPECT_EQ(factory.getWarriorCostumeId(95, false), WARRIOR_PLAIN) << "no character yet";

    CWarrior character;
    // The uid is also a valid item id, which tells the two readings apart: 95 as an item id gives
    // look 7, but as a uid it leads to item 96 and look 8. The armour sits in the sword list.
    character.addUser_sword({.uid = 95, .item_id = 96});
    user().setWarrior_list(character);
    EXPECT_EQ(factory.getWarriorCostumeId(95, true), 7);
    EXPECT_EQ(factory.getWarriorCostumeId(95, false), 8);
    // 96 is an item id but no uid of this character, so the plain look is given.
    EXPECT_EQ(factory.getWarriorCostumeId(96, false), WARRIOR_PLAIN);
    EXPECT_EQ(factory.getWarriorLoginLargeSpriteName(7), "login_charcos04.png");
    EXPECT_EQ(factory.getWarriorLoginLargeSpriteName(8), "login_charcos03.png");
}

TEST_F(Catalogues, SwordFramesGoBySheetNumber)
{
    // Known swords are translated to a sheet number, such as 5 to 25 and 6 to 05. The unknown 100
    // and -1 keep their number, padded to two digits, so -1 becomes -01. An unknown action gives
    // an empty name instead.
    const struct
    {
        int sword;
        int action;
        const char* name;
    } cases[] = {
        {5, ACTION_ATTACK1, "wea_num25_att1_01.png"},
        {6, ACTION_ATTACK2, "wea_num05_att2_01.png"},
        {34, ACTION_DEAD, "wea_num31_dead_01.png"},
        {100, ACTION_STAND, "wea_num100_stn_01.png"},
        {-1, ACTION_ATTACK1, "wea_num-01_att1_01.png"},
        {1, 4, ""},
        {1, -1, ""},
    };
    for (const auto& [sword, action, name] : cases)
        EXPECT_EQ(warriorFactory().getWarriorSwordSpriteNamebyID(sword, action), name);

    // Starts with one jewel, so a count of 5 shows that the list is replaced; appending would give
    // 6.
    sword_info legacy{.jewels = {{}}};
    ASSERT_TRUE(warriorFactory().getSwordInfo(1, legacy));
    EXPECT_EQ(legacy.jewels.size(), 5u);
    EXPECT_EQ(legacy.item, itemFactory().getItem(1));
}

TEST_F(Catalogues, CompleteTheSwordsOfAReply)
{
    tarnwick::ResCharacterEquipmentsInfo reply;
    // The reply carries item ids only; `toSwords` adds the drawing and the catalogue item. The
    // unknown 999 keeps its place in the result with default values, so positions still match the
    // reply.
    reply.add_sword_info()->set_item_id(ITEM_BEAST_KING_SWORD);
    reply.add_sword_info()->set_item_id(999);
    const auto swords = toSwords(reply);

    EXPECT_EQ(swords[0].sword_drawing.sword_number, 46);
    EXPECT_EQ(swords[0].sword_drawing.fight_sword_position, engine::Vec2(429, 244));
    EXPECT_EQ(swords[0].catalogue_item.image, "sum_wea_46.jpg");
    EXPECT_EQ(swords[1].sword_drawing.sword_number, 0);
    EXPECT_EQ(swords[1].catalogue_item, item_info());
}

} // namespace
