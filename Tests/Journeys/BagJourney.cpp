#include "Tests/Support/Journey.h"

#include "Data/ItemFactory.h"
#include "Dialog/Common/DialogInventoryExtand.h"
#include "Dialog/Common/DialogOneButton.h"
#include "Engine/Notifications.h"
#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Platform/LoadingIndicator.h"
#include "Scene/Tutorial.h"
#include "Tests/Support/BagSteps.h"
#include "Widget/LayerItemInfo.h"
#include "Widget/PageNotificationRadio.h"

using support::bagCellOf;
using support::bagSheet;
using support::chooseFromBag;
using support::dragPages;
using support::openBagTab;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr ITEM_ID STARTING_MATERIAL = 33;
// Picture of the button that covers a locked page.
constexpr auto COVER = "vil_inven_exp.png";

/// A dialog as the game derives them, with or without the bag.
class Listener : public CDialogInventory
{
public:
    // Without the bag, init() sets up a plain dimmed layer, which shows that a re-sync works on a
    // dialog that draws no cells.
    explicit Listener(bool showsBag) : m_showsBag(showsBag) {}
    bool init() override { return m_showsBag ? CDialogInventory::init() : initWithColor(DIMMED); }

    using CDialogInventory::addGuideToFirstCell;
    using CDialogInventory::lockInventoryTab;

    std::vector<ITEM_ID> chosen;
    // Counts finished re-syncs. The one made by openListener() is the first.
    int syncs = 0;

private:
    void onInventoryCellSelected(_enum_inven_tab, int, const user_items& item) override
    {
        chosen.push_back(item.item_id);
    }

    void onEventCharacterUpdateDone() override
    {
        // The base class ends its own part first, so a test that sees the count rise finds that
        // work done.
        CDialogInventory::onEventCharacterUpdateDone();
        ++syncs;
    }

    bool m_showsBag;
};

// A template, so that the same steps serve the plain and the bilingual journey. Members of the
// base need `this->`, since the compiler cannot look them up in a base that depends on the
// parameter.
template <class Base>
class InTheBag : public Base
{
protected:
    InTheBag() { this->addHero(); }

    // Needs an open bag dialog and returns once the requests have settled. With `redraw` false the
    // client's data is renewed but the cells keep what they show.
    void resync(bool redraw = true)
    {
        this->template waitFor<CDialogInventory>().updateSyncServerData(redraw);
        this->settle();
    }

    void openBag()
    {
        this->startPlaying();
        dialogs().ShowInventoryDialog();
        resync();
    }

    Listener& openListener(bool showsBag = true)
    {
        this->startPlaying();
        const auto listener = engine::create<Listener>(showsBag);
        dialogs().pushDialog(listener, false);
        resync();
        // The local pointer ends here, so the reference is good only while the dialog stays open.
        return *listener;
    }

    // A drag of more than half a page turns one page, and a negative one turns back.
    void turnPage(float pages = 0.8f) { dragPages(*this, bagSheet(*this), pages); }
    unsigned litDot() const { return this->template find<UxPageNotificationRadio>()->getPageIndex(); }

    void pressCoverInView()
    {
        // Pages count from 1 and only locked ones have a cover. With one page open, page 3 has
        // cover 3 - 1 - 1 = 1, the second. On an open page the index would fall below zero, so a
        // locked page must be in view.
        this->press(this->buttons(COVER).at(bagSheet(*this).page() - warrior().getInventory_value() - 1));
    }

    void buyPage()
    {
        // The cover asks before it buys, and the second press confirms.
        pressCoverInView();
        this->press("bt_conf.png");
    }
};

using Bag = InTheBag<support::Journey>;
using BagScreens = InTheBag<support::BilingualJourney>;

