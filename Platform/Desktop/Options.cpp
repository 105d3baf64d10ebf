/*
 * Builds the program's options from the command line, a settings file and the environment.
 * Arguments and file lines become maps with the same key names, which readOptions merges so that
 * the command line wins. readSettings then checks addresses and the key, and anything not given
 * falls back to a default. Problems surface as exceptions, which Options::read passes on as
 * std::runtime_error.
 */
#include "Platform/Desktop/Options.h"

#include <Poco/Environment.h>
#include <Poco/NumberParser.h>
#include <Poco/Util/OptionProcessor.h>
#include <Poco/Util/OptionSet.h>
#include <Poco/Util/PropertyFileConfiguration.h>

#include <algorithm>
#include <map>
#include <optional>

namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, std::string>;

constexpr std::size_t KEY_SIZE = 16;
// "config" and "data_dir" are not accepted in the file, since they decide which file is read.
constexpr std::string_view FILE_KEYS[] = {
    "assets", "server", "web_host", "graph_host", "cipher_key", "social_id", "game_services_account"};

struct Address
{
    std::string host;
    std::optional<int> port;
};

Address parseAddress(const std::string& setting, const std::string& text)
{
    // Splits at the first colon: "localhost:8080" gives "localhost" and 8080, and "localhost"
    // alone leaves the port unset. "localhost:" fails for want of a number, and "::1" because its
    // host is empty.
    const std::size_t colon = text.find(':');
    Address address{text.substr(0, colon), std::nullopt};
    bool valid = !address.host.empty() && address.host.find_first_of("/ ") == std::string::npos;
    if (colon != std::string::npos) {
        int port = 0;
        valid = valid && Poco::NumberParser::tryParse(text.substr(colon + 1), port) && port > 0 && port <= 65535;
        address.port = port;
    }
    if (!valid)
        throw std::runtime_error(setting + " must be HOST or HOST:PORT, not \"" + text + '"');
    return address;
}

/// By the names of the settings file: "--web-host" is "web_host".
Values readArguments(const std::vector<std::string>& arguments)
{
    Poco::Util::OptionSet known;
    known.addOption({"help", "h"});
    for (const char* name : {"config", "data-dir", "assets", "server", "web-host"})
        known.addOption(Poco::Util::Option(name, "").argument("VALUE"));

    Poco::Util::OptionProcessor processor(known);
    Values values;
    for (const std::string& argument : arguments) {
        std::string name;
        std::string value;
        if (!processor.process(argument, name, value))
            throw std::runtime_error("unexpected argument \"" + argument + "\"; see --help");
        std::ranges::replace(name, '-', '_');
        if (!name.empty())
            values[name] = value;
    }
    processor.checkRequired();
    return values;
}

Values readSettingsFile(const fs::path& path)
{
    // The reader would wait for the end of a folder's text for ever.
    if (fs::is_directory(path))
        throw std::runtime_error(path.string() + " is a folder, not a settings file");
    // Poco's configurations count their references, and the AutoPtr takes over the first one.
    const Poco::AutoPtr file(new Poco::Util::PropertyFileConfiguration(path.string()));
    std::vector<std::string> keys;
    file->keys(keys);

    Values values;
    for (const std::string& key : keys) {
        // The line is not quoted: it may be a key that has lost its name.
        if (std::ranges::find(FILE_KEYS, key) == std::end(FILE_KEYS))
            throw std::runtime_error(path.string() + " has an unknown setting; see --help");
        // The raw string leaves "${...}" as written, where getString would try to expand it.
        values[key] = file->getRawString(key);
    }
    return values;
}

fs::path defaultDataFolder()
{
    // An empty XDG_DATA_HOME counts as unset. With HOME "/home/user" the result is then
    // "/home/user/.local/share/velmorant".
    const std::string base = Poco::Environment::get("XDG_DATA_HOME", "");
    return (base.empty() ? fs::path(Poco::Environment::get("HOME", ".")) / ".local/share" : fs::path(base)) /
           "velmorant";
}

