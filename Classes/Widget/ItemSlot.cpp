/*
 * Builds the pieces that show items: slots, thumbnails, counts, selection frames, strips and
 * purses. Most functions add a node to the given parent and return it so that the caller can
 * change it later. addItemSlot combines the smaller ones, and makeItemStrip lines up its slots in
 * a scrolling row.
 */
#include "Widget/ItemSlot.h"

#include "Data/ItemFactory.h"
#include "Manager/TextManager.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

constexpr std::size_t STRIP_SLOTS_IN_VIEW = 5;

} // namespace

Sprite* addThumbnail(Node* slot, ITEM_ID item)
{
    item_info info;
    // An id that the factory does not know gets the gold picture, so info is read only after a
    // successful lookup.
    return addSprite(slot, itemFactory().getItem(item, info) ? info.image : GOLD_THUMBNAIL, slot->center());
}

Label* addCountLabel(Node* thumbnail, const std::string& text)
{
    const TextStyle style{.size = textManager().getItemNameFontSize(),
                          .box = {60, 0},
                          .align = Align::Right,
                          .font = textManager().getItemNameFontName()};
    Label* label = addLabel(thumbnail, text, style, {0, thumbnail->height() - 17});
    label->setAnchor(ANCHOR_BOTTOM_LEFT);
    return label;
}

void addStackCount(Node* cell, int count)
{
    Label* label = cell->addChild(make<Label>(std::to_string(count), systemText(16)));
    // The x is the label's centre. A label 30 wide goes to 15, which keeps its left edge at 0,
    // while one 8 wide stays at 10.
    label->setPosition({std::max(10.0f, label->width() / 2), cell->height() - 10});
}

void addEnchantLevel(Node* picture, int plus)
{
    if (plus > 0)
        addLabel(picture, "+" + std::to_string(plus), systemText(16), {picture->width() - 15, 10});
}

Sprite* addItemSlot(Node* parent, const SlotContent& content, Vec2 position)
{
    Sprite* slot = addSprite(parent, ITEM_SLOT_PICTURE, position);
    Sprite* thumbnail = addThumbnail(slot, content.item);
    // Tests whether a count was given, not its value: a count of 0 is still written.
    if (content.count)
        addCountLabel(thumbnail, std::to_string(*content.count));
    return slot;
}

MenuItem* addSlotButton(Node* parent, Vec2 position, MenuItem::Handler handler, int tag)
{
    // The same picture serves for both states, so a press does not change the look.
    return addButton(parent, {ITEM_SLOT_PICTURE, ITEM_SLOT_PICTURE}, position, std::move(handler), 0, tag);
}

void moveSelectionFrame(Node*& frame, Node* picture, int z)
{
    discard(frame);
    // The frame is passed by reference, so the caller's pointer now names the new one and the next
    // call can discard it.
    frame = addSprite(picture, SELECTION_FRAME_PICTURE, picture->center(), z);
}

Ptr<ScrollView> makeItemStrip(const std::vector<SlotContent>& contents)
{
    const auto row = make<ColorLayer>(CLEAR, Size{ITEM_SLOT_SIZE * contents.size(), ITEM_SLOT_SIZE});
    // The half steps give slot centres: the second slot sits at 1.5 slot sizes.
    for (std::size_t i = 0; i < contents.size(); ++i)
        addItemSlot(row.get(), contents[i], {ITEM_SLOT_SIZE * (i + 0.5), ITEM_SLOT_SIZE / 2});

    // The window grows with the contents up to five slots: 3 items show 3 slots, 8 items show 5
    // and the rest is scrolled to.
    const Size window{ITEM_SLOT_SIZE * std::min(contents.size(), STRIP_SLOTS_IN_VIEW) + 2, ITEM_SLOT_SIZE};
    auto strip = make<ScrollView>(window, row);
    strip->setDirection(ScrollDirection::Horizontal);
    strip->setBounces(false);
    // Lets the anchor count when the caller positions the strip.
    strip->setIgnoresAnchor(false);
    return strip;
}

Label* addPurse(Node* parent, Currency currency, int amount, Vec2 position)
{
    Node* purse = addSprite(parent, currency == Currency::Gold ? "vil_inven_gold.jpg" : "vil_inven_cash.jpg", position);
    // The label is returned rather than the plate, so that the caller can update the amount; the
    // plate is its parent.
    return addLabel(purse, std::to_string(amount), systemText(14), purse->center() + Vec2{20, 0});
}
