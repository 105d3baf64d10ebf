#pragma once

#include "StandIn/Assets/Builder/Layer.h"

namespace pack {

/// One picture or sound: a manifest row with its series filled in.
struct Asset
{
    std::string origin;
    std::string name; ///< a frame's name, or a file's path in the pack
    int width = 0;
    int height = 0;
    double seconds = 0;
    std::vector<Layer> layers;

    /// Whether the English archive needs a version of its own.
    bool isLocalized() const;
    Asset inEnglish() const;
    /// Everything that decides the outcome, as text.
    std::string recipe() const;
};

struct Manifest
{
    std::map<std::string, std::vector<Asset>> sheets;
    std::vector<Asset> pictures;
    std::vector<Asset> sounds;
};

/// Reads every manifest in the folder. The syntax is described in docs/asset-pack.md.
Manifest readManifests(const std::filesystem::path& folder);

} // namespace pack
