#pragma once

#include "StandIn/Assets/Drawing/Canvas.h"

#include <array>

namespace pack {

/// One of the village's five places.
struct Building
{
    std::string_view name;
    Point centre; ///< of its button in the square, y down
    /// Around the origin, within about 90 of it.
    void (*draw)(Canvas& canvas);
};

/// From the back of the square to the front.
extern const std::array<Building, 5> BUILDINGS;

} // namespace pack
