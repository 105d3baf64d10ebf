#pragma once

#include "Engine/Sprite.h"

/// How full a bar is, from 0 to 1. One whose maximum is 0 or less is empty.
float barRatio(int value, int maximum);

/// The filling of a bar, centred on `center` while full. Its horizontal scale shows that much of it from the left.
engine::Sprite* addBar(engine::Node* parent, const std::string& picture, engine::Vec2 center, int z = 0);

/// Lets the filling run to its new length.
void glideBar(engine::Node* bar, float ratio);
