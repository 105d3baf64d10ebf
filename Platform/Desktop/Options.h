#pragma once

#include "Platform/Platform.h"

#include <filesystem>
#include <vector>

/// What the command line, the settings file and the environment say, in that order of precedence; only the key is
/// taken from the environment first.
struct Options
{
    bool help = false;
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    PlatformSettings settings;
    /// The account that the game services sign in to. Without one, signing in fails.
    std::string gameServicesAccount;
    std::string socialId;

    /// Throws `std::runtime_error` with one line for the user when something is wrong or missing.
    static Options read(const std::vector<std::string>& arguments);

    static std::string usage();
};
