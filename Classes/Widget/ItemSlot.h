#pragma once

#include "Data/ItemId.h"
#include "Engine/Label.h"
#include "Engine/Menu.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"

#include <optional>

inline constexpr float ITEM_SLOT_SIZE = 67;
inline constexpr const char* ITEM_SLOT_PICTURE = "vil_inven_itemslot00.png";
inline constexpr const char* SELECTION_FRAME_PICTURE = "vil_inven_itemslot01.png";
inline constexpr const char* GOLD_THUMBNAIL = "sum_it_52.jpg";

/// What one slot shows.
struct SlotContent
{
    ITEM_ID item = ITEM_NONE;
    std::optional<int> count;
};

/// Centres the item's thumbnail on `slot`. An item that the catalogue does not know looks like gold.
engine::Sprite* addThumbnail(engine::Node* slot, ITEM_ID item);

/// Writes into the upper right corner of a thumbnail.
engine::Label* addCountLabel(engine::Node* thumbnail, const std::string& text);

/// The size of a stack, in the upper left corner of a cell of the bag or the storage.
void addStackCount(engine::Node* cell, int count);

/// "+3" in the lower right corner of a sword's cell or thumbnail; nothing for a sword that is not enchanted.
void addEnchantLevel(engine::Node* picture, int plus);

/// A slot with its thumbnail and, if it has one, its count.
engine::Sprite* addItemSlot(engine::Node* parent, const SlotContent& content, engine::Vec2 position);

/// An empty slot that can be pressed.
engine::MenuItem* addSlotButton(engine::Node* parent, engine::Vec2 position, engine::MenuItem::Handler handler,
                                int tag);

/// Takes the selection frame from where it is, if there is one, and puts it around `picture`. Below z 0 it is behind
/// it.
void moveSelectionFrame(engine::Node*& frame, engine::Node* picture, int z = 0);

/// A row of slots, centred on its position. It shows five and scrolls to the rest.
engine::Ptr<engine::ScrollView> makeItemStrip(const std::vector<SlotContent>& contents);

enum class Currency
{
    Gold,
    Gems
};

/// A plate with a coin or a gem on it. Returns the label of the amount.
engine::Label* addPurse(engine::Node* parent, Currency currency, int amount, engine::Vec2 position);
