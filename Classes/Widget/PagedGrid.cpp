/*
 * Lays buttons out on pages inside a scrolling container. Each button sits in a scroll menu of its
 * own with the same tag, and that tag tells `enableIfInView` which page it belongs to. When a drag
 * ends, `onScrolled` picks the nearest page, makes it current, glides there and reports it to the
 * page handler.
 */
#include "Widget/PagedGrid.h"

#include "Widget/ItemSlot.h"
#include "Widget/PageNotificationRadio.h"
#include "Widget/Placing.h"
#include "Widget/ScrollMenu.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr double GLIDE_SECONDS = 0.2;
constexpr int SELECTION_Z = 2;

constexpr int coverTag(int page)
{
    // Cells use their index as tag in the same container, so covers and cells stay distinct as
    // long as the grid has no more than 100 cells.
    return 100 * page;
}

} // namespace

Vec2 GridShape::centerOf(int index) const
{
    // With 5 columns and 3 rows, index 17 is on the second page: column 17 / 15 * 5 + 17 % 5 = 7,
    // row 2 / 5 = 0. Cells of 10 x 10 put its centre at (75, 25), as y counts from the bottom.
    const int column = index / cellsPerPage() * columns + index % columns;
    const int row = index % cellsPerPage() / columns;
    return {cell.width * (column + 0.5), cell.height * (rows - row - 0.5)};
}

PagedGrid::PagedGrid(GridShape shape, int pages) : ScrollView(shape.pageSize()), m_shape(shape), m_pages(pages)
{
    setContentSize({width() * pages, height()});
    setDirection(ScrollDirection::Horizontal);
    setBounces(false);
}

void PagedGrid::enablePage(int page)
{
    m_page = page;
    for (const auto& child : container()->children()) {
        // The selection frame is a child too, but not a menu, and is passed over.
        if (auto* menu = dynamic_cast<CScrollMenu*>(child.get()))
            enableIfInView(*menu);
    }
}

void PagedGrid::enableIfInView(Menu& menu) const
{
    const bool inView = menu.tag() == coverTag(m_page) || menu.tag() / m_shape.cellsPerPage() == m_page - 1;
    menu.setEnabled(inView);
    menu.childAs<MenuItem>(menu.tag())->setEnabled(inView);
}

void PagedGrid::glideToPage(int page)
{
    // The target page's buttons take touches from the start of the glide, not from its end.
    enablePage(page);
    glideTo({-(page - 1) * width(), offset().y}, GLIDE_SECONDS);
}

Node* PagedGrid::addPageDots(Node* parent)
{
    UxPageNotificationRadio* dots = parent->addChild(UxPageNotificationRadio::create(m_pages));
    setPageHandler({dots, &UxPageNotificationRadio::setPageIndex});
    return dots;
}

void PagedGrid::setCell(int index, const Ptr<MenuItem>& button)
{
    place(button, index, m_shape.centerOf(index));
}

MenuItem* PagedGrid::cell(int index) const
{
    const Node* menu = container()->childByTag(index);
    return menu ? menu->childAs<MenuItem>(index) : nullptr;
}

void PagedGrid::setCover(int page, const Ptr<MenuItem>& button)
{
    place(button, coverTag(page), center() + Vec2{(page - 1) * width(), 0});
}

void PagedGrid::place(const Ptr<MenuItem>& button, int tag, Vec2 position)
{
    // Removing first lets a null button serve to clear the place, and keeps tags unique.
    container()->removeChildByTag(tag);
    if (!button)
        return;
    // The tag has to be set before `enableIfInView`, which finds the button by its menu's tag.
    button->setTag(tag);
    CScrollMenu* menu = addChild(CScrollMenu::create(button), 0, tag);
    menu->setPosition(position);
    enableIfInView(*menu);
}

void PagedGrid::showSelection(int index)
{
    hideSelection();
    m_selectionFrame = addSprite(this, SELECTION_FRAME_PICTURE, m_shape.centerOf(index), SELECTION_Z);
}

void PagedGrid::hideSelection()
{
    container()->removeChild(std::exchange(m_selectionFrame, nullptr));
}

// Exactly half way counts as the lower page.
int PagedGrid::nearestPage() const
{
    // The offset is negative to the right of page 1. With pages 300 wide, -450 gives 1.5 and
    // ceil(2.0) = page 2, while -451 gives page 3. Fractions of a unit are dropped first.
    const float travelled = std::trunc(-offset().x) / width();
    return std::clamp(static_cast<int>(std::ceil(travelled + 0.5f)), 1, m_pages);
}

void PagedGrid::onScrolled()
{
    if (!isTouchMoved()) {
        glideToPage(nearestPage());
        // `glideToPage` has already stored the new page in `m_page`.
        m_onPageChosen(m_page);
    }
    ScrollView::onScrolled();
}
