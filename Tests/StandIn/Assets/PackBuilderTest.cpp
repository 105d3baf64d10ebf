/*
 * Runs the asset pack builder as a separate process on small manifests and text tables, then
 * inspects what it wrote. Each test fills the sources folder, calls build(), and reads the pack
 * folder through the engine's frame loader, SQLite, a zip reader or plain file access. build()
 * keeps the program's messages in output, which the failing cases and the incremental builds are
 * judged by. Both folders are temporary and belong to one test, so repeated builds within a test
 * see the results of the earlier ones.
 */
#include "Engine/Files.h"
#include "Engine/Frames.h"
#include "Manager/Sqlite.h"
#include "Tests/Support/TempFolder.h"

#include <Poco/Pipe.h>
#include <Poco/PipeStream.h>
#include <Poco/Process.h>
#include <Poco/Zip/Decompress.h>
#include <gmock/gmock.h>

#include <fstream>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

/// Runs the real builder, which has no sanitizers and so cannot be linked in, on sources of the test's own.
class PackBuilder : public testing::Test
{
protected:
    // Returns whether the builder exited with 0, and replaces output with what this run printed to
    // its standard and error streams.
    bool build()
    {
        Poco::Pipe pipe;
        const auto process = Poco::Process::launch(support::buildFolder() / "bin/velmorant-pack",
                                                   {sources.path(), pack.path()}, nullptr, &pipe, &pipe);
        Poco::PipeInputStream stream(pipe);
        // Reads to the end before waiting: a builder that filled the pipe would otherwise block,
        // and wait() would never return.
        output.assign(std::istreambuf_iterator<char>(stream), {});
        return process.wait() == 0;
    }

    std::string built(const std::string& file) const { return support::readFile(pack.path() / file); }

    void loadButtonSheet() const
    {
        engine::files().setAssetFolder(pack.path());
        engine::frames().addSheet("images/btn/btn.plist");
    }

    // Throws when the sheet has no such frame, which fails the test. Call loadButtonSheet() first.
    static engine::Frame frame(const std::string& name) { return engine::frames().find(name).value(); }

    support::TempFolder sources;
    support::TempFolder pack;
    std::string output;
};

TEST_F(PackBuilder, FramesAreTrimmedSharedAndLoadWhereTheyWereDrawn)
{
    // The braces give dot08 to dot10 with their leading zero, and 10~30 moves the box from x = 10
    // in the first frame to x = 30 in the last.
    sources.write("Manifests/a.txt", "[sheet btn]\ndot{08..10}.png 100x60 box color=red rect=10~30,5,20,8\n");
    // A second manifest adds to the same sheet. The indented line continues the row above it, and
    // alpha=0 leaves nothing visible to trim to.
    sources.write("Manifests/b.txt", "[sheet btn]\nother.jpg clear.png 20x8\n    box color=blue alpha=0\n");
    ASSERT_TRUE(build()) << output;
    loadButtonSheet();

    const engine::Frame first = frame("dot08.png");
    const engine::Frame last = frame("dot10.png");
    EXPECT_EQ(first.size, (engine::Size{100, 60}));
    EXPECT_EQ(first.region.size, (engine::Size{20, 8}));
    // The offset says where the trimmed 20x8 region sat in the 100x60 image, so the frame can be
    // drawn in its old place.
    EXPECT_EQ(first.offset, (engine::Vec2{10, 5}));
    EXPECT_EQ(last.offset, (engine::Vec2{30, 5}));
    // The three boxes look the same once trimmed, so they share one place on the sheet although
    // their offsets differ.
    EXPECT_EQ(first.region.origin, last.region.origin);
    EXPECT_EQ(frame("other.jpg").size, (engine::Size{20, 8}));
}

