#pragma once

#include "Engine/TableView.h"

/// A table with several cells side by side, spread evenly across the direction in which it scrolls. Scrolling one way,
/// it has as many columns as fit; scrolling both ways, as many as it is told.
class UxMultiColumnTableView : public engine::TableView
{
public:
    static engine::Ptr<UxMultiColumnTableView> create(engine::TableDataSource* source, engine::Size viewSize,
                                                      engine::Ptr<engine::Node> container = nullptr);
    using TableView::TableView;

    void setColCount(unsigned count);

    /// An offset outside the cells, on either side, gives the last one.
    int indexAtOffset(engine::Vec2 offset) override;
    engine::Vec2 offsetOfIndex(int index) override;
    void updateContentSize() override;

private:
    bool isHorizontal() const { return direction() == engine::ScrollDirection::Horizontal; }

    /// Swaps the axes of a horizontal table, so that x is always across the columns and y along them.
    engine::Vec2 upright(engine::Vec2 value) const { return isHorizontal() ? engine::Vec2{value.y, value.x} : value; }

    engine::Vec2 uprightCell() const;
    float slotWidth() const;
    void fitColumns();

    int m_colCount = 1;
};
