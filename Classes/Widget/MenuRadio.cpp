/*
 * Makes a menu behave like a group of radio buttons. Whichever way an item is added, `adopt`
 * points its handler at `onSelected`, and `setSelectedIndex` leads there too, so one method does
 * all the switching. The selection is kept as a position among the children, not as a pointer, so
 * removing or reordering children changes which item it means.
 */
#include "Widget/MenuRadio.h"

#include "Widget/Placing.h"

#include <algorithm>

using namespace engine;

void tw::MenuItem::initWithCallback(engine::MenuItem& item, Handler handler)
{
    item.setHandler(std::move(handler));
    item.setEnabled(true);
    item.setSelected(false);
}

Ptr<UxMenuRadio> UxMenuRadio::create(Handler onSelection, const Items& items)
{
    auto menu = make<UxMenuRadio>();
    menu->initWithItems(std::move(onSelection), items);
    return menu;
}

void UxMenuRadio::initWithItems(Handler onSelection, const Items& items)
{
    // Rising z values keep the items in the order of the list, which the index depends on.
    for (int z = 0; const auto& item : items)
        addChild(item, z++);
    initWithTarget(std::move(onSelection));
}

void UxMenuRadio::adopt(const Ptr<Node>& child, int z, int tag)
{
    if (auto* item = dynamic_cast<MenuItem*>(child.get()))
        tw::MenuItem::initWithCallback(*item, {this, &UxMenuRadio::onSelected});
    // An item added without a tag gets 0, so tags do not tell such items apart; use the index.
    Menu::adopt(child, z, tag == NO_TAG ? 0 : tag);
}

MenuItem* UxMenuRadio::itemAt(int index) const
{
    return index >= 0 && index < std::ssize(children()) ? dynamic_cast<MenuItem*>(children()[index].get()) : nullptr;
}

void UxMenuRadio::setSelectedIndex(int index)
{
    onSelected(itemAt(index));
}

void UxMenuRadio::onSelected(MenuItem* item)
{
    // `setSelectedIndex` passes null for a bad index. Null matches no child, so the selection
    // stays as it was and the handler is not called.
    const auto found = std::ranges::find(children(), item, &Ptr<Node>::get);
    if (found == children().end())
        return;

    // The previous item is enabled before the new one is disabled. When both are the same item,
    // the reverse order would leave it pressable. Before the first choice this is item 0, which is
    // enabled already.
    if (MenuItem* previous = getSelectedMenuItem())
        previous->setEnabled(true);
    m_selectedIndex = static_cast<int>(found - children().begin());
    item->setEnabled(false);
    item->setSelected(true);
    // Called last, so the handler already sees the new index and item. Choosing the selected index
    // again in code calls it again.
    m_onSelection(this);
}

UxMenuRadio* addTabBar(Node* parent, const std::vector<std::string>& stems, Vec2 position,
                       UxMenuRadio::Handler onSelection)
{
    UxMenuRadio::Items tabs;
    // The stem "tab" gives "tab00.png" and "tab01.png". No handler is passed, since `adopt` would
    // replace it.
    for (const std::string& stem : stems)
        tabs.push_back(makeButton({stem + "00.png", stem + "01.png"}));
    UxMenuRadio* bar = parent->addChild(UxMenuRadio::create(std::move(onSelection), tabs));
    bar->alignInRow(0);
    bar->setPosition(position);
    return bar;
}
