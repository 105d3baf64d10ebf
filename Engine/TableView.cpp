/*
 * Scrolls over equal cells and keeps nodes in the container just for those in view. `setOffset`
 * leads to `onScrolled`, which recycles the cells that have left the window and asks the source
 * for those that enter it. Recycled cells wait in a free list until the source dequeues them. The
 * layout methods count from the bottom, and `boxOf` turns the result over for a table that fills
 * from the top. A tap is mapped back to an index through the same layout.
 */
#include "Engine/TableView.h"

#include <algorithm>

namespace engine {

TableView::TableView(TableDataSource* source, Size viewSize, Ptr<Node> container)
    : ScrollView(viewSize, std::move(container)), m_source(source)
{
    setDirection(ScrollDirection::Vertical);
    // A spring would move the container without the cells following.
    setBounces(false);
}

void TableView::reloadData()
{
    while (!m_shownCells.empty())
        recycle(m_shownCells.begin()->first);
    // The size has to be set before the offset, because `minOffset` depends on it. `setOffset`
    // then fetches the visible cells anew.
    updateContentSize();
    setOffset({0, m_fillsFromTop ? minOffset().y : 0});
}

Ptr<TableCell> TableView::dequeueCell()
{
    if (m_freeCells.empty())
        return nullptr;
    Ptr<TableCell> cell = m_freeCells.back();
    m_freeCells.pop_back();
    return cell;
}

TableCell* TableView::cellAt(int index) const
{
    const auto found = m_shownCells.find(index);
    return found != m_shownCells.end() ? found->second.get() : nullptr;
}

int TableView::indexAtOffset(Vec2 offset)
{
    const Size cell = m_source->cellSize();
    const float index = direction() == ScrollDirection::Horizontal ? offset.x / cell.width : offset.y / cell.height;
    // With cells 50 high, an offset of 130 gives 2.6 and so index 2. Offsets outside the content
    // yield the nearest cell, and an empty source yields -1, for which no cell is shown.
    return std::min(std::max(static_cast<int>(index), 0), m_source->cellCount() - 1);
}

Vec2 TableView::offsetOfIndex(int index)
{
    const Size cell = m_source->cellSize();
    return direction() == ScrollDirection::Horizontal ? Vec2{cell.width * index, 0} : Vec2{0, cell.height * index};
}

void TableView::updateContentSize()
{
    const Size cell = m_source->cellSize();
    const int count = m_source->cellCount();
    setContentSize(direction() == ScrollDirection::Horizontal ? Size{cell.width * count, height()}
                                                              : Size{width(), cell.height * count});
}

Rect TableView::boxOf(int index)
{
    Rect box{offsetOfIndex(index), m_source->cellSize()};
    // Ten cells of height 50 make a content height of 500. Cell 0 has its top at 50, so it moves
    // to y = 450.
    if (m_fillsFromTop)
        box.origin.y = contentSize().height - box.top();
    return box;
}

void TableView::recycle(int index)
{
    // The free list holds its reference before the cell leaves its parent, so the removal cannot
    // destroy the cell.
    m_freeCells.push_back(m_shownCells.extract(index).mapped());
    m_freeCells.back()->removeFromParent();
}

void TableView::updateCells()
{
    // The visible part in the container's coordinates: an offset of -200 shows what lies from 200
    // upwards.
    const Rect window{-offset(), size()};
    // Entering cells are fetched only after the loop. By then all leaving cells are in the free
    // list, whichever end they left by, and the source can reuse them.
    std::vector<int> entering;
    for (int index = 0; index < m_source->cellCount(); ++index) {
        const Size shown = boxOf(index).intersection(window).size;
        const bool inView = shown.width > 0 && shown.height > 0;
        if (inView && !cellAt(index))
            entering.push_back(index);
        else if (!inView && cellAt(index))
            recycle(index);
    }
    for (const int index : entering) {
        const Ptr<TableCell> cell = m_source->cellAt(*this, index);
        cell->m_index = index;
        cell->setPosition(boxOf(index).origin);
        m_shownCells[index] = addChild(cell);
    }
}

void TableView::onScrolled()
{
    updateCells();
    ScrollView::onScrolled();
}

void TableView::onTouchEnded(const Touch& touch)
{
    // This has to be read before the base call, which resets the drag flag.
    const bool tapped = !isTouchMoved() && containsWorldPoint(touch.location);
    ScrollView::onTouchEnded(touch);
    if (!tapped)
        return;

    const Vec2 point = container()->worldToLocal(touch.location);
    const int index = indexAtOffset({point.x, m_fillsFromTop ? contentSize().height - point.y : point.y});
    // The index is clamped, so a tap beside the cells of a short table still yields one; the box
    // check rejects it.
    if (cellAt(index) && boxOf(index).contains(point))
        m_onCellTouched(cellAt(index));
}

} // namespace engine
