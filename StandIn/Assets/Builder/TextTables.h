#pragma once

#include <filesystem>
#include <string>

namespace pack {

/// The bytes of the localization database, from a folder that has a sub-folder of text tables for each of its tables.
std::string buildLocalizationDatabase(const std::filesystem::path& folder);

} // namespace pack