/// The program is build/<preset>/bin/velmorant, and the pack build/pack.
fs::path defaultAssetFolder()
{
    // The link names the running program, so the working directory does not matter:
    // "/src/build/debug/bin/velmorant" leads to "/src/build/pack".
    return (fs::read_symlink("/proc/self/exe").parent_path() / "../../pack").lexically_normal();
}

PlatformSettings readSettings(Values& values)
{
    PlatformSettings settings;
    if (values.contains("server")) {
        const Address server = parseAddress("server", values["server"]);
        settings.serverHost = server.host;
        // An address without a port keeps the port that PlatformSettings starts with.
        settings.serverPort = server.port.value_or(settings.serverPort);
    }
    for (auto [name, host] : {std::pair{"web_host", &settings.webHost}, {"graph_host", &settings.graphHost}}) {
        if (values.contains(name)) {
            // Called only for its check: unlike the server's, these addresses are stored whole,
            // with their port.
            parseAddress(name, values[name]);
            *host = values[name];
        }
    }
    // The variable wins whenever it is set, even to nothing, which then fails the size check. The
    // size counts bytes, so a letter outside ASCII takes more than one in UTF-8.
    settings.cipherKey = Poco::Environment::get("VELMORANT_CIPHER_KEY", values["cipher_key"]);
    if (settings.cipherKey.size() != KEY_SIZE)
        throw std::runtime_error("the cipher key must be 16 bytes: set VELMORANT_CIPHER_KEY, or cipher_key in the "
                                 "settings file");
    return settings;
}

Options readOptions(const std::vector<std::string>& arguments)
{
    Values values = readArguments(arguments);
    // Comes before everything that can fail for lack of a key or an asset pack, so the help can be
    // had without them.
    if (values.contains("help"))
        return {.help = true};

    Options options;
    // Settled before the file is read, because the default settings file lies in this folder.
    options.dataFolder = values.contains("data_dir") ? fs::path(values["data_dir"]) : defaultDataFolder();
    // merge keeps entries that already exist, so a "server" from the command line hides the one in
    // the file. A file named by --config has to exist, while the default one may be absent.
    if (values.contains("config"))
        values.merge(readSettingsFile(values["config"]));
    else if (const fs::path file = options.dataFolder / "settings.properties"; fs::exists(file))
        values.merge(readSettingsFile(file));

    options.settings = readSettings(values);
    // Indexing yields an empty string for a missing setting, which signIn takes as having no
    // account.
    options.gameServicesAccount = values["game_services_account"];
    options.socialId = values["social_id"];
    options.assetFolder = values.contains("assets") ? fs::path(values["assets"]) : defaultAssetFolder();
    // Checked here so that a wrong folder is reported at the start, and not picture by picture.
    if (!fs::is_directory(options.assetFolder / "images"))
        throw std::runtime_error("there is no asset pack in " + options.assetFolder.string() + "; ./run.sh builds it");
    return options;
}

} // namespace

Options Options::read(const std::vector<std::string>& arguments)
{
    try {
        return readOptions(arguments);
    } catch (const Poco::Exception& error) {
        // Poco's exceptions do not derive from std::runtime_error and need converting; errors of
        // std::filesystem do, and pass through unchanged.
        throw std::runtime_error(error.displayText());
    }
}

std::string Options::usage()
{
    // The text is written by hand, so a change to the option names, FILE_KEYS or the default
    // folders has to be repeated here.
    return R"(Usage: velmorant [OPTION]...

  --config FILE           the settings file (default: settings.properties in the data folder)
  --data-dir DIR          where the game keeps its files (default: $XDG_DATA_HOME/velmorant)
  --assets DIR            the asset pack (default: the one built with this program)
  --server HOST[:PORT]    the game server (default: 127.0.0.1:21000)
  --web-host HOST[:PORT]  the web host (default: 127.0.0.1:21080)
  --help                  this text

The settings file has lines of the form "name = value":

  cipher_key              the server's key, 16 bytes; VELMORANT_CIPHER_KEY overrides it
  assets, server, web_host
                          as the options above, which override them
  game_services_account   the account that "Sign in with Google" uses; without it that fails
  graph_host, social_id   the social network's picture host, and the player's id there
)";
}
