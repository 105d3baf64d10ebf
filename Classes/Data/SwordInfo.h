#pragma once

#include "Data/ItemId.h"
#include "Engine/Geometry.h"

#include <string>

/// How one sword item is drawn.
struct item_id_sword_info
{
    ITEM_ID item_id = ITEM_NONE;
    int sword_number = 0; ///< Selects the frames; 0 in a record that no lookup has filled.
    std::string sprite_name;
    std::string sprite_name_2;
    engine::Vec2 sword_position;       ///< Beside the warrior on the fight screen.
    engine::Vec2 fight_sword_position; ///< Beside his mirrored opponent.
};
