/*
 * Reads the command line, starts the web host and the game's host, and runs until a signal asks it
 * to stop. Settings are gathered and checked in full before any port is opened. Errors travel as
 * exceptions up to main(), which logs them and returns a failure.
 */
#include "Network/Wire.h"
#include "Network/proto/BaseCommand.pb.h"
#include "StandIn/Server/Game.h"
#include "StandIn/Server/Log.h"
#include "StandIn/Server/Transport/GameHost.h"
#include "StandIn/Server/Transport/WebHost.h"

#include <Poco/AutoPtr.h>
#include <Poco/Environment.h>
#include <Poco/NumberParser.h>
#include <Poco/Util/PropertyFileConfiguration.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <iostream>

namespace fs = std::filesystem;

namespace {

constexpr const char* USAGE = R"(Usage: velmorant-standin --data-dir DIR [OPTION VALUE]...
A game server and web host for Velmorant, on this machine only.

  --data-dir DIR   where the accounts are kept
  --port N         the game's port (21000); 0 takes a free one
  --web-port N     the web host's port (21080); 0 takes a free one
  --assets DIR     the asset pack (the one that was built with this program)
  --config FILE    a properties file with the cipher_key
  --seed N         makes the rolls repeat

The cipher key is the client's: VELMORANT_CIPHER_KEY, or else the one in the file.
)";

struct Settings
{
    fs::path dataFolder;
    // Found from the program's own place and not from the working directory: a program in /b/x/y/
    // looks for /b/pack.
    fs::path packFolder = fs::read_symlink("/proc/self/exe").parent_path() / "../../pack";
    int port = 21000;
    int webPort = 21080;
    // Without --seed each start draws a seed of its own.
    unsigned seed = std::random_device()();
    std::string key;
};

// Turns text that is no number, or one above the limit, into an error that names the option. For a
// port the limit is 65535, so 70000 is refused here and the cast to int after it cannot overflow.
unsigned parseNumber(const std::string& option, const std::string& value, unsigned most)
{
    unsigned number = 0;
    if (!Poco::NumberParser::tryParseUnsigned(value, number) || number > most)
        throw std::runtime_error(option + " needs a number from 0 to " + std::to_string(most));
    return number;
}

std::string readKey(const fs::path& settingsFile)
{
    // The reader would wait for the end of a folder's text for ever.
    if (fs::is_directory(settingsFile))
        throw std::runtime_error(settingsFile.string() + " is a folder, not a settings file");
    // The raw string is taken as it stands, without the expansion of ${...} that getString would
    // do. A file without the entry gives an empty key, which readSettings() refuses unless the
    // environment supplies one.
    return Poco::makeAuto<Poco::Util::PropertyFileConfiguration>(settingsFile.string())->getRawString("cipher_key", "");
}

void applyOption(Settings& settings, const std::string& option, const std::string& value)
{
    // An option that is given twice keeps its last value, because each call overwrites the field.
    if (option == "--data-dir")
        settings.dataFolder = value;
    else if (option == "--assets")
        settings.packFolder = value;
    else if (option == "--port")
        settings.port = static_cast<int>(parseNumber(option, value, UINT16_MAX));
    else if (option == "--web-port")
        settings.webPort = static_cast<int>(parseNumber(option, value, UINT16_MAX));
    else if (option == "--seed")
        settings.seed = parseNumber(option, value, UINT32_MAX);
    else if (option == "--config")
        settings.key = readKey(value);
    else
        throw std::runtime_error("unknown option " + option + "; see --help");
}

// Arguments are taken in pairs of option and value, so a lone option at the end is an error. The
// checks follow the loop because the options may come in any order.
Settings readSettings(const std::vector<std::string>& arguments)
{
    Settings settings;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (i + 1 == arguments.size())
            throw std::runtime_error(arguments[i] + " needs a value; see --help");
        applyOption(settings, arguments[i], arguments[i + 1]);
    }
    // The environment wins over the file, whose key serves only as the default.
    settings.key = Poco::Environment::get("VELMORANT_CIPHER_KEY", settings.key);

    if (settings.dataFolder.empty())
        throw std::runtime_error("--data-dir is missing; see --help");
    if (settings.key.size() != wire::KEY_SIZE)
        throw std::runtime_error("the cipher key must be 16 bytes; set VELMORANT_CIPHER_KEY or use --config");
    if (!fs::is_directory(settings.packFolder))
        throw std::runtime_error("no asset pack at " + settings.packFolder.lexically_normal().string());
    return settings;
}

// Sets up the hosts in the order in which they need each other and blocks until SIGTERM or SIGINT.
// Returning destroys them in reverse, so the game outlives the host whose handler refers to it.
void serveUntilStopped(const Settings& settings)
{
    // Blocked before any thread starts, so that only the wait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // New threads inherit this mask. Were the signals left open, their default action would end
    // the process without running the destructors.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Comes before the game, which needs its URL: with port 0 the number is known only once the
    // port is bound.
    const standin::WebHost web(settings.webPort, settings.packFolder / "web");
    standin::Game game({.dataFolder = settings.dataFolder,
                        .packFolder = settings.packFolder,
                        .webUrl = web.url(),
                        .clock = [] { return std::time(nullptr); },
                        .rolls = standin::Dice::seeded(settings.seed)});
    const standin::GameHost host(settings.port, settings.key,
                                 [&](const tarnwick::Command& request) { return game.answer(request); });
    // With port 0 this line tells which ports were taken. std::endl flushes it, so a reader at the
    // other end of a pipe gets it at once.
    std::cout << "listening: game port " << host.port() << ", web port " << web.port() << std::endl;

    int signal = 0;
    sigwait(&stopSignals, &signal);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Looked for anywhere in the arguments and before they are parsed, so help appears even beside
    // options that would be refused.
    if (std::ranges::count(arguments, "--help") > 0) {
        std::cout << USAGE;
        return EXIT_SUCCESS;
    }
    try {
        serveUntilStopped(readSettings(arguments));
        // Reached after a stop signal, which thus counts as success.
        return EXIT_SUCCESS;
    } catch (const Poco::Exception& error) {
        // Poco::Exception is a std::exception too and has to be caught first: its displayText()
        // carries the message, while what() gives only the kind of error.
        standin::log(error.displayText());
    } catch (const std::exception& error) {
        standin::log(error.what());
    }
    return EXIT_FAILURE;
}