TEST_P(BagScreens, ShowTheTabsAndAnItemsDetails)
{
    server.wear(HERO, server.uidOf(HERO, ITEM_FIRST_SWORD));
    server.wear(HERO, server.give(HERO, ITEM_BEAST_KING_COSTUME));
    const int kingsSword = server.giveSword(HERO, {.id = ITEM_BEAST_KING_SWORD});
    for (ITEM_ID sword = 2; sword <= 8; ++sword)
        server.give(HERO, sword);
    server.giveSword(HERO, {.id = 115,
                            .plus = 12,
                            .option = {standin::OptionKind::Luck, 5},
                            .jewels = {ITEM_FIRE_GEM_2, ITEM_COLD_GEM_3, ITEM_POISON_GEM_1, ITEM_STUN_GEM_2}});
    // The amounts follow from the ids: 31, 32 and 64 give 12, 14 and 78.
    for (const ITEM_ID material : {31, 32, 64, ITEM_HOLY_GEM_1})
        server.give(HERO, material, 2 * material - 50);
    openBag();
    screenshot<CDialogInventory>();
    // The sword's "+12", then the prices on the two covers: 10000 gold for the second page and 10
    // gems for the third.
    EXPECT_THAT(texts(&bagSheet(*this)), ElementsAre("+12", "10000", "10"));
    EXPECT_EQ(buttons("inven_e.png").size(), 2u);

    press(bagCellOf(*this, 115));
    const auto& details = screenshot<UxLayerItemInfo>();
    EXPECT_TRUE(sees("+12 " + itemFactory().getItem(115).name.name1));
    EXPECT_TRUE(sees(mainText("STR_ATTACK_POWER") + " : 96 ~ 124"));
    EXPECT_TRUE(sees(mainText("STR_FIRE_DAMAGE") + " +60"));
    EXPECT_TRUE(sees(mainText("STR_LUCKY") + " (5%)"));
    EXPECT_EQ(std::ranges::count(pictures(&details), "inven_jew_non.png"), 6);
    EXPECT_TRUE(seesPicture("inven_jew_1.png"));
    // The details of a sword with this much to tell are tall, and must not run off the bottom of
    // the screen.
    EXPECT_GE(details.worldBox().bottom(), 0);

    press(bagCellOf(*this, ITEM_FIRST_SWORD));
    EXPECT_FALSE(sees(mainText("STR_BASIC_STATUS")));
    tap({100, 440});
    EXPECT_FALSE(isOpen<UxLayerItemInfo>());

    const std::string setBonus = user().isKorean() ? "공격력 5 증가" : "Set : Attack +5";
    press(bagCellOf(*this, ITEM_BEAST_KING_COSTUME));
    EXPECT_FALSE(sees(setBonus));
    // The bonus shows only once the sword of the set is worn along with the costume, and the
    // client learns of that through the re-sync.
    server.wear(HERO, kingsSword);
    resync();
    press(bagSheet(*this).cell(14));
    press(bagCellOf(*this, ITEM_BEAST_KING_COSTUME));
    screenshot<UxLayerItemInfo>("-set");
    EXPECT_TRUE(sees(setBonus));

    openBagTab(*this, INVEN_TAB_MATERIALS);
    press(bagSheet(*this).cell(4));
    EXPECT_LE(screenshot<UxLayerItemInfo>("-plain").worldBox().right(), 800);

    press("vil_sta_bt_nexit00.png");
    EXPECT_FALSE(isOpen<CDialog>());
}

TEST_P(BagScreens, UnlockOnePageWithGoldAndTheNextWithGems)
{
    // Exactly the price of each page, so both purses must end at 0.
    server.setGold(HERO, 10000);
    server.setGems(EMAIL, 10);
    openBag();

    turnPage(0.49f);
    EXPECT_EQ(litDot(), 1u);
    turnPage(0.51f);
    EXPECT_EQ(litDot(), 2u);
    // One page to the right, so a page is 335 wide.
    EXPECT_EQ(bagSheet(*this).offset().x, -335);
    screenshot<CDialogInventory>("-locked");

    turnPage();
    // There is no fourth page, so the second of these drags leaves the third in view.
    turnPage();
    EXPECT_EQ(litDot(), 3u);
    pressCoverInView();
    EXPECT_TRUE(isOpen<CDialogOneButton>()) << "the third page comes after the second";
    press("bt_conf.png");

    // Back to the second page, which has to be bought first.
    turnPage(-0.8f);
    buyPage();
    settle();
    EXPECT_EQ(server.character(HERO).gold, 0);
    EXPECT_THAT(texts(), testing::Contains("0"));
    EXPECT_EQ(buttons(COVER).size(), 1u);
    // With 15 cells to a page, 15 is the first cell of the second page and 44 below is the last of
    // the third. Both can be touched once the covers are gone.
    press(bagSheet(*this).cell(15));

    turnPage();
    buyPage();
    settle();
    EXPECT_EQ(server.character(HERO).bagPages, 3);
    EXPECT_EQ(server.account(EMAIL).gems, 0);
    EXPECT_EQ(user().getCash(), 0);
    EXPECT_THAT(buttons(COVER), IsEmpty());
    press(bagSheet(*this).cell(44));
}