TEST_F(PackBuilder, ACrowdedSheetFitsWithoutFramesTouching)
{
    constexpr int COUNT = 300;
    // They cover five sixths of the largest sheet, and do not fit if the tallest go first.
    sources.write("Manifests/a.txt", "[sheet btn]\nf{1..300}.png 220x220 box color=red rect=0,0,20~210,190~44\n");
    ASSERT_TRUE(build()) << output;
    loadButtonSheet();

    std::vector<engine::Rect> placed;
    for (int i = 1; i <= COUNT; ++i) {
        const engine::Rect region = frame("f" + std::to_string(i) + ".png").region;
        for (const engine::Rect& other : placed) {
            // Two regions are apart if one lies at least 2 pixels to the left, right, top or
            // bottom of the other; one such side is enough.
            ASSERT_TRUE(region.origin.x >= other.origin.x + other.size.width + 2 ||
                        other.origin.x >= region.origin.x + region.size.width + 2 ||
                        region.origin.y >= other.origin.y + other.size.height + 2 ||
                        other.origin.y >= region.origin.y + region.size.height + 2)
                << i;
        }
        placed.push_back(region);
    }
}

TEST_F(PackBuilder, TheEnglishArchiveHoldsWhatDiffersAndCountsAsComplete)
{
    // A row may give a second text, or a second file name, for English. "VS" is the same in both
    // languages, so the sheet "plain" should not appear in the archive.
    sources.write("Manifests/a.txt", R"([sheet btn]
ok{,1}.png 80x40 button "확인" "OK"
[sheet plain]
same.png 80x40 button "VS"
[files images/bg]
sign.jpg sign_en.jpg 80x40 panel "여관" "Inn"
)");
    ASSERT_TRUE(build()) << output;

    const support::TempFolder unpacked;
    std::ifstream archive(pack.path() / "web/game_resources/velmorant_en_images.zip", std::ios::binary);
    Poco::Zip::Decompress(archive, unpacked.path().string()).decompressAllFiles();
    std::vector<std::string> names;
    size_t size = 0;
    for (const auto& entry : fs::recursive_directory_iterator(unpacked.path())) {
        if (entry.is_regular_file()) {
            names.push_back(entry.path().lexically_relative(unpacked.path()));
            size += entry.file_size();
        }
    }
    // The English sign is packed under the name of the Korean one, so unpacking it over the images
    // replaces that file. filler.bin is no image and is there to raise the size.
    EXPECT_THAT(names, testing::UnorderedElementsAre("btn/btn.plist", "btn/btn.png", "bg/sign.jpg", "filler.bin"));
    EXPECT_GT(size, 10'000'000U);
    EXPECT_NE(support::readFile(unpacked.path() / "btn/btn.png"), built("images/btn/btn.png"));
    EXPECT_EQ(support::readFile(unpacked.path() / "bg/sign.jpg"), built("images/bg/sign_en.jpg"));
    EXPECT_NE(built("images/bg/sign.jpg"), built("images/bg/sign_en.jpg"));
}

TEST_F(PackBuilder, TextsKeepTheirQuotedSpacesAndLineBreaks)
{
    // The quotes keep the blank after the comma, which would otherwise be trimmed along with the
    // column. The doubled backslash puts a backslash and an n into the file, and the builder turns
    // them into a line break.
    sources.write("Texts/main/a.txt", "# a comment\nHELLO | \"안녕, \" | It's\\nme\n");
    // The second, indented line holds the descriptions of the same item; "" stands for a text that
    // is empty on purpose.
    sources.write("Texts/item/a.txt", "ITEM01 | 검 | Sword\n    | \"\" | Sharp.\n");
    ASSERT_TRUE(build()) << output;

    sqlite::Database texts(pack.path() / "images/db/velm_localization_1.3.sqlite");
    // Each table has a single row, so joining them without a condition gives exactly one.
    auto row = texts.query("SELECT string_kr, string_en, string_name_en, string_desc_kr, string_desc_en "
                           "FROM LOCALIZATION_MAIN, LOCALIZATION_ITEM");
    ASSERT_TRUE(row.next());
    EXPECT_THAT((std::vector{row.text(0), row.text(1), row.text(2), row.text(3), row.text(4)}),
                testing::ElementsAre("안녕, ", "It's\nme", "Sword", "", "Sharp."));
}

