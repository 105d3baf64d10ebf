#pragma once

#include "Engine/ScrollView.h"

#include <map>

namespace engine {

class TableView;

class TableCell : public Node
{
public:
    /// The row that the cell shows at present.
    int index() const { return m_index; }

private:
    friend class TableView;
    int m_index = -1;
};

class TableDataSource
{
public:
    virtual ~TableDataSource() = default;
    virtual int cellCount() const = 0;
    virtual Size cellSize() const = 0;

    /// Should take a cell back with `TableView::dequeueCell` before it makes a new one.
    virtual Ptr<TableCell> cellAt(TableView& table, int index) = 0;
};

/// A scroll view over equal cells, of which only those in view exist. Vertical at first, with cell 0 at the bottom.
class TableView : public ScrollView
{
public:
    /// The source is not owned. Nothing shows before `reloadData`.
    TableView(TableDataSource* source, Size viewSize, Ptr<Node> container = nullptr);

    /// For a vertical table: puts cell 0 at the top, and starts there at the next `reloadData`.
    void setFillsFromTop(bool fromTop) { m_fillsFromTop = fromTop; }

    /// Called for a tap on a cell, never for a drag.
    void setCellTouchedHandler(Callback<TableCell*> handler) { m_onCellTouched = std::move(handler); }

    void reloadData();

    /// A cell that has left the view, or null.
    Ptr<TableCell> dequeueCell();

    /// Null for a cell that is out of view.
    TableCell* cellAt(int index) const;

    // The layout, in the container's coordinates as if the table were filled from the bottom.
    virtual int indexAtOffset(Vec2 offset);
    virtual Vec2 offsetOfIndex(int index);
    virtual void updateContentSize();

    void onTouchEnded(const Touch& touch) override;

protected:
    TableDataSource& source() const { return *m_source; }
    void onScrolled() override;

private:
    Rect boxOf(int index);
    void recycle(int index);
    void updateCells();

    TableDataSource* m_source;
    bool m_fillsFromTop = false;
    Callback<TableCell*> m_onCellTouched;
    std::map<int, Ptr<TableCell>> m_shownCells;
    std::vector<Ptr<TableCell>> m_freeCells;
};

} // namespace engine