TEST_F(Bag, APageThatCannotBePaidOrIsRefusedStaysLocked)
{
    // One short of each price.
    server.setGold(HERO, 9999);
    server.setGems(EMAIL, 9);
    openBag();
    turnPage();
    buyPage();
    EXPECT_TRUE(sees(mainText("STR_NOT_ENOUGH_GOLD")));
    press("bt_conf.png");

    // Opens the second page on the server's side, so that the next cover is the one that costs
    // gems.
    server.editCharacter(HERO, [](auto& hero) { hero.bagPages = 2; });
    resync();
    turnPage();
    buyPage();
    EXPECT_TRUE(sees(mainText("STR_NOT_ENOUGH_GEM")));
    press("bt_conf.png");
    // The client compares the price with its own purse and sends nothing when that is too small.
    EXPECT_EQ(server.count("ReqInventoryExtend") + server.count("ReqInventoryExtendForCash"), 0);

    // Now the client believes it has enough while the server still holds 9. The request goes out
    // and is refused, and neither the client's gems nor the cover may change.
    user().setCash(10);
    buyPage();
    waitUntilTouchable();
    settle();
    EXPECT_EQ(user().getCash(), 10);
    EXPECT_EQ(buttons(COVER).size(), 1u);
}

TEST_F(Bag, ThePaidCoverCannotBeTouchedBeforeTheResyncHasEnded)
{
    server.setGold(HERO, 20000);
    server.setGems(EMAIL, 20);
    openBag();
    for (int page = 2; page <= 3; ++page) {
        turnPage();
        // The last of the three requests of a re-sync. Holding it keeps the re-sync open after the
        // page is already paid.
        server.hold("ReqCharacterEquipmentsInfo");
        buyPage();
        settle();
        EXPECT_TRUE(LoadingIndicator::isShowing());
        tap(bagSheet(*this));
        EXPECT_FALSE(isOpen<CDialogInventoryExtand>());
        server.release();
        settle();
    }
    // 20000 less one payment of 10000, as the third page costs gems.
    EXPECT_EQ(warrior().getMoney(), 10000);
}

TEST_F(Bag, TheSecondTouchChoosesAndHiddenPagesTakeNone)
{
    server.give(HERO, 2);
    const Listener& bag = openListener();
    press(bagCellOf(*this, ITEM_FIRST_SWORD));
    press(bagCellOf(*this, 2));
    // One touch on each of two items chooses neither. Of the three touches that item 2 gets in
    // all, exactly one chooses it.
    EXPECT_THAT(bag.chosen, IsEmpty());
    press(bagCellOf(*this, 2));
    EXPECT_FALSE(isOpen<UxLayerItemInfo>());
    press(bagCellOf(*this, 2));
    EXPECT_THAT(bag.chosen, ElementsAre(2));

    openBagTab(*this, INVEN_TAB_SUPPLIES);
    // The next page's cover lies under this point but outside the sheet's visible part, so nothing
    // may open on top of the listener.
    tap({770, 200});
    EXPECT_EQ(findAll<CDialog>().size(), 1u) << "the clipped cover beside the sheet reacted";
}

TEST_F(Bag, AResyncRedrawsFromTheFirstCell)
{
    server.give(HERO, 64, 7);
    openListener();
    openBagTab(*this, INVEN_TAB_MATERIALS);
    press(bagSheet(*this).cell(1));
    press(bagSheet(*this).cell(1));

    server.give(HERO, STARTING_MATERIAL, 4);
    resync(false);
    // The hero had 5 and now has 9. Without a redraw the cell still says 5, and the re-sync below
    // brings the 9.
    EXPECT_THAT(texts(bagCellOf(*this, STARTING_MATERIAL)), ElementsAre("5"));
    press(bagSheet(*this).cell(1));
    press(bagSheet(*this).cell(1));
    resync();
    EXPECT_THAT(texts(bagCellOf(*this, STARTING_MATERIAL)), ElementsAre("9"));
}

