/*
 * Checks single widgets through what a player or a caller can observe: pictures, positions, touch
 * callbacks and timed actions. The fixture starts the game on an empty scene, so the widgets a
 * test adds are the ones it sees and touches. Callbacks append to `chosen`, whose order shows
 * which actions were reported and which were not.
 */
#include "Dialog/Common/Dlgmenu.h"
#include "Dialog/Common/Transparent.h"
#include "Manager/DialogManager.h"
#include "Tests/Support/Journey.h"
#include "Widget/MenuRadio.h"
#include "Widget/PageNotificationRadio.h"
#include "Widget/Placing.h"
#include "Widget/ScrollMenu.h"
#include "Widget/StoreScrollViewController.h"
#include "Widget/Text.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Widgets : public support::Journey
{
protected:
    Widgets() { launchOntoEmptyScene(); }

    static Scene& scene() { return *director().runningScene(); }

    std::vector<int> chosen;
};

TEST_F(Widgets, ARadioMenuKeepsOneItemDownAndReportsEachChange)
{
    const UxMenuRadio::Items tabs{makeButton(CONFIRM_BUTTON), makeButton(CONFIRM_BUTTON), makeButton(CONFIRM_BUTTON)};
    UxMenuRadio* radio = scene().addChild(
        UxMenuRadio::create([&](UxMenuRadio* menu) { chosen.push_back(menu->getSelectedIndex()); }, tabs));
    radio->alignInRow();

    radio->setSelectedIndex(0);
    // There is no tab 7, so this must leave tab 0 down and report nothing. The second tap on tab 2
    // changes nothing either, which leaves 0, 2, 0.
    radio->setSelectedIndex(7);
    for (const int tab : {2, 2, 0})
        tap(*tabs[tab]);
    EXPECT_THAT(chosen, ElementsAre(0, 2, 0));
    EXPECT_THAT(pictures(), ElementsAre("bt_conf1.png", "bt_conf.png", "bt_conf.png"));
}

TEST_F(Widgets, ThePageDotStaysWithinItsPages)
{
    const auto dots = UxPageNotificationRadio::create(3);
    EXPECT_EQ(dots->width(), 38);
    // Three pages have the indexes 0 to 2, so 3 and 7 both end on the last one, at 33. The outer
    // dots sit 5 from the edges: 33 + 5 gives the width of 38.
    for (auto [page, x] : {std::pair{3, 33}, {7, 33}, {0, 5}}) {
        dots->setPageIndex(page);
        EXPECT_EQ(dots->children().back()->position().x, x);
    }
}

TEST_F(Widgets, ADragOverAScrollMenuScrollsAndOnlyRowsInViewTakeTouches)
{
    const auto controller = make<CStoreScrollViewController>();
    ScrollView* list = scene().addChild(make<ScrollView>(Size{200, 288}, make<ColorLayer>(CLEAR, Size{200, 720})));
    list->container()->setTag(CStoreScrollViewController::CONTAINER_TAG);
    list->setDirection(ScrollDirection::Vertical);
    list->setDelegate(controller.get());
    for (int row = 0; row < 10; ++row) {
        const auto item = makeButton(CONFIRM_BUTTON, [this, row] { chosen.push_back(row); });
        item->setTag(row);
        list->addChild(CScrollMenu::create(item), 0, row)->setPosition({100, 720 - 36 - 72 * row});
    }
    list->scrollToTop();

    // At the top the offset is 288 - 720 = -432, so y 170 is 602 in the container, within row 1
    // (576 to 648). Moving by 15 still counts as a tap and moving by 25 does not, but both scroll:
    // -432 + 15 + 25 = -392.
    drag({100, 170}, {100, 185});
    drag({100, 180}, {100, 205});
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_NEAR(list->offset().y, -392, 0.01);

    std::vector<int> enabled;
    for (const MenuItem* item : findAll<MenuItem>()) {
        if (item->isEnabled())
            enabled.push_back(item->tag());
    }
    // The view now covers 392 to 680 of the container. The centres of rows 1 to 4, from 612 down
    // to 396, lie within it; those of row 0 at 684 and row 5 at 324 do not.
    EXPECT_THAT(enabled, ElementsAre(1, 2, 3, 4));
}

TEST_F(Widgets, ANumberGrowsLeftFromItsPositionAndMeasuresOnlyItsPresentText)
{
    CText* number = scene().addChild(CText::create("99999", EFFECT_FIRE_HIT, true));
    // Four glyphs replace five. The left edge must follow the new width while the right edge stays
    // at 0, so a width kept from the first text would fail below.
    number->setText("+2,5");

    EXPECT_THAT(pictures(), ElementsAre("batt_num_fireplus.png", "batt_num_fire02.png", "batt_num_firecom.png",
                                        "batt_num_fire05.png"));
    EXPECT_EQ(number->children().front()->boundingBox().left(), -number->getContentSizeWidth());
    EXPECT_EQ(number->children().back()->boundingBox().right(), 0);
    EXPECT_EQ(number->children()[2]->position().y, -7);
}

TEST_F(Widgets, ADialogWithADurationPlaysItsShowAction)
{
    struct Timed : CDialog
    {
        int getShowAction() const override { return action; }
        float getDuration() const override { return 2; }
        int action = SHOW_BOUNCING;
    };
    // These pointers keep the dialogs alive after they leave the stage, so `closing` can still be
    // asked whether it is on it.
    const auto bouncing = create<Timed>();
    const auto closing = create<Timed>();
    const auto menu = create<CDlgmenu>();
    closing->action = CDialog::SHOW_AND_CLOSE;
    for (const Ptr<CDialog>& dialog : std::vector<Ptr<CDialog>>{bouncing, closing, menu})
        dialogs().pushDialog(dialog, false);

    EXPECT_LT(bouncing->scale().x, 1);
    EXPECT_FALSE(menu->hasRunningActions());
    wait(2);
    EXPECT_EQ(bouncing->scale(), Vec2(1, 1));
    EXPECT_FALSE(closing->isOnStage());
}

TEST_F(Widgets, ABackdropLetsTouchesThroughUnlessItIsToldToWatchForThoseOutsideItsDialog)
{
    struct Watching : CDialog
    {
        using CDialog::onTouchedOutsideDialog;
        bool closeWhenOutsideClicked() const override { return true; }
        void onTouchedOutsideDialog(const Touch&) override { ++outside; }
        int outside = 0;
    };
    addButton(&scene(), CONFIRM_BUTTON, {400, 240}, [&] { chosen.push_back(1); });
    CTransparent* backdrop = scene().addChild(CTransparent::create({0, 0, 0, 120}));
    Watching* dialog = backdrop->addChild(create<Watching>(), 0, CTransparent::DIALOG_TAG);
    dialog->setTouchEnabled(false);
    dialog->setBgNode(dialog->addChild(make<ColorLayer>(BLACK, Size{100, 100})));
    press("bt_conf.png");

    backdrop->setTouchEnabled(true);
    // The first tap falls on the 100 by 100 background and is not counted; the second lies beside
    // it and is. Neither touches the button at 400, 240.
    tap({50, 50});
    tap({200, 50});
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_EQ(dialog->outside, 1);
}

} // namespace
