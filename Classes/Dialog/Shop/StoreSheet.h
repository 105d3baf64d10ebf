#pragma once

#include "Data/ItemId.h"
#include "Engine/Menu.h"
#include "Engine/ScrollView.h"

/// One of the store's lists: a column of plates that the finger drags up and down. It starts at the top.
class StoreSheet : public engine::ScrollView
{
public:
    struct Row
    {
        ITEM_ID item = ITEM_NONE;
        std::string title;
        int price = 0;
        std::string attack; ///< Only for a sword.
    };

    /// Each row's button is tagged with its index.
    StoreSheet(const std::vector<Row>& rows, float fontSize, const engine::MenuItem::Handler& onRowTouched = {});

    /// Null for an index without a row.
    engine::MenuItem* row(int index) const;

    /// The frame around the selected row. There is at most one.
    void showSelection(int index);
    void hideSelection();

private:
    engine::Node* m_marker = nullptr;
};
