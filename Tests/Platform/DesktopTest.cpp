#include "Platform/Desktop/DesktopPlatform.h"
#include "Tests/Support/TempFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class DesktopOptions : public testing::Test
{
protected:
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
    EXPECT_EQ(options.settings.serverPort, 21000);
    EXPECT_EQ(options.settings.webHost, "web:8080");
    EXPECT_EQ(options.settings.cipherKey, "0123456789abcdef");

    setenv("VELMORANT_CIPHER_KEY", "fedcba9876543210", 1);
    EXPECT_EQ(Options::read({}).settings.cipherKey, "fedcba9876543210");
}

TEST_F(DesktopOptions, EachMistakeIsNamed)
{
    const std::string key = "cipher_key = 0123456789abcdef\n";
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
    DesktopPlatform desktop({.dataFolder = "."});
    for (auto [locale, language] : {std::pair{"ko_KR.UTF-8", "ko"}, {"de_DE", "en"}, {"C", "en"}}) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(desktop.getLanguageCode(), language);
    }
}

} // namespace
