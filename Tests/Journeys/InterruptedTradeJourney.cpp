/*
 * Checks that no piece is lost or doubled when selling or storing is interrupted. Each case enters
 * the store or the inn, puts pieces on the sell list or moves them to and from the storage, and
 * then plays one interruption from the table at the end. Afterwards the hero leaves and opens the
 * storage again, where the pieces are counted on the screen; closing it saves the arrangement, and
 * the same totals are then checked on the server.
 */
#include "Tests/Support/Journey.h"

#include "Data/ItemFactory.h"
#include "Dialog/Shop/DialogStorage.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Tests/Support/ShopSteps.h"
#include "Widget/Placing.h"

using namespace support;

namespace {

constexpr ITEM_ID SHORT_SWORD = 2;
constexpr ITEM_ID BONE_SHARD = 33;
constexpr ITEM_ID CHARCOAL = 64;

// Declared ahead because Interruption holds a pointer to one of its methods, while the class in
// turn takes Interruption as its parameter.
class InterruptedTrade;

struct Interruption
{
    const char* name;
    velmPlace place;
    void (InterruptedTrade::*play)();
    int bagPages = 1; ///< At the end.
};

/// Pieces are on the sell list, or have moved to and from the storage, when something else happens.
class InterruptedTrade : public Journey, public testing::WithParamInterface<Interruption>
{
public:
    // The interruptions are public because the table outside the class takes their addresses.
    void nothing() {}

    void cancelTheCountPopup()
    {
        openStoreTab(*this, TAP_MATERIALS);
        askToBuy(*this, ITEM_FIRE_GEM_1);
        press("bt_canc.png");
        // Nothing was sold, so the server still has every piece in the bag; the screen must show
        // the pieces from the sell list there again.
        expectBagOf(*this, server.character(HERO));
    }

    void buyAStack()
    {
        openStoreTab(*this, TAP_MATERIALS);
        buy(ITEM_FIRE_GEM_1);
    }

    void buyASword()
    {
        openStoreTab(*this, TAP_EQUIPMENT);
        buy(SHORT_SWORD);
    }

    void refuseTheSaleAndTheList()
    {
        // Refuses the sale and also the list that would reload the bag, so the pieces cannot be
        // put right from the server's answer.
        server.refuse("ReqItemSale");
        server.refuse("ReqMyInventoryItemList");
        press("bt_sell.png");
        confirm();
    }

    void unlockAPage()
    {
        dragPages(*this, bagSheet(*this), 0.8f);
        tap(bagSheet(*this));
        confirm();
        expectBagOf(*this, server.character(HERO));
    }

    // Moves a potion between the two unlocks, so that the second one also meets an unsaved change.
    // The extra drag passes the page just unlocked, as unlockAPage() turns only one page itself.
    void unlockBothPages()
    {
        unlockAPage();
        openBagTab(*this, INVEN_TAB_SUPPLIES);
        chooseFromBag(*this, ITEM_POTION_SMALL);
        dragPages(*this, bagSheet(*this), 0.8f);
        unlockAPage();
    }

    void unlockAfterARefusedSave()
    {
        server.refuse("ReqItemArrange");
        unlockAPage();
        // The arrangement was not saved, so the charcoal taken out must be back in the storage,
        // all four pieces.
        EXPECT_THAT(texts(&storageSheet(*this)), testing::ElementsAre("4"));
    }

    void unlockAfterARefusedReload()
    {
        server.refuse("ReqGetCharacterInfoNickname");
        unlockAPage();
    }

    void touchDuringASlowReload()
    {
        server.hold("ReqMyWareHouseItemList");
        press(EXIT_BUTTON.normal);
        waitUntilTouchable();
        // Without a request actually waiting, the taps below would not fall into the reload and
        // the case would pass for nothing.
        ASSERT_TRUE(server.isHolding());
        // The position is taken once, before the first tap, because that tap could change the cell
        // it was read from.
        const engine::Vec2 cell = bagCellOf(*this, BONE_SHARD)->worldBox().center();
        tap(cell);
        tap(cell);
        server.release();
        waitUntilClosed<CDialogStorage>();
    }

protected:
    void confirm()
    {
        press("bt_conf.png");
        settle();
    }

    void buy(ITEM_ID item)
    {
        askToBuy(*this, item);
        confirm();
        // Expects exactly one, so it suits only items the hero does not own beforehand.
        EXPECT_EQ(server.countInBag(HERO, item), 1);
    }

    void beginToSell()
    {
        press("bt_shop.png");
        pickForSale(*this, ITEM_FIRST_SWORD);
        openBagTab(*this, INVEN_TAB_MATERIALS);
        // Only 2 of the 5 shards go on the sell list, so the stack is split between list and bag
        // when the interruption comes.
        pickForSale(*this, BONE_SHARD, 2);
    }

