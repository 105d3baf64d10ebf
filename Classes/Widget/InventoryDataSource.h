/*
 * Pairs a table cell that carries its own selection state with a data source that hands out such
 * cells. The two are not linked: the source remembers an index, while the look of a cell changes
 * only through setSelected and setUnselected.
 */
#pragma once

#include "Engine/Sprite.h"
#include "Engine/TableView.h"

/// An empty item slot that can show a selection frame.
class CInventoryItemCell : public engine::TableCell
{
public:
    CInventoryItemCell();

    void setSelected();
    void setUnselected();

    virtual engine::Sprite* getCellBackground() const { return m_background.get(); }
    // Replaces only the reference; the cell's children stay as they were.
    virtual void setCellBackground(engine::Sprite* sprite) { m_background = sprite; }
    virtual engine::Sprite* getCellSelectedSprite() const { return m_selectedSprite.get(); }
    virtual void setCellSelectedSprite(engine::Sprite* sprite) { m_selectedSprite = sprite; }

private:
    engine::Ptr<engine::Sprite> m_background;
    engine::Ptr<engine::Sprite> m_selectedSprite;
    // Says whether the frame is in front, and must change together with its z.
    bool m_selected = false;
};

/// The slots of a bag with all three pages.
class CInventoryDataSource : public engine::TableDataSource
{
public:
    int cellCount() const override { return 45; }
    engine::Size cellSize() const override;
    engine::Ptr<engine::TableCell> cellAt(engine::TableView& table, int index) override;

    /// -1 for none.
    virtual int getCellLastSelectedIndex() const { return m_lastSelectedIndex; }
    virtual void setCellLastSelectedIndex(int index) { m_lastSelectedIndex = index; }

private:
    // Only stored for callers: cellAt does not read it.
    int m_lastSelectedIndex = -1;
};
