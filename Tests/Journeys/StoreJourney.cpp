#include "Tests/Support/Journey.h"

#include "Data/ItemFactory.h"
#include "Dialog/Common/DialogYesNo.h"
#include "Dialog/Shop/DialogBuyStoreItems.h"
#include "Dialog/Shop/DialogCalculator.h"
#include "Dialog/Shop/StoreSheet.h"
#include "Engine/Notifications.h"
#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Scene/Tutorial.h"
#include "Tests/Support/PopupSteps.h"
#include "Tests/Support/ShopSteps.h"
#include "Widget/CountStepper.h"

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr ITEM_ID SHORT_SWORD = 2;
constexpr ITEM_ID BROADSWORD = 3;
constexpr ITEM_ID KNIGHTS_SWORD = 6;
constexpr ITEM_ID BONE_SHARD = 33;

template <class Base>
class InTheStore : public Base
{
protected:
    InTheStore() { this->addHero(); }

    void openStore()
    {
        this->startPlaying();
        this->enterPlace(PLACE_STORE);
        this->press("bt_shop.png");
    }

    void confirm()
    {
        this->press("bt_conf.png");
        this->settle();
    }

    /// The count and the total after pressing that button so many times.
    std::vector<std::string> step(const std::string& button, int times)
    {
        // Reads the stepper after the last press, so a press beyond a limit shows up as an
        // unchanged count.
        while (times-- > 0)
            this->press("vil_inven_cal_" + button + ".png");
        const auto shown = this->texts(this->template find<CountStepper>());
        return {shown.at(0), shown.at(1)};
    }

    StoreSheet& sheet() { return this->template waitFor<StoreSheet>(); }
    // A copy of the server's record at this moment; call it again after a purchase or sale to see
    // the new gold and bag.
    standin::Character hero() { return this->server.character(this->HERO); }
};

using Store = InTheStore<Journey>;
using StoreScreens = InTheStore<BilingualJourney>;

TEST_P(StoreScreens, SellASwordAndAStackUntilTheGoldIsGone)
{
    server.setGold(HERO, 4000);
    openStore();
    press("bt_purc.png");
    dismiss(*this, mainText("STR_SELECT_BUY_ITEM"));

    press(sheet().row(1));
    screenshot<CDialogStore>();
    const engine::Vec2 foot = sheet().worldBox().origin + engine::Vec2{100, 10};
    drag(foot, foot + engine::Vec2{0, 175});
    askToBuy(*this, KNIGHTS_SWORD);
    screenshot<CDialogYesNo>("-buy");
    confirm();
    EXPECT_FALSE(seesPicture("vil_for_slot02.png"));
    EXPECT_EQ(server.countInBag(HERO, KNIGHTS_SWORD), 1);
    expectBagOf(*this, hero());

    openStoreTab(*this, TAP_MATERIALS);
    askToBuy(*this, ITEM_COLD_GEM_1);
    EXPECT_THAT(step("down", 1), ElementsAre("1", "1000"));
    // The sword took 1000 of the 4000 gold. With 3000 left at 1000 a gem the count stops at 3,
    // although the button is pressed four times.
    EXPECT_THAT(step("up", 4), ElementsAre("3", "3000"));
    screenshot<CDialogBuyStoreItems>();
    confirm();
    EXPECT_EQ(server.countInBag(HERO, ITEM_COLD_GEM_1), 3);
    EXPECT_EQ(hero().gold, 0);
    expectBagOf(*this, hero());

    askToBuy(*this, SHORT_SWORD);
    dismiss(*this, mainText("STR_NOT_ENOUGH_GOLD"));
    // Two purchases went through; the one without gold is turned down before a request is sent.
    EXPECT_EQ(server.count("ReqBuyItemGameShop"), 2);
    openStoreTab(*this, TAP_EXTRAS);
    screenshot<CDialogStore>("-extras");
}

