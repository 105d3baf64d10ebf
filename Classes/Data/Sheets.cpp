#include "Data/Sheets.h"

#include "Engine/Frames.h"

#include <filesystem>

void unloadSheet(const std::string& propertyList)
{
    engine::frames().removeSheet(propertyList);
    engine::textures().remove(std::filesystem::path(propertyList).replace_extension(".png"));
}