TEST_F(PackBuilder, OnlyWhatChangedIsMadeAgainAndWhatIsGoneIsDeleted)
{
    const std::string kept = "[files images]\nkept.png 8x8 box\n";
    sources.write("Manifests/a.txt", kept + "changed.png 8x8 box color=red\ngone.png 8x8 box\n");
    ASSERT_TRUE(build()) << output;
    const std::string version = built("version");

    ASSERT_TRUE(build());
    // With nothing to do the builder prints nothing and leaves the version as it was.
    EXPECT_EQ(output, "");
    EXPECT_EQ(built("version"), version);

    sources.write("Manifests/a.txt", kept + "changed.png 8x8 box color=blue\n");
    ASSERT_TRUE(build());
    // Only changed.png is drawn again. The line break in the expected text keeps a count such as
    // 10 from matching.
    EXPECT_THAT(output, HasSubstr("files made: 1\n"));
    EXPECT_FALSE(fs::exists(pack.path() / "images/gone.png"));
    EXPECT_NE(built("version"), version);

    // The sources stay the same here, so the builder has to notice the missing file itself, not
    // just compare manifests.
    fs::remove(pack.path() / "images/kept.png");
    ASSERT_TRUE(build());
    EXPECT_TRUE(fs::exists(pack.path() / "images/kept.png"));
}

TEST_F(PackBuilder, AFailedBuildLeavesNothingThatPassesForCurrent)
{
    const std::string good = "[files images]\na.png 8x8 box color=red\n";
    sources.write("Manifests/a.txt", good);
    ASSERT_TRUE(build()) << output;
    const std::string red = built("images/a.png");

    // The first row is valid and may already have been drawn in blue when the second one fails the
    // build.
    sources.write("Manifests/a.txt", "[files images]\na.png 8x8 box color=blue\nb.png 8x8 nonsense\n");
    ASSERT_FALSE(build());
    sources.write("Manifests/a.txt", good);
    ASSERT_TRUE(build());
    // If the record of the first build still counted, a.png would be taken for current and could
    // stay blue.
    EXPECT_EQ(built("images/a.png"), red);
}

TEST_F(PackBuilder, MistakesAreReportedWithTheirPlace)
{
    constexpr struct
    {
        const char* file;
        const char* source;
        const char* message;
    } CASES[] = {
        {"Manifests/z.txt", "[sheet b]\n\ntaken.png 8x8 box", "z.txt:3: taken.png is already defined at "},
        {"Manifests/z.txt", "a.png 8x8 box", "z.txt:1: a row must follow a [section]"},
        {"Manifests/z.txt", "[sheet b]\na.png box", "z.txt:2: 'box' is not a size"},
        {"Manifests/z.txt", "[sheet b]\na.png 8x8 box\n  box colour=red", "z.txt:3: box has no option 'colour'"},
        {"Manifests/z.txt", "[sheet b]\na.png 8x8 box color=#12", "z.txt:2: '#12' is not a colour"},
        {"Manifests/z.txt", "[sheet b]\na.png 8x8 box at=1,two", "z.txt:2: 'two' is not a number"},
        {"Manifests/z.txt", "[sheet b]\na{1..3}.png 8x8 box alpha={0,1}", "z.txt:2: {0,1} needs 3 choices"},
        {"Manifests/z.txt", "[sheet b]\na.png 8x8 text \"open", "z.txt:2: a quote is not closed"},
        {"Manifests/z.txt", "[sheet b]\na.png 8x8 shape path=\"M0 0 L4\"", "z.txt:2: cannot read the path"},
        {"Manifests/z.txt", "[sheet b]\na.png 2100x8 box", "sheet b do not fit 2048 x 2048"},
        {"Manifests/z.txt", "[sounds]\na.mp3 0.1s harp \"H4\"", "z.txt:2: 'H4' is not a note"},
        {"Texts/main/z.txt", "TAKEN | 둘 | two", "z.txt:1: TAKEN is already defined at "},
        {"Texts/main/z.txt", "KEY | 하나", "z.txt:1: expected a key and 2 texts"},
    };
    // Valid files that define the names taken twice below. As a.txt comes before z.txt, the
    // duplicate is reported in z.txt.
    sources.write("Manifests/a.txt", "[sheet a]\ntaken.png 8x8 box\n");
    sources.write("Texts/main/a.txt", "TAKEN | 하나 | one\n");
    for (const auto& [file, source, message] : CASES) {
        const fs::path written = sources.write(file, source);
        EXPECT_FALSE(build()) << source;
        EXPECT_THAT(output, HasSubstr(message));
        // Removed before the next case, so that each build meets one mistake only. The checks
        // above are EXPECTs, so this line is reached even when they fail.
        fs::remove(written);
    }
}

} // namespace
