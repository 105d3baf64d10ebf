#pragma once

#include "Data/ItemInfo.h"
#include "Engine/Menu.h"

#include <array>
#include <optional>

inline constexpr const char* ITEM_PLATE_PICTURE = "vil_for_slot01.png";

/// A plate with an item's picture, name and description, above two rows of three slots for its materials or gems.
class SwordPanel : public engine::Node
{
public:
    static constexpr int SLOTS = 6;

    struct Layout
    {
        engine::Vec2 plate;
        engine::Vec2 thumbnail; ///< On the plate.
        engine::Vec2 slots;     ///< The lower left corner of all six.
    };

    /// With a handler the slots are buttons, each tagged with its index.
    explicit SwordPanel(const Layout& layout, engine::MenuItem::Handler onSlotTouched = {});

    void showItem(const item_info& item, const std::string& title);

    /// Returns the thumbnail, which is darkened for a material that the player lacks.
    engine::Node* showMaterial(int index, ITEM_ID material, bool held);

    /// Counted from the upper left, row by row.
    engine::Node* slot(int index) const { return m_slots.at(index); }
    std::optional<int> slotAt(engine::Vec2 worldPoint) const;

    /// Empties the plate and the slots, also of what others have put there.
    void clear();

private:
    Layout m_layout;
    engine::MenuItem::Handler m_onSlotTouched;
    engine::Node* m_plate = nullptr;
    std::array<engine::Node*, SLOTS> m_slots{};
};
