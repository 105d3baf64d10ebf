#pragma once

#include "Engine/Menu.h"
#include "Engine/ScrollView.h"

/// Equal cells, numbered from the upper left row by row, and then on the next page to the right.
struct GridShape
{
    engine::Size cell;
    int columns = 1;
    int rows = 1;

    constexpr int cellsPerPage() const { return columns * rows; }
    constexpr engine::Size pageSize() const { return {cell.width * columns, cell.height * rows}; }
    engine::Vec2 centerOf(int index) const;
};

/// Pages of buttons, side by side, that the finger drags. Let go, the grid glides to the nearest page. Only the
/// buttons of the current page take touches, since clipping does not stop them. Pages count from 1, cells from 0.
class PagedGrid : public engine::ScrollView
{
public:
    PagedGrid(GridShape shape, int pages);

    int pages() const { return m_pages; }
    int page() const { return m_page; }

    /// Makes the page the current one without moving there.
    void enablePage(int page);
    void glideToPage(int page);

    /// Hears of the page that a released drag has chosen, as the glide begins.
    void setPageHandler(engine::Callback<int> handler) { m_onPageChosen = std::move(handler); }

    /// Adds a dot for each page to `parent`, and lets the page handler light them. The caller places them.
    engine::Node* addPageDots(engine::Node* parent);

    /// The button gets the index as its tag, and replaces the one that was there.
    void setCell(int index, const engine::Ptr<engine::MenuItem>& button);
    /// Null for an index without a cell.
    engine::MenuItem* cell(int index) const;

    /// A button in the middle of a page that has no cells. It gets 100 x the page as its tag; null takes it away.
    void setCover(int page, const engine::Ptr<engine::MenuItem>& button);

    /// The frame around the selected cell. There is at most one.
    void showSelection(int index);
    void hideSelection();

protected:
    void onScrolled() override;

private:
    void place(const engine::Ptr<engine::MenuItem>& button, int tag, engine::Vec2 position);
    void enableIfInView(engine::Menu& menu) const;
    int nearestPage() const;

    GridShape m_shape;
    int m_pages;
    int m_page = 1;
    engine::Node* m_selectionFrame = nullptr;
    engine::Callback<int> m_onPageChosen;
};
