/*
 * Decides which folder pictures are loaded from and judges whether the English download is
 * complete by adding up its file sizes. The first getInstance() runs init(), which sets up the
 * frame cache and search path, so later callers find both ready. The search path and the size
 * check start from the same folder below the engine's writable path.
 */
#include "Manager/ResourceManager.h"

#include "Engine/Files.h"
#include "Engine/Frames.h"
#include "Model/User.h"

#include <Poco/DirectoryIterator.h>
#include <Poco/Exception.h>

#include <algorithm>
#include <limits>

namespace {

constexpr const char* COMMON_SHEETS[] = {"images/item_thum/item_thum.plist", "images/login/login.plist",
                                         "images/btn/btn.plist", "images/village2/village2.plist"};

/// A download that left no more than this was broken off.
constexpr int INCOMPLETE_DOWNLOAD_BYTES = 10'000'000;

std::string englishFolder()
{
    return engine::files().writablePath() + "resource_en";
}

} // namespace

ResourceManager* ResourceManager::getInstance()
{
    static ResourceManager instance;
    [[maybe_unused]] static const bool initialized = instance.init();
    return &instance;
}

std::string ResourceManager::englishImagesFolder()
{
    return englishFolder() + "/images";
}

bool ResourceManager::init()
{
    setResourceSearchPath();
    return true;
}

void ResourceManager::setResourceSearchPath()
{
    // The sheets have the same relative names in either language, so frames are dropped before the
    // path changes and loaded after it.
    engine::frames().removeAll();
    if (user().getUser_LanguageType() == "EN")
        engine::files().setSearchPaths({englishFolder()});
    addCommonSheets();
}

void ResourceManager::addCommonSheets()
{
    for (const char* sheet : COMMON_SHEETS)
        engine::frames().addSheet(sheet);
}

bool ResourceManager::isResourceDownloaded(const std::string& language) const
{
    // Any language but "EN" passes without touching the disk. A missing folder makes the iterator
    // throw, which counts as not downloaded.
    try {
        return language != "EN" || calculateFolderDataSize(englishImagesFolder()) > INCOMPLETE_DOWNLOAD_BYTES;
    } catch (const Poco::FileException&) {
        return false;
    }
}

int ResourceManager::calculateFolderDataSize(const std::string& path) const
{
    Poco::File::FileSize total = 0;
    for (Poco::DirectoryIterator entry(path), end; entry != end; ++entry) {
        if (entry->isDirectory())
            total += calculateFolderDataSize(entry->path());
        else if (entry->isFile())
            total += entry->getSize();
    }
    // Capped, not wrapped: 3,000,000,000 bytes give 2,147,483,647, which still passes the size
    // check.
    return static_cast<int>(std::min<Poco::File::FileSize>(total, std::numeric_limits<int>::max()));
}
