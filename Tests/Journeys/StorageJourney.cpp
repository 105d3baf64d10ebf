#include "Tests/Support/Journey.h"

#include "Dialog/Shop/DialogStorage.h"
#include "Dialog/Village/DialogInnEntrance.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Scene/MainScene.h"
#include "Tests/Support/PopupSteps.h"
#include "Tests/Support/ShopSteps.h"
#include "Widget/PageNotificationRadio.h"
#include "Widget/Placing.h"

using namespace support;
using testing::ElementsAre;

namespace {

constexpr ITEM_ID SHORT_SWORD = 2;
constexpr ITEM_ID BROADSWORD = 3;
constexpr ITEM_ID BONE_SHARD = 33;

template <class Base>
class AtTheInn : public Base
{
protected:
    AtTheInn() { this->addHero(); }

    void openStorage()
    {
        // Closing the storage leaves the inn open, so a second call must not enter the place
        // again.
        if (!this->template isOpen<CDialogInnEntrance>())
            this->enterPlace(PLACE_INN);
        this->press("bt_stor.png");
    }

    void closeStorage()
    {
        // Forgets earlier requests, so that requestNames() then lists just those that closing
        // sends.
        this->server.clearExchanges();
        this->press(EXIT_BUTTON.normal);
        this->template waitUntilClosed<CDialogStorage>();
    }

