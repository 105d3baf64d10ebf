/*
 * Turns asset names into full paths, reads whole files and replaces files on disk. Lookups try the
 * search paths in order and then the asset folder, all under one mutex that also guards the
 * generation count. Setting either of these raises the count; the writable folder is not searched
 * and leaves it alone.
 */
#include "Engine/Files.h"

#include "Engine/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {
namespace {

bool isFile(const fs::path& path)
{
    std::error_code error;
    // The overload with an error code does not throw; a path that cannot be examined counts as no
    // file.
    return fs::is_regular_file(path, error);
}

} // namespace

void Files::setAssetFolder(const std::string& folder)
{
    const std::scoped_lock lock(m_mutex);
    m_assetFolder = fs::absolute(folder);
    ++m_generation;
}

void Files::setWritableFolder(const std::string& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        logError("cannot create ", folder, ": ", error.message());

    const std::scoped_lock lock(m_mutex);
    // Appending an empty component adds the closing separator, so "/data/save" becomes
    // "/data/save/".
    m_writableFolder = folder.empty() ? fs::path() : fs::absolute(folder) / "";
}

std::string Files::writablePath() const
{
    const std::scoped_lock lock(m_mutex);
    return m_writableFolder;
}

void Files::setSearchPaths(std::vector<std::string> folders)
{
    const std::scoped_lock lock(m_mutex);
    m_searchPaths = std::move(folders);
    ++m_generation;
}

int Files::generation() const
{
    const std::scoped_lock lock(m_mutex);
    return m_generation;
}

std::string Files::resolve(const std::string& name) const
{
    // Appending an absolute path replaces what stands before it.
    const std::scoped_lock lock(m_mutex);
    for (const std::string& folder : m_searchPaths) {
        if (const fs::path path = fs::path(folder) / name; isFile(path))
            return path;
    }
    const fs::path path = fs::path(m_assetFolder) / name;
    return isFile(path) ? path.string() : std::string();
}

std::optional<std::string> Files::read(const std::string& name) const
{
    const std::ifstream file(resolve(name), std::ios::binary);
    // An unresolved name gives an empty path, which fails to open. An existing but empty file
    // still yields an empty text, not nullopt.
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

Files& files()
{
    static auto& instance = *new Files;
    return instance;
}

bool writeFileAtomically(const std::string& path, std::string_view content)
{
    const std::string temporary = path + ".tmp";
    std::ofstream file(temporary, std::ios::binary);
    file << content;
    // Closing flushes the buffer, so a late write error, such as a full disk, shows in the
    // stream's state before the rename.
    file.close();

    std::error_code error;
    if (file)
        fs::rename(temporary, path, error);
    if (file && !error)
        return true;

    logError("cannot write ", path);
    fs::remove(temporary, error);
    return false;
}

} // namespace engine
