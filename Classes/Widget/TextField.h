#pragma once

#include "Engine/EditBox.h"

/// The game's one-line entry field, with black text, centred on `position`. `maxLength` is in characters.
engine::EditBox* addTextField(engine::Node* parent, const std::string& placeholder, std::size_t maxLength,
                              engine::Vec2 position, engine::Size size = {250, 28});
