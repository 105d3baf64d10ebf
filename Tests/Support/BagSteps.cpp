#include "Tests/Support/BagSteps.h"

#include "Data/ItemFactory.h"

namespace support {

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
    constexpr const char* TABS[] = {"vil_inven_tap_equip00.png", "vil_inven_tap_cons00.png", "vil_inven_tap_mat00.png",
                                    "vil_inven_tap_ext00.png"};
    engine::MenuItem* button = player.buttons(TABS[tab], bagSheet(player).parent()).at(0);
    if (button->isEnabled())
        player.press(button);
}

engine::MenuItem* bagCellOf(Player& player, ITEM_ID item)
{
    const auto cells = player.buttons(itemFactory().getItem(item).image, &bagSheet(player));
    if (cells.empty())
        throw std::runtime_error("the open tab does not show item " + std::to_string(item));
    return std::ranges::min(cells, {}, &engine::Node::tag);
}

void chooseFromBag(Player& player, ITEM_ID item)
{
    player.press(bagCellOf(player, item));
    player.press(bagCellOf(player, item));
}

void dragPages(Player& player, const PagedGrid& grid, float pages)
{
    const engine::Vec2 half{grid.width() * pages / 2, 0};
    player.drag(grid.worldBox().center() + half, grid.worldBox().center() - half);
    player.wait(0.25);
}

} // namespace support