TEST_P(StoreScreens, BuyASwordAndPartOfAStackFromThePlayer)
{
    openStore();
    openStoreTab(*this, TAP_SALE);
    press("bt_sell.png");
    dismiss(*this, mainText("STR_SELECT_SALE_ITEM"));

    pickForSale(*this, ITEM_FIRST_SWORD);
    openBagTab(*this, INVEN_TAB_MATERIALS);
    chooseFromBag(*this, BONE_SHARD);
    // All 5 shards at 200 each make 1000. Up stays at this limit, and two steps down give 3 for
    // 600.
    EXPECT_THAT(step("max", 1), ElementsAre("5", "1000"));
    EXPECT_THAT(step("up", 1), ElementsAre("5", "1000"));
    EXPECT_THAT(step("down", 2), ElementsAre("3", "600"));
    screenshot<CDialogCalculator>();
    press("bt_canc.png");
    EXPECT_EQ(sheet().row(1), nullptr);

    // Two picks of the same shard share one row: 2 + 1 = 3 for 600, with 2 left in the bag.
    pickForSale(*this, BONE_SHARD, 2);
    pickForSale(*this, BONE_SHARD, 1);
    screenshot<CDialogStore>("-sale");
    EXPECT_TRUE(sees(mainText("STR_ATTACK_POWER") + " : 2~3", sheet().row(0)));
    EXPECT_THAT(texts(sheet().row(1)),
                ElementsAre(itemFactory().getItem(BONE_SHARD).name.name1 + "(3)", mainText("STR_PRICE") + " : 600"));
    EXPECT_THAT(texts(bagCellOf(*this, BONE_SHARD)), ElementsAre("2"));

    press("bt_sell.png");
    EXPECT_TRUE(sees(" 700 "));
    confirm();
    EXPECT_EQ(sheet().row(0), nullptr);
    // 100 for the sword and 600 for the shards bring the 600 gold at the start to 1300.
    EXPECT_EQ(hero().gold, 1300);
    EXPECT_EQ(server.countInBag(HERO, ITEM_FIRST_SWORD), 0);
    EXPECT_EQ(server.countInBag(HERO, BONE_SHARD), 2);
    expectBagOf(*this, hero());
}

TEST_F(Store, RefusesWhatIsWornAndWhatFindsNoRoom)
{
    server.wear(HERO, server.uidOf(HERO, ITEM_FIRST_SWORD));
    server.wear(HERO, server.give(HERO, ITEM_VIKING_COSTUME));
    server.give(HERO, SHORT_SWORD, 13);
    openStore();
    askToBuy(*this, BROADSWORD);
    dismiss(*this, mainText("STR_NOT_ENOUGH_INVEN"));
    // The refused sword is still chosen, so pressing its row lets go of it, and buying then asks
    // for a choice.
    press(sheet().row(2));
    press("bt_purc.png");
    dismiss(*this, mainText("STR_SELECT_BUY_ITEM"));

    chooseFromBag(*this, ITEM_FIRST_SWORD);
    dismiss(*this, mainText("STR_NOT_USE_STORE"));
    chooseFromBag(*this, ITEM_VIKING_COSTUME);
    dismiss(*this, mainText("STR_NOT_USE_STORE1"));
    EXPECT_THAT(texts(&sheet()), IsEmpty());
}

TEST_F(Store, CancelOnTheSaleTabPutsEachItemBackInItsCell)
{
    server.give(HERO, SHORT_SWORD);
    server.give(HERO, BROADSWORD);
    openStore();
    pickForSale(*this, ITEM_FIRST_SWORD);
    pickForSale(*this, SHORT_SWORD);

    openStoreTab(*this, TAP_EXTRAS);
    // Cancelling on another tab must leave the sale alone: both rows are still there on return.
    press("bt_canc.png");
    openStoreTab(*this, TAP_SALE);
    EXPECT_NE(sheet().row(1), nullptr);
    press("bt_canc.png");
    EXPECT_EQ(sheet().row(0), nullptr);
    expectBagOf(*this, hero());
}

TEST_F(Store, TheTutorialPointsTheWayToOneSwordAndClosesIt)
{
    startPlaying();
    // Switched on after the start, because arriving in the village ends the tutorial.
    tutorial().setTutorialModeOn();
    tutorial().setTutorialScene(SCENE09_BUYSWORD);
    std::vector<std::string> steps;
    engine::notifications().observe(&tutorial(), CTutorial::STEP_DONE,
                                    [&](engine::Object* step) { steps.push_back(engine::TextObject::of(step)); });
    dialogs().ShowStoreDialog();
    const auto fingerIsOn = [&](const engine::Node* button) {
        return seesPicture("fing00.png", button) || seesPicture("fing01.png", button);
    };

    screenshot<CDialogStore>("-tutorial");
    // The sale tab and the bag must do nothing here: the sheet keeps its single row, the sword to
    // buy.
    tap(*buttons("vil_sto_tap_sale00.png").at(0));
    chooseFromBag(*this, ITEM_FIRST_SWORD);
    EXPECT_EQ(sheet().row(1), nullptr);
    // The first press chooses the row and moves the finger to the buy button; the second undoes
    // both, so askToBuy() starts with nothing chosen.
    for (const bool selected : {true, false}) {
        press(sheet().row(0));
        EXPECT_EQ(fingerIsOn(sheet().row(0)), !selected);
        EXPECT_EQ(fingerIsOn(buttons("bt_purc.png").at(0)), selected);
    }

    askToBuy(*this, BROADSWORD);
    confirm();
    EXPECT_THAT(steps, ElementsAre("SCENE09_BUYSWORD_DONE"));
    EXPECT_FALSE(isOpen<CDialogStore>());
    EXPECT_EQ(server.countInBag(HERO, BROADSWORD), 1);
}

IN_EACH_LANGUAGE(StoreScreens);

} // namespace
