#pragma once

#include "Engine/Geometry.h"

#include <optional>
#include <string_view>

namespace engine {

/// The size of a PNG or JPEG picture, without decoding it. Nothing for any other content, or if its end is missing.
std::optional<Size> peekPictureSize(std::string_view bytes);

} // namespace engine
