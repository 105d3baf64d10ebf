/*
 * Runs the file and picture downloaders against a web host that answers from a prepared list, and
 * checks which files are kept and what the callbacks are told. A test starts a download, lets a
 * frame deliver its result and then reads the outcomes that the Receiver collected. The callbacks
 * are bound to that receiver, so dropping it silences them. The last test covers the size check
 * that decides whether the English pictures are present.
 */
#include "Engine/BackgroundJob.h"
#include "Engine/Files.h"
#include "Manager/AsyncDownloader.h"
#include "Manager/AsynchImageDownloadLayer.h"
#include "Manager/ResourceManager.h"
#include "Tests/Support/Journey.h"
#include "Tests/Support/ScriptedWebHost.h"

#include <fstream>

namespace fs = std::filesystem;
using namespace engine;
using support::ScriptedWebHost;
using testing::ElementsAre;

namespace {

struct Receiver : Object
{
    void onFile(const std::string& path, const std::string& name, const std::string& extension, int success)
    {
        // On failure path and name are appended as well, so a plain "failed" in the expectations
        // proves that both were empty.
        outcomes.push_back(success ? name + ' ' + extension + ' ' + support::readFile(path) : "failed" + path + name);
    }

    void onPicture(const std::string&, int success) { outcomes.emplace_back(success ? "picture" : "failed"); }

    std::vector<std::string> outcomes;
};

class Downloads : public support::Journey
{
protected:
    Downloads() { launchOntoEmptyScene(); }

    void startFile(const std::string& url)
    {
        const auto downloader = AsyncDownloader::create();
        downloader->setOperationFinishedCallback(receiver.get(), &Receiver::onFile);
        // The lambda is tied to the receiver's lifetime, not to that of the fixture it writes to.
        downloader->setOperationProgressCallback({receiver.get(), [this](float value) { progress = value; }});
        downloader->startDownload(url);
    }

    void fetchPicture(const std::string& url, Sprite* sprite)
    {
        auto* layer = director().runningScene()->addChild(AsynchImageDownloadLayer::create());
        layer->setOperationFinishedCallback(receiver.get(), &Receiver::onPicture);
        layer->startDownload(url, sprite);
        frame();
    }

    Ptr<Receiver> receiver = make<Receiver>();
    // Starts outside the range of 0 to 1, so that a callback that never ran can be recognised.
    float progress = -1;
};

TEST_F(Downloads, AFailureLeavesNoFileAndTheNextTrySucceeds)
{
    // Three replies serve four attempts, because the malformed address never reaches the host.
    const ScriptedWebHost web({ScriptedWebHost::reply(404, "not here"), ScriptedWebHost::reply(200, "half", true),
                               ScriptedWebHost::reply(200, "whole")});
    for (const std::string& url : {web.url("/a/pack.zip"), web.url("/a/pack.zip"), std::string("http://[broken")}) {
        startFile(url);
        frame();
        EXPECT_TRUE(fs::is_empty(folder / "client/cacheFolder"));
    }
    startFile(web.url("/a/pack.zip"));
    frame();
    EXPECT_THAT(receiver->outcomes, ElementsAre("failed", "failed", "failed", "pack.zip zip whole"));
    EXPECT_EQ(progress, 1);
}

TEST_F(Downloads, APictureIsFetchedOnceForEachPathButAnErrorPageIsNotKept)
{
    const ScriptedWebHost web(
        {ScriptedWebHost::reply(500, "oops"), ScriptedWebHost::reply(200, *files().read("images/9patch/editbox.png"))});
    const auto sprite = make<Sprite>();
    fetchPicture(web.url("/news.png"), sprite.get());
    fetchPicture(web.url("/news.png"), nullptr);
    // Host and query differ from the earlier calls but the path is the same, so the kept picture
    // is used. That is why the host saw two requests for three fetches.
    fetchPicture("http://elsewhere.invalid/news.png?again", sprite.get());

    EXPECT_THAT(receiver->outcomes, ElementsAre("failed", "picture", "picture"));
    EXPECT_EQ(web.targets().size(), 2u);
    EXPECT_GT(sprite->width(), 0);
}

TEST_F(Downloads, CallbacksDoNothingOnceTheirScreenIsGone)
{
    const ScriptedWebHost web({ScriptedWebHost::reply(200, "whole")});
    startFile(web.url("/terms.txt"));
    // Gives up the only reference before the result is delivered, so neither callback may run and
    // progress stays at -1.
    receiver = nullptr;
    frame();
    EXPECT_EQ(progress, -1);
}

TEST_F(Downloads, TheEnglishPicturesCountAsPresentAboveTenMillionBytes)
{
    const ResourceManager& resources = *ResourceManager::getInstance();
    const fs::path images = ResourceManager::englishImagesFolder();
    EXPECT_TRUE(resources.isResourceDownloaded("KO"));
    EXPECT_FALSE(resources.isResourceDownloaded("EN"));

    fs::create_directories(images.parent_path());
    // A plain file in place of the folder counts as absent instead of causing an error.
    std::ofstream(images) << "a file where the folder should be";
    EXPECT_FALSE(resources.isResourceDownloaded("EN"));

    fs::remove(images);
    fs::create_directories(images / "deep");
    std::ofstream(images / "deep/big").close();
    // Sets the size without writing the data. Exactly 10,000,000 bytes are not enough; the single
    // byte added next tips the balance. The file lies in a subfolder, so the sum has to include
    // nested folders.
    fs::resize_file(images / "deep/big", 10'000'000);
    EXPECT_FALSE(resources.isResourceDownloaded("EN"));
    std::ofstream(images / "small") << '1';
    EXPECT_TRUE(resources.isResourceDownloaded("EN"));
}

} // namespace
