#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

/// The bytes of the zip archive that English players download. Entries are named relative to `root`.
std::string buildEnglishArchive(const std::filesystem::path& root, const std::vector<std::filesystem::path>& files);

} // namespace pack
