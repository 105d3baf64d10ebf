/*
 * Covers what can be done with items: trading, storing, enchanting, socketing, mixing, using and
 * redeeming a coupon. Tests set up bag, gold or gems on the server, send the order, and then
 * compare the reply with what is held afterwards. Refused orders usually come before the accepted
 * one, with amounts that fit exactly, so anything a refusal wrongly took would make the later step
 * fail. In the request text a number after # stands in the uid's place, next to the plain item id.
 */
#include "Data/ItemTable.h"
#include "Data/RecipeTable.h"
#include "Network/proto/DataCommand.pb.h"
#include "Network/proto/ItemCommand.pb.h"
#include "StandIn/Server/Rules/Swords.h"
#include "Tests/StandIn/Server/ServerFixture.h"

using namespace tarnwick;
using standin::Roll;
using std::to_string;
using testing::ElementsAre;

namespace {

class StandInItems : public ServerFixture
{
protected:
    // Builds one repeated entry; the space at the end lets entries be joined by simple addition.
    // The count's field name can be changed because mixing calls it ea.
    static std::string entry(const char* field, int uid, ITEM_ID item, int count, const char* countField = "count")
    {
        return std::string(field) + " { uid: " + to_string(uid) + " item_id: " + to_string(item) + " " + countField +
               ": " + to_string(count) + " } ";
    }
};

TEST_F(StandInItems, EverySwordHasDetailsAndNothingElseDoes)
{
    // Uid 0 and the costume must yield no details, so the number of replies has to equal the
    // number of swords alone.
    std::string uids = "item_uid: 0 item_uid: " + to_string(server.give(HERO, 93));
    int swords = 0;
    for (const ItemRow& row : ITEM_TABLE) {
        // The increment is never zero here, so it counts the sword without affecting the
        // condition.
        if (row.type == ITEM_TYPE_SWORD && ++swords)
            uids += " item_uid: " + to_string(server.give(HERO, row.id));
    }
    const auto details = ask<ResCharacterEquipmentsInfo>(uids).sword_info();
    ASSERT_EQ(details.size(), swords);

    // Least and greatest power by item id, for the swords whose figures are fixed by what the
    // store shows.
    const std::map<ITEM_ID, std::pair<int, int>> printedByTheStore = {
        {1, {2, 3}}, {2, {2, 4}}, {3, {3, 6}}, {4, {2, 4}}, {6, {5, 8}}};
    for (const auto& sword : details) {
        EXPECT_TRUE(sword.socket_total() <= 6 && sword.build_up_gold() > 0 && sword.delay() > 0) << sword.item_id();
        if (printedByTheStore.contains(sword.item_id())) {
            EXPECT_EQ(std::pair(sword.power_min(), sword.power_max()), printedByTheStore.at(sword.item_id()));
        }
    }
}

TEST_F(StandInItems, TheStoreTradesAtTheCataloguesPrices)
{
    // Exactly enough for the accepted order: two of item 77 at 2000 and one of item 3 at 500.
    server.setGold(HERO, 4500);
    // Worn so that the last sale below is refused for a sword in use.
    server.wear(HERO, server.uidOf(HERO, 1));
    // The refusals include a false total, a correct total beyond the gold held, a negative count,
    // a sale total one too high, six units out of five, a uid paired with another item's id and
    // the worn sword.
    expectRefused({
        {"ReqBuyItemGameShop", "item { item_id: 77 count: 1 } total_price: 1"},
        {"ReqBuyItemGameShop", "item { item_id: 77 count: 3 } total_price: 6000"},
        {"ReqBuyItemGameShop", "item { item_id: 77 count: -1 } total_price: -2000"},
        {"ReqBuyItemGameShop", "item { item_id: 148 count: 1 } total_price: 100000"},
        {"ReqItemSale", "item { uid: #33 item_id: 33 count: 2 } sale_price_total: 401"},
        {"ReqItemSale", "item { uid: #33 item_id: 33 count: 6 } sale_price_total: 1200"},
        {"ReqItemSale", "item { uid: #33 item_id: 135 count: 1 } sale_price_total: 50000"},
        {"ReqItemSale", "item { uid: #1 item_id: 1 count: 1 } sale_price_total: 100"},
    });

    EXPECT_TRUE(
        succeeds("ReqBuyItemGameShop", "item { item_id: 77 count: 2 } item { item_id: 3 count: 1 } total_price: 4500"));
    // Two units at 200 and one at 100 make 500, which is all the gold there is after the purchase.
    EXPECT_TRUE(succeeds("ReqItemSale", "item { uid: #33 item_id: 33 count: 2 } item { uid: #85 item_id: 85 count: 1 } "
                                        "sale_price_total: 500"));
    EXPECT_EQ(hero().gold, 500);
    std::vector<std::tuple<int, int, int>> listed;
    // The reply is kept in a variable because the loop refers to a list inside it; a temporary
    // reply would be gone before the first round.
    const auto bag = ask<ResMyInventoryItemList>();
    for (const auto& item : bag.items())
        listed.emplace_back(item.item_id(), item.count(), item.type());
    using Row = std::tuple<int, int, int>;
    // The two bought units join the one already held, the sold potion's row disappears and the new
    // sword goes to the end.
    EXPECT_THAT(listed, ElementsAre(Row(1, 1, 1), Row(77, 3, 4), Row(33, 3, 2), Row(3, 1, 1)));
}

TEST_F(StandInItems, TheGemShopSellsItsOffersAndAlwaysTellsTheBalance)
{
    // The three offers cost 25 and leave 9, and the gold below costs 5 more, which gives the 4
    // checked there.
    server.setGems(EMAIL, 34);
    for (const char* offer :
         {"item_id: 87 price: 10 count: 5", "item_id: 86 price: 10 count: 5", "item_id: 85 price: 5 count: 5"})
        EXPECT_TRUE(succeeds("ReqBuyItemCashShop", offer));
    // Adding 5000 here would overflow, so the gold must stop at INT_MAX. It goes to the hero's
    // gold and does not lie in the bag as an item.
    server.setGold(HERO, INT_MAX - 1);
    EXPECT_EQ(ask<ResBuyItemCashShop>("item_id: 146 price: 5 count: 5000").cash(), 4);
    EXPECT_EQ(std::tuple(hero().gold, held(ITEM_GOLD), held(87)), std::tuple(INT_MAX, 0, 5));

    // The first price is not the offer's, and the second is one gem more than is left. Even this
    // refusal reports the balance.
    expectRefused({{"ReqBuyItemCashShop", "item_id: 151 price: 1 count: 1"},
                   {"ReqBuyItemCashShop", "item_id: 151 price: 5 count: 1"}});
    EXPECT_EQ(server.lastReply<ResBuyItemCashShop>().cash(), 4);
}

TEST_F(StandInItems, AnArrangementSplitsAndMergesStacksButChangesNoTotal)
{
    server.emptyBag(HERO);
    // The plus of 4 makes this sword recognisable after it has moved to the storage.
    const int sword = server.giveSword(HERO, {.id = 9, .plus = 4});
    const int bones = server.give(HERO, 33, 5);
    const int costume = server.give(HERO, 93);
    server.wear(HERO, costume);
    const std::string worn = entry("inven_item", costume, 93, 1);
    // The field name has to match the message definition letter for letter, as the text format
    // rejects names it does not know.
    const std::string storedSword = entry("ware_iem", sword, 9, 1);

    // In turn: one unit is missing, a negative count evens out a surplus, a stack's uid is passed
    // off as a sword, and the worn costume is put into storage.
    expectRefused({
        {"ReqItemArrange", worn + storedSword + entry("inven_item", bones, 33, 4)},
        {"ReqItemArrange", worn + storedSword + entry("inven_item", bones, 33, 6) + entry("ware_iem", bones, 33, -1)},
        {"ReqItemArrange", worn + entry("ware_iem", bones, 9, 1) + entry("inven_item", bones, 33, 5)},
        {"ReqItemArrange", entry("ware_iem", costume, 93, 1) + storedSword + entry("inven_item", bones, 33, 5)},
    });

    // Splits 5 into 2 and 3 under one uid. The stored part must then get a uid of its own, or two
    // stacks would share one.
    ASSERT_TRUE(succeeds("ReqItemArrange",
                         worn + storedSword + entry("inven_item", bones, 33, 2) + entry("ware_iem", bones, 33, 3)));
    const auto stored = ask<ResMyWareHouseItemList>().items();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(ask<ResCharacterEquipmentsInfo>("item_uid: " + to_string(stored[0].uid())).sword_info().at(0).plus(), 4);
    EXPECT_EQ(std::pair(held(33), stored[1].count()), std::pair(2, 3));
    EXPECT_NE(stored[1].uid(), server.uidOf(HERO, 33));

    // The whole 5 are named under one uid although they lie in two stacks by now, so the count is
    // checked per item and not per stack. The sword keeps its uid on the way back.
    ASSERT_TRUE(succeeds("ReqItemArrange", worn + entry("inven_item", sword, 9, 1) + entry("ware_iem", bones, 33, 5)));
    EXPECT_EQ(std::pair(held(33), server.countInStorage(EMAIL, 33)), std::pair(0, 5));
    EXPECT_EQ(std::pair(server.uidOf(HERO, 9), server.uidOf(HERO, 93)), std::pair(sword, costume));
}

TEST_F(StandInItems, AnEnchantmentIsPaidForWhateverComesOfIt)
{
    // One attempt and its expected outcome; an empty plusAfter means that the sword is lost.
    struct Case
    {
        ITEM_ID stone;
        bool isProtected;
        int roll;
        bool success;
        std::optional<int> plusAfter;
    };
    // Taken from the rules themselves, so the cases stay on the edge of success even if the chance
    // is retuned.
    const int chance = standin::enchantChance({.id = 6, .plus = 5}, 77);
    // A roll equal to the chance already fails. That same roll wins with stone 79, which shows its
    // chance is higher than that of stone 77.
    const Case cases[] = {
        {77, false, chance - 1, true, 6},
        {77, false, chance, false, std::nullopt},
        {77, true, chance, false, 5},
        {79, true, chance, true, 6},
    };
    for (const auto& [stone, isProtected, roll, success, plusAfter] : cases) {
        server.emptyBag(HERO);
        server.giveSword(HERO, {.id = 6, .plus = 5});
        server.give(HERO, stone);
        server.give(HERO, ITEM_PROTECT_STONE, 2);
        const int price = ask<ResCharacterEquipmentsInfo>("item_uid: #6").sword_info().at(0).build_up_gold();
        const std::string order = "item_id: 6 uid: #6 stone_id: " + to_string(stone) + " stone_uid: #" +
                                  to_string(stone) + (isProtected ? " protect_stone_uid: #151" : "");
        // One gold short must be refused without using up stones, because the same order is sent
        // again below.
        server.setGold(HERO, price - 1);
        expectRefused({{"ReqTrySwordPlus", order}});
        server.setGold(HERO, price);
        // An order without a stone is refused even with enough gold.
        expectRefused({{"ReqTrySwordPlus", "item_id: 6 uid: #6"}});

        // Set just before the accepted order, so that this attempt is the one to use the roll.
        server.scriptRolls(Roll::Enchant, {roll});
        const auto reply = ask<ResTrySwordPlus>(order);
        EXPECT_EQ(std::pair(reply.result_id(), reply.try_result()), std::pair(SUCCESS, success));
        // The sword was the first thing put into the emptied bag, so it is at index 0 as long as
        // it is held.
        EXPECT_EQ(held(6) ? std::optional(hero().bag[0].plus) : std::nullopt, plusAfter);
        // Gold and stone are gone in each case, win or lose; a protecting stone is spent only if
        // the order names one, leaving 1 of 2.
        EXPECT_EQ(std::tuple(hero().gold, held(stone), held(151)), std::tuple(0, 0, isProtected ? 1 : 2));
    }
}

TEST_F(StandInItems, JewelsGoIntoFreeSocketsAndComeBackOut)
{
    server.give(HERO, 67, 3);
    const std::string ruby = " jewel_item_id { uid: #67 item_id: 67 }";
    // Three jewels are one too many for the two free sockets, item 33 is no jewel, and a jewel
    // that was not installed cannot be removed.
    expectRefused({{"ReqSwordSocketInstall", "sword_uid: #1" + ruby + ruby + ruby},
                   {"ReqSwordSocketInstall", "sword_uid: #1 jewel_item_id { uid: #33 item_id: 33 }"},
                   {"ReqSwordSocketDelete", "uid: #1 jewel { jewel_item_id: 67 }"}});

    EXPECT_TRUE(succeeds("ReqSwordSocketInstall", "sword_uid: #1" + ruby + ruby));
    EXPECT_TRUE(succeeds("ReqSwordSocketDelete", "uid: #1 jewel { jewel_item_id: 67 }"));
    const auto sword = ask<ResCharacterEquipmentsInfo>("item_uid: #1").sword_info().at(0);
    // Two went in and one came out: one socket is filled, one is free, and 3 - 2 + 1 = 2 jewels
    // are held.
    EXPECT_EQ(std::tuple(sword.socket_items_size(), sword.socket_remain(), held(67)), std::tuple(1, 1, 2));
}

TEST_F(StandInItems, EachRecipeMakesItsProductAndNoOtherSetMakesAnything)
{
    // One unit too few, a correct set with something extra, and an empty set.
    expectRefused({{"ReqItemMix", "item { uid: #33 item_id: 33 ea: 4 }"},
                   {"ReqItemMix", "item { uid: #33 item_id: 33 ea: 5 } item { uid: #85 item_id: 85 ea: 1 }"},
                   {"ReqItemMix", ""}});

    for (const RecipeRow& recipe : RECIPE_TABLE) {
        server.emptyBag(HERO);
        std::string materials;
        for (const auto& [item, count] : recipe.materials()) {
            const int uid = server.give(HERO, item, count);
            // Inserting at the front reverses the table's order, so a recipe must be recognised in
            // whatever order its materials are sent.
            materials.insert(0, entry("item", uid, item, count, "ea"));
            // A worn sword may be used as material, but the hero must then no longer be wearing
            // it.
            if (ITEM_TABLE[item].type == ITEM_TYPE_SWORD)
                server.wear(HERO, uid);
        }
        EXPECT_EQ(ask<ResItemMix>(materials).complete_item_id(), recipe.product);
        const standin::Character after = hero();
        EXPECT_TRUE(after.bag.size() == 1 && after.bag[0].id == recipe.product && after.wornSword == 0)
            << recipe.product;
    }
}

TEST_F(StandInItems, APotionABoxOrAFeatherUsesUpOneUnit)
{
    server.give(HERO, ITEM_REVIVE, 2);
    EXPECT_TRUE(succeeds("ReqItemUse", "items { uid: #88 count: 1 }"));
    EXPECT_EQ(held(ITEM_REVIVE), 1);

    // The potion's uid comes with another potion's id, and then the potion is offered as a box.
    expectRefused({{"ReqUsePotion", "uid: #85 item_id: 87"}, {"ReqRandomBoxOpen", "box_uid: #85 box_item_id: 85"}});
    // Lowers the hit points first, since healing would not show on a full bar.
    EXPECT_TRUE(succeeds("ReqChangeHp", "hp: 10"));
    EXPECT_GT(ask<ResUsePotion>("uid: #85 item_id: 85").hp(), 10);
    EXPECT_EQ(held(85), 0);

    for (ITEM_ID box : BOX_ITEMS) {
        server.emptyBag(HERO);
        server.setGold(HERO, 0);
        // With two boxes, one left over shows that a single unit was used.
        const int uid = server.give(HERO, box, 2);
        const auto found =
            ask<ResRandomBoxOpen>("box_uid: " + to_string(uid) + " box_item_id: " + to_string(box)).item();
        EXPECT_TRUE(held(box) == 1 && !found.empty()) << box;
        // Found gold is added to the hero's gold, which was set to 0 above, while other finds must
        // lie in the bag.
        for (const auto& piece : found)
            EXPECT_GT(piece.item_id() == ITEM_GOLD ? hero().gold : held(piece.item_id()), 0) << box;
    }
}

TEST_F(StandInItems, TheCouponWorksOnceForAnAccount)
{
    // The second character belongs to the same account, so its attempt shows that the coupon is
    // used up per account and not per character.
    server.addCharacter(EMAIL, "Second");
    const std::pair<std::string, RESULT_MSG> attempts[] = {
        {"coupon_number: '0000000000000000'", REQUEST_FAIL},
        {"coupon_number: 'VELMORANTWELCOME'", REQUEST_SUCCESS},
        {"coupon_number: 'VELMORANTWELCOME' nickname: " + nickname("Second"), ALREADY_USED_COUPON},
    };
    for (const auto& [fields, verdict] : attempts) {
        const auto reply = ask<ResUseCoupon>(fields);
        // A rejected coupon is still an answered request, so the outcome is read from result_msg,
        // and rewards are listed only on success.
        EXPECT_EQ(std::pair(reply.result_id(), reply.result_msg()), std::pair(SUCCESS, verdict));
        EXPECT_EQ(reply.rewarditems().empty(), verdict != REQUEST_SUCCESS);
    }
    // The reward goes to the character that redeemed the coupon; the refused attempt gives the
    // other one nothing.
    EXPECT_EQ(std::pair(held(151), server.countInBag("Second", 151)), std::pair(1, 0));
}

} // namespace
