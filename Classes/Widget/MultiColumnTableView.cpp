/*
 * Lays out a table's cells in a grid. Calculations are done in upright coordinates, x across the
 * columns and y along the scrolling, and `upright` converts both ways because swapping twice
 * changes nothing. `updateContentSize` settles the column count and the content's size, from which
 * `slotWidth` and the two index conversions follow.
 */
#include "Widget/MultiColumnTableView.h"

#include <algorithm>

using namespace engine;

Ptr<UxMultiColumnTableView> UxMultiColumnTableView::create(TableDataSource* source, Size viewSize, Ptr<Node> container)
{
    auto table = make<UxMultiColumnTableView>(source, viewSize, std::move(container));
    // A virtual call from the base constructor could not reach this class's override, so the size
    // is computed once the object is complete.
    table->updateContentSize();
    return table;
}

void UxMultiColumnTableView::setColCount(unsigned count)
{
    // Zero becomes one, as the count is a divisor elsewhere. In a table that scrolls one way,
    // `fitColumns` overwrites the number.
    m_colCount = std::max(1, static_cast<int>(count));
    if (direction() == ScrollDirection::Both)
        updateContentSize();
}

Vec2 UxMultiColumnTableView::uprightCell() const
{
    const Size cell = source().cellSize();
    return upright({cell.width, cell.height});
}

float UxMultiColumnTableView::slotWidth() const
{
    return (isHorizontal() ? height() : contentSize().width) / m_colCount;
}

void UxMultiColumnTableView::fitColumns()
{
    // At least one column remains even if a cell is wider than the view.
    if (direction() != ScrollDirection::Both)
        m_colCount = std::max(1, static_cast<int>(upright({width(), height()}).x / uprightCell().x));
}

void UxMultiColumnTableView::updateContentSize()
{
    fitColumns();
    // Rounds up, so a partly filled row counts: 10 cells in 4 columns give (10 + 3) / 4 = 3 rows.
    const int rows = (source().cellCount() + m_colCount - 1) / m_colCount;
    Vec2 extent = upright({m_colCount * uprightCell().x, rows * uprightCell().y});
    // `extent` is back in screen axes here. The content is made at least as wide as the view; in a
    // vertical table this is the spare room that `slotWidth` spreads over the columns.
    if (isHorizontal())
        extent.x = std::max(extent.x, width() / container()->scale().x);
    else if (direction() == ScrollDirection::Vertical)
        extent.x = std::max(extent.x, width());
    setContentSize({extent.x, extent.y});
}

int UxMultiColumnTableView::indexAtOffset(Vec2 offset)
{
    fitColumns();
    const Vec2 point = upright(offset);
    const Vec2 cell = uprightCell();
    // Half the spare room is taken off first, so a slot's left margin counts towards the column
    // before it, and in column 0 truncation brings it back to 0.
    const int column = static_cast<int>((point.x - (slotWidth() - cell.x) / 2) / slotWidth());
    const int index = static_cast<int>(point.y / cell.y) * m_colCount + column;
    const int last = source().cellCount() - 1;
    // In an empty table `last` is -1, and so is the result.
    return index >= 0 && index < last ? index : last;
}

// With a view 360 wide and cells of 100 x 80 there are 3 columns with slots of 120. Index 4 is in
// row 1, column 1, at x = 120 + 10 = 130 and y = 80.
Vec2 UxMultiColumnTableView::offsetOfIndex(int index)
{
    const Vec2 cell = uprightCell();
    const int row = index / m_colCount;
    return upright({(index % m_colCount) * slotWidth() + (slotWidth() - cell.x) / 2, row * cell.y});
}
