#pragma once

#include <filesystem>
#include <string>

namespace support {

/// A fresh folder that is removed with everything in it.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    /// Writes a file, with the folders that lead to it, and returns its full path.
    std::filesystem::path write(const std::string& relativePath, const std::string& content) const;

private:
    std::filesystem::path m_path;
};

/// The whole file, or nothing if it cannot be read.
std::string readFile(const std::filesystem::path& path);

/// build/<preset>/
std::filesystem::path buildFolder();

/// The asset pack that all presets share.
std::filesystem::path packFolder();

} // namespace support
