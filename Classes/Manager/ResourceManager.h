#pragma once

#include <string>

/// Chooses between the Korean pictures, which come with the game, and the English ones, which are downloaded.
class ResourceManager
{
public:
    /// The first call sets the search path.
    static ResourceManager* getInstance();

    /// The folder that the English archive is unpacked into.
    static std::string englishImagesFolder();

    /// The sheets that every screen may draw from.
    static void addCommonSheets();

    bool init();

    /// Empties the frame cache, makes the player's language the first place to look, and loads the common sheets.
    void setResourceSearchPath();

    bool isResourceDownloaded(const std::string& language) const;

    /// In bytes, with all folders below. Throws Poco::FileException for a folder that cannot be listed.
    int calculateFolderDataSize(const std::string& path) const;
};