    void store(const standin::Items& items)
    {
        this->server.editAccount(this->EMAIL, [&](standin::Account& account) { account.storage = items; });
    }
};

using Storage = AtTheInn<Journey>;
using StorageScreens = AtTheInn<BilingualJourney>;

TEST_P(StorageScreens, HandASwordAndPartOfAStackToAnotherCharacter)
{
    server.addCharacter(EMAIL, "Twin");
    const int sword = server.giveSword(HERO, {.id = BROADSWORD, .plus = 4});
    startPlaying();
    openStorage();
    chooseFromBag(*this, BROADSWORD);
    openBagTab(*this, INVEN_TAB_MATERIALS);
    for (int piece = 0; piece < 3; ++piece)
        chooseFromBag(*this, BONE_SHARD);
    press(storageSheet(*this).cell(1));
    screenshot<CDialogStorage>();
    EXPECT_THAT(texts(&storageSheet(*this)), ElementsAre("3"));

    closeStorage();
    // ReqCharacterEquipmentsInfo comes twice: after the bag list for the sword still carried, and
    // after the storage list for the one just stored.
    EXPECT_THAT(server.requestNames(),
                ElementsAre("ReqItemArrange", "ReqGetCharacterInfoNickname", "ReqMyInventoryItemList",
                            "ReqCharacterEquipmentsInfo", "ReqMyWareHouseItemList", "ReqCharacterEquipmentsInfo"));
    EXPECT_EQ(server.countInBag(HERO, BONE_SHARD), 2);
    EXPECT_EQ(user().getUser_warehouse_detail_sword().at(0).plus, 4);

    leavePlace();
    press(BACK_BUTTON.normal);
    chooseCharacter("Twin");
    pressStart();
    waitFor<MainScene>();
    settle();
    openStorage();
    takeFromStorage(*this, BROADSWORD);
    takeFromStorage(*this, BONE_SHARD);
    takeFromStorage(*this, BONE_SHARD);
    EXPECT_THAT(texts(bagCellOf(*this, BROADSWORD)), ElementsAre("+4"));
    closeStorage();
    EXPECT_EQ(server.uidOf("Twin", BROADSWORD), sword);
    // Twin has 5 shards of its own and takes 2 of the 3 stored, which makes 7 and leaves 1.
    EXPECT_EQ(server.countInBag("Twin", BONE_SHARD), 7);
    EXPECT_EQ(server.countInStorage(EMAIL, BONE_SHARD), 1);
}

TEST_F(Storage, APieceGoesBackToItsCellAndAnOlderOneToTheEnd)
{
    server.give(HERO, SHORT_SWORD);
    store({{.id = BROADSWORD}});
    startPlaying();
    openStorage();
    chooseFromBag(*this, ITEM_FIRST_SWORD);
    takeFromStorage(*this, BROADSWORD);
    takeFromStorage(*this, ITEM_FIRST_SWORD);
    // The bag begins with the first sword in cell 0 and SHORT_SWORD in cell 1. BROADSWORD comes
    // out of the storage first but must not take the empty cell 0: it goes to cell 2, and the
    // first sword returns to 0.
    for (int cell = 0; const ITEM_ID sword : {ITEM_FIRST_SWORD, SHORT_SWORD, BROADSWORD})
        EXPECT_EQ(bagCellOf(*this, sword)->tag(), cell++);
}

TEST_F(Storage, RefusesWhatIsWornAndWhatFindsNoRoom)
{
    server.wear(HERO, server.uidOf(HERO, ITEM_FIRST_SWORD));
    server.wear(HERO, server.give(HERO, ITEM_VIKING_COSTUME));
    server.give(HERO, SHORT_SWORD, 13);
    // 26 swords and a stack fill the storage. One more shard is refused even though its kind
    // already has a cell there.
    standin::Items full(26, {.id = BROADSWORD});
    full.push_back({.id = BONE_SHARD, .count = 2});
    store(full);
    startPlaying();
    openStorage();

    chooseFromBag(*this, ITEM_FIRST_SWORD);
    dismiss(*this, mainText("STR_NOT_USE_STORAGE"));
    chooseFromBag(*this, ITEM_VIKING_COSTUME);
    dismiss(*this, mainText("STR_NOT_USE_STORAGE1"));
    takeFromStorage(*this, BROADSWORD);
    dismiss(*this, mainText("STR_NOT_ENOUGH_STORAGE_TO_INVEN"));
    openBagTab(*this, INVEN_TAB_MATERIALS);
    chooseFromBag(*this, BONE_SHARD);
    dismiss(*this, mainText("STR_NOT_ENOUGH_STORAGE"));

    dragPages(*this, storageSheet(*this), 0.8f);
    dragPages(*this, storageSheet(*this), 0.8f);
    EXPECT_EQ(find<UxPageNotificationRadio>(storageSheet(*this).parent())->getPageIndex(), 3u);
    takeFromStorage(*this, BONE_SHARD);
    takeFromStorage(*this, BONE_SHARD);
    EXPECT_THAT(texts(bagCellOf(*this, BONE_SHARD)), ElementsAre("7"));
}

TEST_F(Storage, ClosesWhicheverStepIsRefused)
{
    startPlaying();
    for (const char* request : {"ReqItemArrange", "ReqGetCharacterInfoNickname", "ReqMyInventoryItemList",
                                "ReqCharacterEquipmentsInfo", "ReqMyWareHouseItemList"}) {
        SCOPED_TRACE(request);
        openStorage();
        openBagTab(*this, INVEN_TAB_MATERIALS);
        chooseFromBag(*this, BONE_SHARD);
        server.refuse(request);
        closeStorage();
        EXPECT_EQ(warrior().getUser_material().at(0).count, server.countInBag(HERO, BONE_SHARD));
    }
    // Five rounds store one shard each, but the refused ReqItemArrange undoes the first, so 4
    // arrive. A refusal later in the chain comes after the move is saved and loses nothing.
    EXPECT_EQ(server.countInStorage(EMAIL, BONE_SHARD), 4);
}

TEST_F(Storage, WithoutSwordsNoDetailsAreAskedFor)
{
    server.emptyBag(HERO);
    store({{.id = ITEM_VIKING_COSTUME}});
    startPlaying();
    openStorage();
    closeStorage();
    // A costume has no sword details, so with no sword on either side both
    // ReqCharacterEquipmentsInfo steps drop out of the chain.
    EXPECT_THAT(server.requestNames(), ElementsAre("ReqItemArrange", "ReqGetCharacterInfoNickname",
                                                   "ReqMyInventoryItemList", "ReqMyWareHouseItemList"));
}

IN_EACH_LANGUAGE(StorageScreens);

} // namespace
