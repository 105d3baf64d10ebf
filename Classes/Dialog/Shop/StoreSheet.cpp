/*
 * Lays out a scrolling column of item plates and draws the frame around a chosen one. The
 * constructor makes the content as high as its rows together and wraps each plate in a menu of its
 * own, giving both the row's index as tag. row() and showSelection() find a plate again through
 * these tags.
 */
#include "Dialog/Shop/StoreSheet.h"

#include "Manager/Texts.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"
#include "Widget/ScrollMenu.h"
#include "Widget/StoreScrollViewController.h"
#include "Widget/SwordPanel.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

constexpr Size ROW{204, CStoreScrollViewController::ROW_HEIGHT};
constexpr float ROWS_IN_VIEW = 2.67f;

// An empty attack text means two lines of text instead of three. If a row were 60 high, a sword
// would have its lines at 46, 30 and 14, and other goods at 39 and 21.
void fillPlate(Node* plate, const StoreSheet::Row& row, float fontSize)
{
    Sprite* thumbnail = addThumbnail(plate, row.item);
    thumbnail->setPosition({thumbnail->width() / 2 + 2, ROW.height / 2});

    const bool isSword = !row.attack.empty();
    const float x = ROW.width * 2 / 3;
    const float margin = isSword ? ROW.height / 6 + 4 : ROW.height / 4 + 6;
    const TextStyle style = systemText(fontSize);
    addLabel(plate, row.title, {.size = fontSize, .box = {135, 45}}, {x, ROW.height - margin});
    addLabel(plate, mainText("STR_PRICE") + " : " + std::to_string(row.price), style,
             {x, isSword ? ROW.height / 2 : margin});
    if (isSword)
        addLabel(plate, mainText("STR_ATTACK_POWER") + " : " + row.attack, style, {x, margin});
}

} // namespace

StoreSheet::StoreSheet(const std::vector<Row>& rows, float fontSize, const MenuItem::Handler& onRowTouched)
    : ScrollView({ROW.width, ROW.height * ROWS_IN_VIEW})
{
    setContentSize({ROW.width, ROW.height * rows.size()});
    container()->setTag(CStoreScrollViewController::CONTAINER_TAG);
    for (int index = 0; index < std::ssize(rows); ++index) {
        const auto plate = makeButton({ITEM_PLATE_PICTURE, ITEM_PLATE_PICTURE}, onRowTouched);
        plate->setTag(index);
        fillPlate(plate.get(), rows[index], fontSize);
        Node* menu = addChild(CScrollMenu::create(plate), 0, index);
        // Heights count from the bottom, so row 0 gets the largest: three rows of 60 have their
        // centres at 150, 90 and 30.
        menu->setPosition({ROW.width / 2, contentSize().height - ROW.height * (index + 0.5)});
    }
    setDirection(ScrollDirection::Vertical);
    setBounces(false);
    scrollToTop();
}

MenuItem* StoreSheet::row(int index) const
{
    const Node* menu = container()->childByTag(index);
    return menu ? menu->childAs<MenuItem>(index) : nullptr;
}

// The index must belong to a row, because the result of row() is used unchecked. The frame takes
// the position of the menu, since the button's own is relative to that menu.
void StoreSheet::showSelection(int index)
{
    hideSelection();
    m_marker = addSprite(this, "vil_for_slot02.png", row(index)->parent()->position(), 2);
}

void StoreSheet::hideSelection()
{
    discard(m_marker);
}
