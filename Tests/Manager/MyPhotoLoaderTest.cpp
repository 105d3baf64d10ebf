/*
 * Checks how friends' pictures are requested, stored and announced, with a prepared web host in
 * place of the graph service. The loader is a single shared object that remembers pending ids, so
 * each test ends its downloads before judging them. The listener collects the ids that the loader
 * announces as loaded.
 */
#include "Manager/MyPhotoLoader.h"

#include "Engine/BackgroundJob.h"
#include "Engine/Files.h"
#include "Tests/Support/Player.h"
#include "Tests/Support/ScriptedWebHost.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/TestPlatform.h"

#include <gmock/gmock.h>

using namespace engine;
using support::ScriptedWebHost;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FriendPictures : public testing::Test
{
protected:
    FriendPictures()
    {
        files().setWritableFolder(folder.path());
        notifications().observe(listener.get(), MyPhotoLoaderLoadedNotification, [this](Object* event) {
            loaded.push_back(dynamic_cast<MyPhotoLoaderEvent&>(*event).getId());
        });
    }

    static MyPhotoLoader& loader() { return *MyPhotoLoader::getInstance(); }

    // First the background work ends, then a frame hands its results to the game, so both steps
    // are needed in this order.
    void finishDownloads()
    {
        ASSERT_TRUE(BackgroundJob::waitForAll(std::chrono::seconds(60)));
        player.frame();
    }

    // Members are built in this order: the phone needs the folder's path and the web host's
    // address, so it comes after both.
    support::TempFolder folder;
    support::Player player;
    ScriptedWebHost web{{ScriptedWebHost::reply(200, *files().read("info-box.png")), ScriptedWebHost::reply(404, "")}};
    support::TestPlatform phone{{.graphHost = web.host()}, folder.path() / "keyring"};
    Ptr<Object> listener = make<Object>();
    std::vector<std::string> loaded;
};

TEST_F(FriendPictures, TwoCallsMakeOneRequestAndAFailureChangesNothing)
{
    const auto standBy = loader().loadTexture("a b?");
    loader().download("a b?", 100);
    loader().download("a b?", 100);
    finishDownloads();
    EXPECT_THAT(web.targets(), ElementsAre("/a%20b%3F/picture?width=100&height=100"));

    // With the first request finished the id is no longer pending, so a new one goes out. It gets
    // the 404, and the stored picture stays without a second announcement.
    loader().download("a b?", 100);
    finishDownloads();
    EXPECT_EQ(web.targets().size(), 2u);
    EXPECT_THAT(loaded, ElementsAre("a b?"));
    EXPECT_NE(loader().loadTexture("a b?")->size(), standBy->size());
    EXPECT_EQ(loader().loadTexture("stranger").get(), standBy.get());
}

TEST_F(FriendPictures, AHostileIdIsRefusedAndAnUnwrittenFileNotAnnounced)
{
    // Lies just above the picture folder, where a path built from "../secret" would find it.
    folder.write("secret.png", "outside the folder");
    for (const char* id : {"../secret", "a/b", "a\\b", "..", ""}) {
        loader().download(id, 100);
        EXPECT_FALSE(loader().isPhotoExist(id));
    }
    finishDownloads();
    EXPECT_THAT(web.targets(), IsEmpty());

    // Without its folder the picture cannot be written, so the request is made but nothing is
    // announced.
    std::filesystem::remove(folder.path() / "facebook-images");
    loader().download("1", 100);
    finishDownloads();
    EXPECT_EQ(web.targets().size(), 1u);
    EXPECT_THAT(loaded, IsEmpty());
}

TEST_F(FriendPictures, ACallersOwnHandlerLeavesTheFriendPending)
{
    int status = 0;
    loader().download_friend_picture(web.url("/x"), "1", [&](const HttpResponse& reply) { status = reply.status; });
    finishDownloads();
    // Sends no request: the caller's handler took the reply, so the loader still regards the
    // friend as pending.
    loader().download("1", 100);
    finishDownloads();

    EXPECT_EQ(status, 200);
    EXPECT_THAT(web.targets(), ElementsAre("/x"));
    EXPECT_FALSE(loader().isPhotoExist("1"));
}

} // namespace
