#pragma once

#include "StandIn/Assets/Drawing/Image.h"

namespace pack {

struct Frame
{
    std::string name;
    int sourceWidth = 0;
    int sourceHeight = 0;
    Trimmed trimmed;
};

struct Sheet
{
    Image texture;
    std::string propertyList;
};

/// Frames with the same pixels share a rectangle. Throws if they do not fit the largest texture allowed.
Sheet packSheet(const std::string& name, const std::vector<Frame>& frames);

} // namespace pack