TEST_F(Bag, AResyncEndsWhicheverStepIsRefusedAndNeedsNoBagOnScreen)
{
    const Listener& dialog = openListener(false);
    int expectedSyncs = 1;
    const auto resyncRefusing = [&](const std::string& request) {
        // Each run puts the server one gold and one sword ahead of what it had, so the returned
        // numbers tell which steps got through.
        server.setGold(HERO, warrior().getMoney() + 1);
        server.give(HERO, 2);
        server.refuse(request);
        resync();
        waitUntil([&] { return dialog.syncs == expectedSyncs + 1; }, "the end of the re-sync");
        ++expectedSyncs;
        EXPECT_FALSE(LoadingIndicator::isShowing());
        return std::tuple(warrior().getMoney(), warrior().getUser_sword().size(),
                          warrior().getUser_detail_sword().size());
    };
    // The refused first step leaves the gold at 600, yet the later steps run and bring the second
    // sword. Next the gold reaches 601 but the list stays at 2. Last the list reaches 4, with the
    // swords missed before, and only the details stay at 2.
    EXPECT_EQ(resyncRefusing("ReqGetCharacterInfoNickname"), std::tuple(600, 2u, 2u));
    EXPECT_EQ(resyncRefusing("ReqMyInventoryItemList"), std::tuple(601, 2u, 2u));
    EXPECT_EQ(resyncRefusing("ReqCharacterEquipmentsInfo"), std::tuple(602, 4u, 2u));

    // With nothing in the bag the same three requests go out and the re-sync still ends.
    server.emptyBag(HERO);
    server.clearExchanges();
    resync();
    EXPECT_THAT(server.requestNames(),
                ElementsAre("ReqGetCharacterInfoNickname", "ReqMyInventoryItemList", "ReqCharacterEquipmentsInfo"));
    EXPECT_EQ(dialog.syncs, expectedSyncs + 1);
    // The dialog must not stay registered once the re-sync is over.
    EXPECT_FALSE(engine::notifications().isObserving(&dialog, CDialogInventory::CHARACTER_UPDATED));
}

TEST_F(Bag, TheTutorialLeavesOnePageAndNoExit)
{
    startPlaying();
    // Set before the dialog is made, as its init() already has to leave out the exit and the
    // locked pages.
    tutorial().setTutorialModeOn();
    const auto bag = engine::create<Listener>(true);
    dialogs().pushDialog(bag, false);
    resync();
    bag->lockInventoryTab(INVEN_TAB_SUPPLIES);
    bag->addGuideToFirstCell();

    EXPECT_THAT(buttons(COVER), IsEmpty());
    EXPECT_THAT(buttons("vil_sta_bt_nexit00.png"), IsEmpty());
    // Neither this tap on another tab nor the drag after it may keep the potion from being chosen.
    tap(*buttons("vil_inven_tap_mat00.png").at(0));
    turnPage();
    chooseFromBag(*this, ITEM_POTION_SMALL);
    EXPECT_THAT(bag->chosen, ElementsAre(ITEM_POTION_SMALL));
}

TEST_P(BagScreens, EveryOptionAndGemCanBeShown)
{
    launchOntoEmptyScene();
    // Most kinds show a signed number, 8 and 9 a percentage, 7 no number and 14 one without a
    // sign. The kinds 0 and 99 stand for unknown ones, which fall back to STR_ETC.
    const struct
    {
        int kind;
        const char* key;
        const char* value;
    } rows[] = {{1, "STR_ATTACK_POWER", " +5"},
                {2, "STR_CRITICAL_DAMAGE", " +5"},
                {3, "STR_COLD_DAMAGE", " +5"},
                {4, "STR_FIRE_DAMAGE", " +5"},
                {5, "STR_BLEED_DAMAGE", " +5"},
                {6, "STR_UNDEAD_DAMAGE", " +5"},
                {7, "STR_STUN", ""},
                {8, "STR_LUCKY", " (5%)"},
                {9, "STR_ITEM_DROP_INCREASE", " (5%)"},
                {10, "STR_EXP_INCREASE", " +5"},
                {11, "STR_CHAOS_INCREASE", " +5"},
                {12, "STR_GOLD_INCREASE", " +5"},
                {13, "STR_PVP_INCREASE", " +5"},
                {14, "STR_MON_ATK_DECREASE", " 5"},
                {15, "STR_HP_INCREASE", " +5"},
                {0, "STR_ETC", ""},
                {99, "STR_ETC", ""}};
    for (const auto& [kind, key, value] : rows)
        EXPECT_EQ(UxLayerItemInfo::getSwordOptionText({.value = 5, .attribute = kind}), mainText(key) + value);

    // Runs over every id below the size of the item map. Each must lead to a picture that exists,
    // and only gems may have one other than the empty slot.
    for (ITEM_ID id = 0; id < itemFactory().getItemInfoMapSize(); ++id) {
        const std::string picture = UxLayerItemInfo::getOptionJewelrySpriteFileName(id);
        EXPECT_TRUE(engine::frames().find(picture)) << picture;
        EXPECT_EQ(picture != "inven_jew_non.png", itemFactory().getItem(id).type == ITEM_TYPE_GEM) << id;
    }
}

IN_EACH_LANGUAGE(BagScreens);

} // namespace
