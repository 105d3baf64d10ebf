#pragma once

#include "Engine/ScrollView.h"

/// Lets only the rows of the store's list that are in view take touches, since clipping does not stop them. Each row
/// is a `CScrollMenu` with one item, both tagged with the row's number from the top.
class CStoreScrollViewController : public engine::Object, public engine::ScrollViewDelegate
{
public:
    static constexpr int CONTAINER_TAG = 5555;
    static constexpr int ROW_HEIGHT = 72;

    void scrollViewDidScroll(engine::ScrollView* view) override;

    /// Enables the rows `first` to `last` and disables the others.
    void setPageButtonTouchEnable(engine::ScrollView* view, int first, int last);
};
