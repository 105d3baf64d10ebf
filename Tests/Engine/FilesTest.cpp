/*
 * Checks how pictures, sheets, sounds and stored key values behave when files are absent,
 * replaced, cut off or read again. The fixture puts a temporary folder on the search path over the
 * real pack, so a file written there stands in for the one of the same name. Failures are then
 * read from two places: the list of missing assets and the captured log.
 */
#include "Engine/Files.h"

#include "Engine/Audio.h"
#include "Engine/KeyValueStore.h"
#include "Engine/Log.h"
#include "Engine/Missing.h"
#include "Engine/Sprite.h"
#include "Tests/Support/TempFolder.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr auto SHEET = "images/btn/btn.plist";
constexpr auto SHEET_PICTURE = "images/btn/btn.png";

class Assets : public testing::Test
{
protected:
    Assets()
    {
        files().setAssetFolder(support::packFolder());
        files().setSearchPaths({folder.path()});
        frames().removeAll();
        // Throws away what earlier tests have recorded, so that each test sees only its own
        // entries.
        takeMissing();
        setLogSink([this](LogLevel, const std::string& line) { log += line + '\n'; });
    }

    // The sink captures `this`, so it must be removed before the fixture and its `log` are gone.
    ~Assets() override { setLogSink({}); }

    static std::string firstHalfOf(const std::string& name)
    {
        const std::string content = support::readFile(support::packFolder() / name);
        return content.substr(0, content.size() / 2);
    }

    support::TempFolder folder;
    std::string log;
};

TEST_F(Assets, WhatIsMissingGivesNothingAndIsRecorded)
{
    EXPECT_FALSE(Sprite::fromFrame("no.png"));
    EXPECT_FALSE(Sprite::fromFile("no.jpg"));
    // Removing a sheet that was never loaded records nothing, hence four entries for five calls,
    // in the order of the calls.
    frames().addSheet("no.plist");
    frames().removeSheet("no.plist");
    audio().playEffect("no.mp3");
    EXPECT_THAT(takeMissing(), ElementsAre("frame no.png", "picture no.jpg", "sheet no.plist", "sound no.mp3"));
}

TEST_F(Assets, ASpriteOutlivesItsSheetWhichCanBeLoadedAgain)
{
    frames().addSheet(SHEET);
    const auto sprite = Sprite::fromFrame("bt_conf.png");
    frames().removeAll();
    // The sprite keeps its own hold on the texture, so emptying both caches does not affect it.
    textures().remove(SHEET_PICTURE);
    EXPECT_FALSE(frames().has("bt_conf.png"));
    EXPECT_GT(sprite->frame().texture->size().width, 0);

    frames().addSheet(SHEET);
    EXPECT_TRUE(frames().has("bt_conf.png"));
}

TEST_F(Assets, ChangingTheSearchPathsForgetsCachedPicturesWhichAreDecodedByContent)
{
    // PNG data under a .jpg name: the content decides how it is decoded.
    folder.write("picture.jpg", *files().read("images/9patch/editbox.png"));
    const Size before = textures().get("picture.jpg")->size();

    folder.write("other/picture.jpg", *files().read(SHEET_PICTURE));
    // The new folder comes first and wins, but only because the change also drops the cached
    // picture; otherwise the old size would return.
    files().setSearchPaths({folder.path() / "other", folder.path()});
    EXPECT_NE(textures().get("picture.jpg")->size(), before);
}

TEST_F(Assets, ACutOffFileIsAnErrorInTheLog)
{
    // First the picture is cut off, then the sheet. The log is cleared in between, so each name
    // must come from its own failure.
    for (const std::string name : {SHEET_PICTURE, SHEET}) {
        log.clear();
        folder.write(name, firstHalfOf(name));
        frames().addSheet(SHEET);
        EXPECT_FALSE(frames().has("bt_conf.png"));
        EXPECT_THAT(log, HasSubstr(name));
    }

    // JSON that breaks off inside a value; the store gives the default instead of "E".
    folder.write("key-values.json", R"({"language_code": "E)");
    files().setWritableFolder(folder.path());
    EXPECT_EQ(keyValues().getString("language_code", "none"), "none");
    EXPECT_THAT(log, HasSubstr("key-values.json"));
}

TEST_F(Assets, KeyValuesSurviveARestart)
{
    files().setWritableFolder(folder.path());
    keyValues().setString("a@b.c", "검 \"1\"\n");
    keyValues().setInt("count", -3);
    keyValues().setBool("flag", true);

    // A second store shares no memory with the first, so its values come from the file, which the
    // setters wrote without a separate save.
    KeyValueStore restarted;
    EXPECT_EQ(restarted.getString("a@b.c"), "검 \"1\"\n");
    EXPECT_EQ(restarted.getInt("count"), -3);
    EXPECT_TRUE(restarted.getBool("flag"));
    // The key exists but holds a boolean, so reading it as a number gives the default.
    EXPECT_EQ(restarted.getInt("flag", 7), 7);
}

} // namespace
