/*
 * Plays purchases in the gem shop and checks the bag, the gold and the gem balance they leave. A
 * test opens the shop with a chosen balance, picks an offer by its picture and buys it in the
 * confirmation popup; the outcome is then read from the server and from the shop's display.
 * Refused and withheld answers cover what happens when a purchase fails or is slow.
 */
#include "Tests/Support/Journey.h"

#include "Dialog/Shop/DialogCashShop.h"
#include "Dialog/Shop/DialogCashShopBuyConfirm.h"
#include "Engine/Frames.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Tests/Support/BagSteps.h"
#include "Tests/Support/PopupSteps.h"
#include "Widget/PageNotificationRadio.h"
#include "Widget/Placing.h"

using support::dragPages;
using testing::Contains;
using testing::ElementsAre;

namespace {

template <class Base>
class InTheGemShop : public Base
{
protected:
    // The gems belong to the account, not to the hero, and are set before the game starts so that
    // it loads this balance.
    void openShopWith(int gems)
    {
        this->addHero();
        this->server.setGems(this->EMAIL, gems);
        this->startPlaying();
        this->press("vil_sta_bt_cash00.png");
    }

    void turnPage() { dragPages(*this, this->template waitFor<PagedGrid>(), 0.6f); }

    void buy()
    {
        this->press(BUY_BUTTON.normal);
        this->settle();
    }

    // Returns all the texts in the shop. The offers are pictures, so the balance is expected to be
    // the only entry.
    std::vector<std::string> gemsShown() { return this->texts(this->template find<CDialogCashShop>()); }
};

using GemShop = InTheGemShop<support::Journey>;
using GemShopScreens = InTheGemShop<support::BilingualJourney>;

TEST_P(GemShopScreens, SellThePotionSetACostumeAndGold)
{
    openShopWith(82);
    screenshot<CDialogCashShop>();
    turnPage();
    screenshot<CDialogCashShop>("-page2");
    // One turn from the first page gives 2, so pages are counted from 1.
    EXPECT_EQ(find<UxPageNotificationRadio>()->getPageIndex(), 2u);
    EXPECT_EQ(buttons("cash_item_hpset.jpg").size(), 1u);
    press("cash_item_hpset.jpg");
    screenshot<CDialogCashShopBuyConfirm>();
    buy();
    EXPECT_EQ(server.countInBag(HERO, ITEM_POTION_LARGE), 5);
    EXPECT_EQ(server.countInBag(HERO, ITEM_POTION_MEDIUM), 5);
    // The set brings five of each potion, and the hero already owns a small one: 5 + 1 = 6. Its
    // price is 25 gems: 82 - 25 = 57.
    EXPECT_EQ(server.countInBag(HERO, ITEM_POTION_SMALL), 6);
    EXPECT_THAT(gemsShown(), ElementsAre("57"));

    press("cash_tap_cos00.png");
    screenshot<CDialogCashShop>("-costumes");
    EXPECT_EQ(buttons("cash_item_cos1.jpg").size(), 1u);
    press("cash_item_cos4.jpg");
    screenshot<CDialogCashShopBuyConfirm>("-costume");
    buy();
    // Costumes are kept in the same list as swords, and the new one is added at its end.
    EXPECT_EQ(warrior().getUser_sword().back().item_id, ITEM_VIKING_COSTUME);

    press("cash_tap_gold00.png");
    screenshot<CDialogCashShop>("-gold");
    EXPECT_FALSE(isOpen<UxPageNotificationRadio>());
    press("cash_gold_30000.jpg");
    screenshot<CDialogCashShopBuyConfirm>("-gold");
    buy();
    EXPECT_EQ(warrior().getMoney(), 50600);
    // The costume and the gold together cost 50 of the remaining 57 gems.
    EXPECT_EQ(server.account(EMAIL).gems, 7);

    press(EXIT_BUTTON.normal);
    EXPECT_FALSE(isOpen<CDialog>());
    EXPECT_THAT(texts(), Contains("7"));
    // Closing the shop must unload its pictures, and opening it again has to bring them back along
    // with the current balance.
    EXPECT_FALSE(engine::frames().has("cash_win.png"));
    press("vil_sta_bt_cash00.png");
    EXPECT_THAT(gemsShown(), ElementsAre("7"));
}

TEST_F(GemShop, ACancelOrTooFewGemsSendNothing)
{
    openShopWith(29);
    press("cash_item_she.jpg");
    // The popup lies over the shop, so this tap must not close anything: the cancel button still
    // has to be there for the next press.
    tap(*buttons(EXIT_BUTTON.normal).at(0));
    press("bt_canc.png");

    press("cash_item_bete.jpg");
    buy();
    dismiss(*this, mainText("STR_NOT_ENOUGH_GEM"));
    EXPECT_FALSE(isOpen<CDialogCashShopBuyConfirm>());
    // Too small a balance is noticed before anything is sent, so the server must not see a single
    // request.
    EXPECT_EQ(server.count("ReqBuyItemCashShop"), 0);
    EXPECT_THAT(gemsShown(), ElementsAre("29"));
}

TEST_F(GemShop, ARefusalCostsNothingAndThePotionSetGoesOn)
{
    openShopWith(25);
    server.refuse("ReqBuyItemCashShop");
    press("cash_item_she.jpg");
    buy();
    EXPECT_THAT(gemsShown(), ElementsAre("25"));

    turnPage();
    // The set is bought in several requests and only one is refused. The large potions are
    // missing, the others are still bought, and 25 - 15 = 10 gems remain.
    server.refuse("ReqBuyItemCashShop");
    press("cash_item_hpset.jpg");
    buy();
    EXPECT_FALSE(isOpen<CDialogCashShopBuyConfirm>());
    EXPECT_EQ(server.countInBag(HERO, ITEM_POTION_LARGE), 0);
    EXPECT_THAT(gemsShown(), ElementsAre("10"));
}

TEST_F(GemShop, ASlowPurchaseCannotBePaidTwice)
{
    openShopWith(20);
    server.hold("ReqBuyItemCashShop");
    press("cash_item_she.jpg");
    buy();
    // Waits until touches are accepted again; otherwise the second tap could be swallowed and the
    // test would prove nothing about paying twice.
    waitUntilTouchable();
    tap(*buttons(BUY_BUTTON.normal).at(0));
    server.release();
    settle();
    EXPECT_EQ(server.count("ReqBuyItemCashShop"), 1);
}

TEST_F(GemShop, EveryOfferHasItsPictures)
{
    openShopWith(0);
    using Offers = std::span<const _shopitem_info>;
    for (const Offers offers :
         {Offers(_gShopItemInfoTable), Offers(_gShopCostumeInfoTable), Offers(_gShopGoldItemInfoTable)}) {
        for (const _shopitem_info& offer : offers) {
            for (const std::string_view picture : {offer.picture, offer.detail_picture})
                EXPECT_TRUE(engine::frames().has(std::string(picture))) << picture;
        }
    }
}

IN_EACH_LANGUAGE(GemShopScreens);

} // namespace
