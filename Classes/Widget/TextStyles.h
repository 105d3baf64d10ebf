#pragma once

#include "Engine/Label.h"

// White text in the game's font. A style is a plain record: copy it and change what differs.

inline constexpr engine::Color YELLOW{255, 255, 0};
inline constexpr engine::Color BEIGE{190, 176, 157};

engine::TextStyle gameText(float size, engine::Size box = {}, engine::Align align = engine::Align::Center,
                           engine::VAlign valign = engine::VAlign::Center);

/// The platform's font, without a box.
engine::TextStyle systemText(float size);

engine::TextStyle popupTitleStyle();
engine::TextStyle popupMessageStyle(float sizeChange = 0);
