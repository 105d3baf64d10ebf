/*
 * Checks that toasts queue up in one shared widget, that tables place, reuse and select their
 * cells, and that the invitation dialog stores the player's network id. Most tests work on an
 * empty scene and read back texts, pictures and positions after taps, drags and waits. The layout
 * test needs no running game, since it only asks a table for its sizes and offsets.
 */
#include "Dialog/Player/DialogInviteFriends.h"
#include "Engine/KeyValueStore.h"
#include "Manager/DialogManager.h"
#include "Model/User.h"
#include "Tests/Support/Journey.h"
#include "Widget/FriendsTableCell.h"
#include "Widget/InventoryDataSource.h"
#include "Widget/MultiColumnTableView.h"
#include "Widget/Notification.h"
#include "Widget/QuestTableDataSource.h"

#include <set>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Toasts = support::Journey;
using Tables = support::Journey;
using Friends = support::BilingualJourney;

TEST_F(Toasts, TakeTurnsEachInItsPlace)
{
    launchOntoEmptyScene();
    Notification& toast = *Notification::getInstance();
    toast.show("one", 1, {}, NOTIFICATION_TOP);
    toast.show("two", 2, {0, 10}, NOTIFICATION_CENTER);
    toast.show("three", 1, {}, NOTIFICATION_LEFT);

    // The toasts last 1, 2 and 1 seconds and are checked after 1.3, 3.6, 3.9 and 5.3. If each
    // takes the same extra time to come and go, that time must lie between 0.3 and about 0.43
    // seconds.
    wait(1.3);
    EXPECT_THAT(texts(), ElementsAre("one"));
    EXPECT_EQ(toast.worldBox().top(), 420);
    EXPECT_EQ(find<Label>()->opacity(), toast.opacity());
    wait(2.3);
    EXPECT_THAT(texts(), ElementsAre("two"));
    // The offset of 0, 10 is added to the centre at 400, 240.
    EXPECT_EQ(toast.worldBox().center(), Vec2(400, 250));
    screenshot("Notification");
    wait(0.3);
    EXPECT_THAT(texts(), ElementsAre("three"));
    EXPECT_EQ(toast.worldBox().left(), 700);
    wait(1.4);
    EXPECT_FALSE(toast.isVisible());
}

TEST(MultiColumnTable, LaysItsCellsOutAcrossTheScrollDirection)
{
    struct SevenCells : TableDataSource
    {
        int cellCount() const override { return 7; }
        Size cellSize() const override { return {100, 100}; }
        Ptr<TableCell> cellAt(TableView&, int) override { return make<TableCell>(); }
    } source;

    // Except with Both, the view decides how many cells stand side by side, at least one; Both
    // takes the 4 from setColCount(). In the second case a width of 260 gives two columns of 130
    // with each cell centred in its own: (130 - 100) / 2 = 15. Index 4 then opens row 2, hence y
    // 200.
    const struct
    {
        ScrollDirection direction;
        Size view;
        Size content;
        Vec2 fifthCell;
    } cases[] = {
        {ScrollDirection::Vertical, {300, 200}, {300, 300}, {100, 100}},
        {ScrollDirection::Vertical, {260, 200}, {260, 400}, {15, 200}},
        {ScrollDirection::Vertical, {50, 200}, {100, 700}, {0, 400}},
        {ScrollDirection::Horizontal, {300, 220}, {400, 200}, {200, 5}},
        {ScrollDirection::Both, {250, 200}, {400, 200}, {0, 100}},
    };
    for (const auto& layout : cases) {
        const auto table = UxMultiColumnTableView::create(&source, layout.view);
        table->setDirection(layout.direction);
        table->setColCount(4);
        table->updateContentSize();
        EXPECT_EQ(table->contentSize(), layout.content);
        EXPECT_EQ(table->offsetOfIndex(4), layout.fifthCell);
        EXPECT_EQ(table->indexAtOffset(layout.fifthCell + Vec2{50, 20}), 4);
        // An offset outside the cells gives the last index instead of failing.
        EXPECT_EQ(table->indexAtOffset({-500, -500}), 6);
    }
}

TEST_F(Tables, ReuseTheirCellsAndTellATapFromADrag)
{
    launchOntoEmptyScene();
    CInventoryDataSource slots;
    TableView* table = director().runningScene()->addChild(UxMultiColumnTableView::create(&slots, {335, 201}));
    table->setFillsFromTop(true);
    table->reloadData();
    std::vector<int> touched;
    table->setCellTouchedHandler([&](TableCell* cell) {
        touched.push_back(cell->index());
        static_cast<CInventoryItemCell*>(cell)->setSelected();
    });

    tap({100, 190});
    std::set<const Node*> cells;
    // The pulls add up to 500, enough to reach the end, where the tap in the lower right corner
    // hits slot 44. None of them may count as a touch. The 20 distinct cells are four rows of
    // five: three that fill the view and one more for a row partly scrolled in.
    for (int pull = 0; pull < 5; ++pull) {
        drag({100, 50}, {100, 150});
        for (const TableCell* cell : findAll<TableCell>())
            cells.insert(cell);
    }
    tap({330, 10});

    EXPECT_THAT(touched, ElementsAre(1, 44));
    EXPECT_EQ(cells.size(), 20u);
    EXPECT_EQ(pictures(table->cellAt(44)).back(), "vil_inven_itemslot01.png");
}

TEST_F(Tables, OfQuestBarsHoldOnlyTheBarsInView)
{
    launchOntoEmptyScene();
    QuestTableDataSource bars;
    director().runningScene()->addChild(make<TableView>(&bars, Size{300, 450}))->reloadData();
    EXPECT_EQ(buttons("vil_que_type_01.png").size(), 3u);
}

TEST_P(Friends, TheInvitationLinksTheAccountOnlyToAKnownId)
{
    launchOntoEmptyScene();
    // Must come before the dialog is confirmed, since the id is looked up under this address
    // below.
    user().setUser_email(EMAIL);
    for (const char* id : {"", "1234"}) {
        phone.socialNetworkId = id;
        dialogs().ShowInviteFriendsDialog();
        screenshot<CDialogInviteFriends>();
        press("bt_conf.png");
        EXPECT_EQ(keyValues().getString(EMAIL), id);
    }
    EXPECT_THAT(texts(), IsEmpty());

    MyGraphUser person;
    person.setProperty(MyGraphUser::ID, "77");
    // The name has to appear as it is in each language, not translated.
    person.setProperty(MyGraphUser::NAME, "친구");
    EXPECT_EQ(director().runningScene()->addChild(make<FriendsTableCell>(person))->getFriendId(), "77");
    EXPECT_THAT(texts(), ElementsAre("친구"));
}

// A TEST_P runs only for the parameters it is instantiated with, which this line supplies.
IN_EACH_LANGUAGE(Friends);

} // namespace