    void beginToArrange()
    {
        press("bt_stor.png");
        chooseFromBag(*this, ITEM_FIRST_SWORD);
        openBagTab(*this, INVEN_TAB_MATERIALS);
        chooseFromBag(*this, BONE_SHARD);
        takeFromStorage(*this, CHARCOAL);
    }

    void closeTheBag()
    {
        // An interruption may have closed the bag already, as the slow reload does, so the exit is
        // pressed only if it is still open.
        if (isOpen<CDialogInventory>())
            press(EXIT_BUTTON.normal);
        waitUntilClosed<CDialogInventory>();
    }

    /// In the storage and on the bag's tab together.
    int countOnScreen(_enum_inven_tab tab, ITEM_ID item)
    {
        openBagTab(*this, tab);
        int count = 0;
        // A single piece has no number on its cell and counts as 1; otherwise the number is read.
        // Shards lying as 2 in the storage and 3 in the bag give 5.
        for (const engine::MenuItem* cell : buttons(itemFactory().getItem(item).image))
            count += texts(cell).empty() ? 1 : std::stoi(texts(cell).front());
        return count;
    }
};

TEST_P(InterruptedTrade, LosesAndDoublesNothing)
{
    addHero();
    server.setGold(HERO, 20000);
    server.editAccount(EMAIL, [](standin::Account& account) { account.storage = {{.id = CHARCOAL, .count = 4}}; });
    startPlaying();
    enterPlace(GetParam().place);
    if (GetParam().place == PLACE_STORE)
        beginToSell();
    else
        beginToArrange();

    (this->*GetParam().play)();
    // Closing comes before leaving, so the end of the trade is also played through after the
    // interruption.
    closeTheBag();
    leavePlace();

    // Store cases end in the inn too, because only there are the bag and the storage on the screen
    // together.
    enterPlace(PLACE_INN);
    press("bt_stor.png");
    const std::tuple<_enum_inven_tab, ITEM_ID, int> totals[] = {{INVEN_TAB_EQUIPMENT, ITEM_FIRST_SWORD, 1},
                                                                {INVEN_TAB_SUPPLIES, ITEM_POTION_SMALL, 1},
                                                                {INVEN_TAB_MATERIALS, BONE_SHARD, 5},
                                                                {INVEN_TAB_MATERIALS, CHARCOAL, 4}};
    for (const auto& [tab, item, total] : totals)
        EXPECT_EQ(countOnScreen(tab, item), total) << "item " << item;

    closeTheBag();
    // Closing the bag has just sent the arrangement. Its success shows that the server accepts the
    // pieces as the game holds them, and the totals below are checked after that save.
    EXPECT_EQ(server.lastReply<tarnwick::ResItemArrange>().result_id(), tarnwick::SUCCESS);
    for (const auto& [tab, item, total] : totals)
        EXPECT_EQ(server.countInBag(HERO, item) + server.countInStorage(EMAIL, item), total) << "item " << item;
    // Proves that an unlock really went through, or did not, as in the case with the refused
    // reload, which stays at 1.
    EXPECT_EQ(server.character(HERO).bagPages, GetParam().bagPages);
}

// Rows without a last number keep the default of one bag page.
constexpr Interruption INTERRUPTIONS[] = {
    {"StoreClosed", PLACE_STORE, &InterruptedTrade::nothing},
    {"StoreCountCancelled", PLACE_STORE, &InterruptedTrade::cancelTheCountPopup},
    {"StoreStackBought", PLACE_STORE, &InterruptedTrade::buyAStack},
    {"StoreSwordBought", PLACE_STORE, &InterruptedTrade::buyASword},
    {"StoreSaleRefused", PLACE_STORE, &InterruptedTrade::refuseTheSaleAndTheList},
    {"StorePageUnlocked", PLACE_STORE, &InterruptedTrade::unlockAPage, 2},
    {"StoragePagesUnlocked", PLACE_INN, &InterruptedTrade::unlockBothPages, 3},
    {"StorageSaveRefused", PLACE_INN, &InterruptedTrade::unlockAfterARefusedSave, 2},
    {"StorageReloadRefused", PLACE_INN, &InterruptedTrade::unlockAfterARefusedReload},
    {"StorageTouchedWhileSaving", PLACE_INN, &InterruptedTrade::touchDuringASlowReload},
};

// The row's name becomes part of the test's name, so it must be unique and consist of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(, InterruptedTrade, testing::ValuesIn(INTERRUPTIONS),
                         [](const auto& info) { return info.param.name; });

} // namespace
