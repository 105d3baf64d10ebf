/*
 * Reads the command line, then either prints the usage or sets up the folders, platform and audio
 * and runs the application to its end. Runtime errors thrown on the way become one line on the
 * error stream and a failing exit code.
 */
#include "AppDelegate.h"
#include "Engine/Audio.h"
#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Platform/Desktop/DesktopPlatform.h"

#include <cstdlib>
#include <iostream>

namespace {

int play(const Options& options)
{
    // A folder that cannot be created throws a `filesystem_error`, which is also a `runtime_error`
    // and so reaches the handler in `main`.
    std::filesystem::create_directories(options.dataFolder);
    engine::files().setWritableFolder(options.dataFolder);
    engine::files().setAssetFolder(options.assetFolder);
    if (!engine::hasDisplay())
        throw std::runtime_error("there is no display to open a window on");

    DesktopPlatform desktop(options);
    setPlatform(&desktop);
    engine::audio().openDevice();
    engine::logDebug("main: starting the application");
    const int exitCode = AppDelegate().run();
    engine::audio().closeDevice();
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const Options options = Options::read({argv + 1, argv + argc});
        if (!options.help)
            return play(options);
        std::cout << Options::usage();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << "velmorant: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
