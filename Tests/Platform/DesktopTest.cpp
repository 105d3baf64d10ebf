/*
 * Checks the desktop platform and how its options are read. The DesktopOptions tests write a
 * settings file into a temporary data folder and call Options::read with arguments, looking either
 * at the merged settings or at the message of the exception. The DesktopPlatform tests cover
 * links, language, sign-in and stored credentials; answers to a listener arrive only when the
 * director steps. Several tests change environment variables, which stay changed for the rest of
 * the process.
 */
#include "Engine/Director.h"
#include "Platform/Desktop/DesktopPlatform.h"
#include "Tests/Support/TempFolder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace fs = std::filesystem;

namespace {

class DesktopOptions : public testing::Test
{
protected:
    // Environment variables outlive a test, so a key set by an earlier one is removed first;
    // otherwise it would override the files written here. The data folder is redirected so that
    // the settings of the machine's user are not read.
    DesktopOptions()
    {
        unsetenv("VELMORANT_CIPHER_KEY");
        setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    }

    void writeSettings(const std::string& lines) const { folder.write("velmorant/settings.properties", lines); }

    support::TempFolder folder;
};

TEST_F(DesktopOptions, ArgumentsOverrideTheFileAndTheEnvironmentOverridesItsKey)
{
    writeSettings("cipher_key = 0123456789abcdef\nserver = filed:1\nweb_host = web:8080\n");

    const Options options = Options::read({"--server", "given"});
    EXPECT_EQ(options.dataFolder, folder.path() / "velmorant");
    EXPECT_EQ(options.settings.serverHost, "given");
    // The file says port 1, yet the result is 21000: an argument without a port takes the default,
    // not the port of the setting it replaces.
    EXPECT_EQ(options.settings.serverPort, 21000);
    EXPECT_EQ(options.settings.webHost, "web:8080");
    EXPECT_EQ(options.settings.cipherKey, "0123456789abcdef");

    setenv("VELMORANT_CIPHER_KEY", "fedcba9876543210", 1);
    EXPECT_EQ(Options::read({}).settings.cipherKey, "fedcba9876543210");
}

TEST_F(DesktopOptions, EachMistakeIsNamed)
{
    const std::string key = "cipher_key = 0123456789abcdef\n";
    // A folder with the name of the settings file, so that --data-dir pointing at its parent finds
    // something there that cannot be read as a file.
    const fs::path folderAsFile = folder.path() / "odd/settings.properties";
    fs::create_directories(folderAsFile);
    // Rows that start with the valid key contain just one mistake, so the message cannot come from
    // a missing key. An empty file stands for no key at all, and --cipher-key is refused as an
    // argument even with a valid value.
    const struct
    {
        std::string file;
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {"", {}, "16 bytes"},
        {"cipher_key = short", {}, "16 bytes"},
        {key + "sever = typo", {}, "unknown setting"},
        {key, {"--server", "host:99999"}, "HOST:PORT"},
        {key, {"--web-host", "http://host"}, "HOST:PORT"},
        {key, {"--server"}, "server"},
        {key, {"--cipher-key", "0123456789abcdef"}, "cipher-key"},
        {key, {"stray"}, "unexpected"},
        {key, {"--config", "/nonexistent"}, "/nonexistent"},
        {key, {"--config", folder.path()}, folder.path().string() + " is a folder"},
        {key, {"--data-dir", folderAsFile.parent_path()}, folderAsFile.string() + " is a folder"},
        {key, {"--assets", folder.path()}, "no asset pack"},
    };
    for (const auto& mistake : cases) {
        writeSettings(mistake.file);
        EXPECT_THAT([&] { Options::read(mistake.arguments); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(mistake.message)));
    }
}

TEST(DesktopPlatform, OpensOnlyWebAndStoreLinks)
{
    for (const char* link : {"http://a/b", "https://a", "market://details?id=x"})
        EXPECT_TRUE(DesktopPlatform::isSafeLink(link)) << link;
    for (const char* link : {"", "file:///etc/passwd", "--help", "/bin/sh", "javascript:http://a"})
        EXPECT_FALSE(DesktopPlatform::isSafeLink(link)) << link;
}

TEST(DesktopPlatform, TakesTheLanguageFromTheLocale)
{
    // Built before LC_ALL is set, so the language has to be read from the environment at each
    // call. Languages such as German fall back to English.
    DesktopPlatform desktop({.dataFolder = "."});
    for (auto [locale, language] : {std::pair{"ko_KR.UTF-8", "ko"}, {"de_DE", "en"}, {"C", "en"}}) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(desktop.getLanguageCode(), language);
    }
}

/// Writes down what the platform answers, as "what: detail".
class Listener : public PlatformListener
{
public:
    void onPushTokenReceived(const std::string& token) override { heard.push_back("token: " + token); }
    void onSignInSucceeded(const std::string& email, const std::string& token) override
    {
        heard.push_back("signed in: " + email + ' ' + token);
    }
    void onSignInFailed() override { heard.emplace_back("not signed in"); }

    std::vector<std::string> heard;
};

TEST(DesktopPlatform, AnswersOnALaterFrameAndSignsInOnlyTheAccountOfItsSettings)
{
    Listener listener;
    // The listener belongs to Platform itself, so both platforms below answer to the same one.
    Platform::setListener(&listener);
    DesktopPlatform withAccount({.dataFolder = ".", .gameServicesAccount = "smith@velmorant.test"});
    DesktopPlatform withoutAccount({.dataFolder = "."});

    withAccount.requestRegistered();
    withoutAccount.signIn();
    withAccount.signIn();
    // Nothing may be heard before the director steps, not even the refusal, which needs no outside
    // answer.
    EXPECT_THAT(listener.heard, IsEmpty());
    engine::director().step(1.0 / 60);
    // The answers keep the order of the requests, even across the two platforms.
    EXPECT_THAT(listener.heard,
                ElementsAre("token: desktop", "not signed in", "signed in: smith@velmorant.test desktop"));
    EXPECT_FALSE(withoutAccount.isSignedIn());
    EXPECT_TRUE(withAccount.isSignedIn());
    // The listener is a local variable, so it must be unregistered before it goes out of scope.
    Platform::setListener(nullptr);
}

TEST(DesktopPlatform, WithoutASecretServiceCredentialsLastForTheRunAndNeverReachTheDisk)
{
    // A bus that is not there, so that no keyring of the machine's user is touched.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    const support::TempFolder folder;
    const std::string secret = "hammer-and-tongs-7";
    {
        DesktopPlatform desktop({.dataFolder = folder.path()});
        desktop.storeCredential("password", secret);
        EXPECT_EQ(desktop.readCredential("password"), secret);
        desktop.clearCredential("password");
        EXPECT_EQ(desktop.readCredential("password"), "");
        // Stored again after the clearing, so that the platform still holds the secret when it is
        // destroyed at the end of the block.
        desktop.storeCredential("password", secret);
    }
    // A new platform on the same folder finds nothing, so the password was held only in the memory
    // of the first.
    EXPECT_EQ(DesktopPlatform({.dataFolder = folder.path()}).readCredential("password"), "");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file()) {
            EXPECT_THAT(support::readFile(entry.path()), testing::Not(HasSubstr(secret))) << entry.path();
        }
    }
}

} // namespace
