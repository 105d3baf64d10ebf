/*
 * Works the bag's grid by touch and compares its cells with the items the server holds. The steps
 * get the grid from bagSheet when they need it, which throws if the dialog shows none. Looking for
 * an item covers only the open tab, so openBagTab comes first.
 */
#include "Tests/Support/BagSteps.h"

#include "Data/ItemFactory.h"

#include <gmock/gmock.h>

namespace support {

namespace {

/// In the order of _enum_inven_tab, as is the next.
constexpr const char* TABS[] = {"vil_inven_tap_equip00.png", "vil_inven_tap_cons00.png", "vil_inven_tap_mat00.png",
                                "vil_inven_tap_ext00.png"};
constexpr std::array<int, 2> TYPES_OF_TABS[] = {{ITEM_TYPE_SWORD, ITEM_TYPE_ARMOUR},
                                                {ITEM_TYPE_CONSUMABLE},
                                                {ITEM_TYPE_MATERIAL, ITEM_TYPE_GEM},
                                                {ITEM_TYPE_OTHER}};

/// The open tab's is disabled.
engine::MenuItem* tabButton(Player& player, int tab)
{
    return player.buttons(TABS[tab], bagSheet(player).parent()).at(0);
}

void expectOpenTabShows(Player& player, int tab, const standin::Items& bag)
{
    int index = 0;
    for (const standin::Item& item : bag) {
        const item_info info = itemFactory().getItem(item.id);
        if (std::ranges::count(TYPES_OF_TABS[tab], info.type) == 0)
            continue;
        // Equipment carries a label only when its plus is above 0, such as +3; the other tabs show
        // the count, even a 1.
        std::vector<std::string> labels;
        if (tab != INVEN_TAB_EQUIPMENT)
            labels = {std::to_string(item.count)};
        else if (item.plus > 0)
            labels = {"+" + std::to_string(item.plus)};

        // The index moves only for items of this tab, so they must fill the cells in the bag's
        // order without gaps.
        const engine::MenuItem* cell = bagSheet(player).cell(index++);
        EXPECT_TRUE(player.seesPicture(info.image, cell)) << "item " << item.id;
        EXPECT_EQ(player.texts(cell), labels) << "item " << item.id;
    }
    // An empty cell holds a single picture. On a full grid there is no next cell to look at.
    if (const engine::MenuItem* next = bagSheet(player).cell(index)) {
        EXPECT_THAT(player.pictures(next), testing::SizeIs(1)) << "tab " << tab << " shows one item too many";
    }
}

} // namespace

PagedGrid& bagSheet(Player& player)
{
    // The bag's window is in front of any other grid of its dialog.
    PagedGrid* sheet = player.find<PagedGrid>(&player.waitFor<CDialogInventory>());
    if (!sheet)
        throw std::runtime_error("the dialog shows no bag");
    return *sheet;
}

void openBagTab(Player& player, _enum_inven_tab tab)
{
    engine::MenuItem* button = tabButton(player, tab);
    if (button->isEnabled())
        player.press(button);
}

engine::MenuItem* bagCellOf(Player& player, ITEM_ID item)
{
    const auto cells = player.buttons(itemFactory().getItem(item).image, &bagSheet(player));
    if (cells.empty())
        throw std::runtime_error("the open tab does not show item " + std::to_string(item));
    // Several cells can show the same picture; the lowest tag marks the first of them.
    return std::ranges::min(cells, {}, &engine::Node::tag);
}

void chooseFromBag(Player& player, ITEM_ID item)
{
    player.press(bagCellOf(player, item));
    // Searched anew, so that no pointer from before the first touch is used.
    player.press(bagCellOf(player, item));
}

void dragPages(Player& player, const PagedGrid& grid, float pages)
{
    // With a width of 400 and 0.8 pages the touch goes from 160 right of the centre to 160 left of
    // it.
    const engine::Vec2 half{grid.width() * pages / 2, 0};
    player.drag(grid.worldBox().center() + half, grid.worldBox().center() - half);
    player.wait(0.25);
}

void expectBagOf(Player& player, const standin::Character& character)
{
    EXPECT_THAT(player.texts(bagSheet(player).parent()), testing::Contains(std::to_string(character.gold)));
    std::array tabs{INVEN_TAB_EQUIPMENT, INVEN_TAB_SUPPLIES, INVEN_TAB_MATERIALS, INVEN_TAB_ETC};
    // The open tab is known by its disabled button and moves to the front, so it is compared
    // before any press can redraw it.
    std::ranges::partition(tabs, [&](int tab) { return !tabButton(player, tab)->isEnabled(); });
    for (const _enum_inven_tab tab : tabs) {
        openBagTab(player, tab);
        expectOpenTabShows(player, tab, character.bag);
    }
}

} // namespace support
