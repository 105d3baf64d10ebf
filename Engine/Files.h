#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where assets are looked up and where the game may write. Safe on any thread.
class Files
{
public:
    void setAssetFolder(const std::string& folder);

    /// Creates the folder if need be.
    void setWritableFolder(const std::string& folder);

    /// Ends in "/"; empty until it is set.
    std::string writablePath() const;

    /// Folders that are searched, in order, before the asset folder.
    void setSearchPaths(std::vector<std::string> folders);

    /// Changes whenever a name may have come to mean another file, so that caches can tell that they are stale.
    int generation() const;

    /// The full path of an existing file, or the empty text. An absolute name is taken as it is.
    std::string resolve(const std::string& name) const;

    bool exists(const std::string& name) const { return !resolve(name).empty(); }
    std::optional<std::string> read(const std::string& name) const;

private:
    mutable std::mutex m_mutex;
    std::string m_assetFolder;
    std::string m_writableFolder;
    std::vector<std::string> m_searchPaths;
    int m_generation = 0;
};

Files& files();

/// Replaces the file in one step, so that nobody ever reads half of it. A failure leaves the old file in place.
bool writeFileAtomically(const std::string& path, std::string_view content);

} // namespace engine
