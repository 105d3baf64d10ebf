/*
 * Switches the store's rows on and off as the list scrolls, so that only rows at least half in
 * view take presses.
 */
#include "Widget/StoreScrollViewController.h"

#include "Widget/ScrollMenu.h"

using namespace engine;

void CStoreScrollViewController::scrollViewDidScroll(ScrollView* view)
{
    if (view->isTouchMoved())
        return;

    // A row counts as hidden when more than half of it is.
    const auto rowsHiddenIn = [](float length) {
        const int whole = static_cast<int>(length / ROW_HEIGHT);
        return whole + (length - whole * ROW_HEIGHT > ROW_HEIGHT / 2.0f ? 1 : 0);
    };
    const float content = view->contentSize().height;
    const int rows = static_cast<int>(content / ROW_HEIGHT);
    // With 720 of content, a view of 288 and an offset of -392, 40 is hidden above and 392 below:
    // that is 1 and 5 rows, so rows 1 to 4 stay enabled.
    setPageButtonTouchEnable(view, rowsHiddenIn(content - view->height() + view->offset().y),
                             rows - 1 - rowsHiddenIn(-view->offset().y));
}

void CStoreScrollViewController::setPageButtonTouchEnable(ScrollView* view, int first, int last)
{
    const Node* container = view ? view->childByTag(CONTAINER_TAG) : nullptr;
    if (!container)
        return;

    for (const auto& child : container->children()) {
        // Children that are no CScrollMenu, or have no item under the menu's own tag, are left as
        // they are.
        auto* menu = dynamic_cast<CScrollMenu*>(child.get());
        if (auto* item = menu ? menu->childAs<PictureItem>(menu->tag()) : nullptr) {
            const bool inView = first <= menu->tag() && menu->tag() <= last;
            menu->setEnabled(inView);
            item->setEnabled(inView);
        }
    }
}
