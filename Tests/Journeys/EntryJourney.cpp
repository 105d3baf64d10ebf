/*
 * Plays the way into the game against a local test server: from the splash screen through login,
 * sign-up and character creation, and through the web host's status notice and picture archive.
 * The NewPlayer journeys run once per language, because an English player downloads pictures and a
 * Korean one does not. The EnglishPictures fixture replaces the web host with its own, or leaves
 * none, and its tests expect the login to be reached whatever the download brings.
 */
#include "Tests/Support/Journey.h"

#include "Dialog/Account/DialogAgreement.h"
#include "Dialog/Account/DialogImageNews.h"
#include "Dialog/Account/DialogInputWarriorName.h"
#include "Dialog/Account/DialogLogin.h"
#include "Dialog/Account/DialogSignUp.h"
#include "Dialog/Common/DialogMessagePopup.h"
#include "Dialog/Common/DialogYesNo.h"
#include "Engine/Frames.h"
#include "Manager/ResourceManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/NetworkManager.h"
#include "Scene/EventScene.h"
#include "Scene/LoginScene.h"
#include "Scene/SelectCharacterScene.h"
#include "Scene/SplashScene.h"
#include "StandIn/Server/Transport/WebHost.h"

#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/SocketStream.h>
#include <Poco/Zip/Compress.h>

#include <sstream>

namespace fs = std::filesystem;
using engine::director;
using testing::ElementsAre;

namespace {

using NewPlayer = support::BilingualJourney;
using Splash = support::Journey;

TEST_P(NewPlayer, GoesFromAnEmptyFolderIntoTheGame)
{
    const bool korean = GetParam() == support::Language::Korean;
    const std::string name = korean ? "검은망치대장장이" : "Smith42";

    // Without a token the game stays on its splash screen, which leaves time to check that nothing
    // has connected yet. The first announcePushToken below lets it go on.
    phone.grantsPushToken = false;
    launch();
    screenshot<SplashScene>("-opening");
    wait(2);
    screenshot<SplashScene>();
    EXPECT_TRUE(sees("Loading Data ..."));
    EXPECT_FALSE(network().isConnected());

    Platform::announcePushToken("token");
    waitFor<LoginScene>();
    wait(1);
    EXPECT_FALSE(isOpen<CDialogLogin>());
    EXPECT_EQ(sees("Download Resource Files"), !korean);
    // The announcement is repeated while the login scene is already up, and the journey has to
    // continue as after a single one.
    Platform::announcePushToken("token");
    if (!korean)
        waitUntil([&] { return sees("Completed."); }, "the unpacking");
    screenshot<LoginScene>();
    screenshot<CDialogLogin>();
    EXPECT_FALSE(sees("Completed."));
    EXPECT_EQ(ResourceManager::getInstance()->isResourceDownloaded("EN"), !korean);

    press("bt_sign.png");
    wait(0.1);
    CDialog& terms = screenshot<CDialogAgreement>();
    const std::string text = support::readFile(folder / "client" / (korean ? "service_kr.txt" : "service_en.txt"));
    // Only the first line of the terms is looked for. In a text without a line break, find gives
    // npos and substr takes the whole text.
    EXPECT_TRUE(sees(text.substr(0, text.find('\n'))));
    press(find<engine::MenuItem>(&terms));

    type("Email:", EMAIL);
    type("Password:", "secret");
    type("Confirm Password:", "secret");
    screenshot<CDialogSignUp>();
    press("bt_conf.png");
    waitUntilClosed<CDialogSignUp>();

    logIn(EMAIL, "secret");
    screenshot<CDialogImageNews>();
    skipNews();
    screenshot<SelectCharacterScene>("-empty");

    press("login_bt_03.jpg");
    press("bt_conf.png");
    type("Name", name);
    screenshot<CDialogInputWarriorName>();
    press("bt_conf.png");
    waitUntilClosed<CDialog>();
    EXPECT_TRUE(sees(name));

    pressStart();
    screenshot("SelectCharacterScene-tutorial");
    press("bt_canc.png");
    settle();

    auto requests = server.requestNames();
    // Later requests are not compared. A list shorter than eleven is padded with empty names,
    // which then fail the comparison.
    requests.resize(11);
    EXPECT_THAT(requests, ElementsAre("ReqSignUp", "ReqVersionChk", "ReqLogin", "ReqNews", "ReqMyWareHouseItemList",
                                      "ReqGetCharacterList", "ReqCharacterCreate", "ReqGetCharacterList",
                                      "ReqCharacterEquipmentsInfo", "ReqChangeTutorial", "ReqMyQuest"));
    EXPECT_EQ(server.character(name).tutorial, standin::Tutorial::Declined);
    EXPECT_EQ(warrior().getNickName(), name);
    EXPECT_FALSE(warrior().getUser_available_quest().empty());
    EXPECT_EQ(user().getCash(), server.account(EMAIL).gems);
    EXPECT_TRUE(user().getTimerStatus());
    EXPECT_FALSE(engine::frames().has("selback.jpg"));
}

TEST_P(NewPlayer, TheEventScreenLeadsToTheLogin)
{
    launchOntoEmptyScene();
    // The login sheet is dropped first, so the login reached through the event scene cannot lean
    // on one that was already loaded.
    engine::frames().removeSheet("images/login/login.plist");
    scenes().setScene(SCENE_EVENT, ETransition::None, 0);
    screenshot<EventScene>().onNextScene();
    waitFor<CDialogLogin>();
}

IN_EACH_LANGUAGE(NewPlayer);

TEST_F(Splash, ANoticeKeepsTheGameShutUntilTheStatusChanges)
{
    // The lambda below holds a reference to the status and may run outside the test's thread,
    // hence the atomic. Being declared before the listener, it is also destroyed after it.
    std::atomic<int> status = 1;
    server.stopWebHost();
    const standin::Listener webHost(server.webPort(), [&](Poco::Net::StreamSocket& socket) {
        Poco::Net::SocketInputStream input(socket);
        // The request is read before the answer goes out, since closing a socket with unread bytes
        // can reset the connection and lose the answer.
        Poco::Net::HTTPRequest().read(input);
        standin::sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nserver_status: " + std::to_string(status) +
                                     "\r\nstatus_title: Repairs\r\nstatus_contents: Back at noon\r\n\r\n");
    });

    launch();
    waitFor<CDialogYesNo>();
    EXPECT_THAT(texts(), ElementsAre("Repairs\n\nBack at noon"));
    // The button asks for the status again: while it is 1 the notice is still there three seconds
    // later, and once it is 0 the same button leads to the login.
    press("bt_canc.png");
    wait(3);
    EXPECT_TRUE(isOpen<CDialogYesNo>());

    status = 0;
    press("bt_canc.png");
    waitFor<CDialogLogin>(2);
    EXPECT_FALSE(director().isEnding());
}

/// An English player, whose web host serves the given archive.
class EnglishPictures : public support::Journey
{
protected:
    // Stopping the host frees its port for serve(). A test that does not call serve() has no web
    // host at all.
    EnglishPictures() : Journey(support::Language::English) { server.stopWebHost(); }

    // Has to be called before the launch, because the game fetches the archive on its way to the
    // login.
    void serve(const std::string& archive)
    {
        m_web.write("game_resources/velmorant_en_images.zip", archive);
        m_host.emplace(server.webPort(), m_web.path());
    }

    // Launches and expects the download to fail. Nothing is pressed after the apology, so the
    // login has to follow by itself and the loading picture has to be gone.
    void expectApologyAndLogin()
    {
        launch();
        screenshot<CDialogMessagePopup>("-download");
        EXPECT_TRUE(sees(mainText("STR_RESOURCE_DOWNLOAD_FAIL")));
        waitFor<CDialogLogin>();
        EXPECT_FALSE(seesPicture("images/loading/etc_loading_bg.png"));
    }

    /// The library would not write unsafe names, so they are patched in afterwards.
    static std::string archiveOf(const std::vector<std::string>& names)
    {
        // Each name is first written as a run of one letter with the same length, because a zip
        // stores name lengths and offsets that must stay true after patching. "../../evil.txt" at
        // index 0 becomes fourteen times A.
        const auto standIn = [&](std::size_t index) { return std::string(names[index].size(), char('A' + index)); };
        std::ostringstream stream;
        Poco::Zip::Compress zip(stream, true);
        for (std::size_t index = 0; index < names.size(); ++index) {
            // A name ending in a slash stands for a folder, so its entry has no content.
            std::istringstream content(names[index].ends_with('/') ? "" : "content");
            zip.addFile(content, Poco::DateTime(), standIn(index), Poco::Zip::ZipCommon::CM_STORE);
        }
        zip.close();

        std::string bytes = stream.str();
        for (std::size_t index = 0; index < names.size(); ++index) {
            // A zip holds each name twice, before the data and in the central directory, so the
            // search repeats until no run is left. It ends because the real name does not contain
            // the run it replaces.
            for (std::size_t at = 0; (at = bytes.find(standIn(index))) != std::string::npos;)
                bytes.replace(at, names[index].size(), names[index]);
        }
        return bytes;
    }

    // Searches the whole test folder, so a file that landed beside the pictures' folder is found
    // too.
    std::vector<fs::path> pathsNamed(const std::string& name) const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().filename() == name)
                found.push_back(entry.path().lexically_relative(folder));
        }
        return found;
    }

private:
    support::TempFolder m_web;
    // Declared after the folder it serves, so the host is destroyed first.
    std::optional<standin::WebHost> m_host;
};

TEST_F(EnglishPictures, ADeadWebHostStillEndsAtTheLoginAndTheTermsCanBeLeft)
{
    expectApologyAndLogin();
    signUp();
    EXPECT_EQ(server.count("ReqSignUp"), 1);
}

TEST_F(EnglishPictures, AnUnreadableArchiveEndsAtTheLogin)
{
    serve("<html>Welcome to the hotel's network</html>");
    expectApologyAndLogin();
}

TEST_F(EnglishPictures, NoFileIsWrittenOutsideTheirFolder)
{
    // The names climb out directly, climb out through a subfolder, and give an absolute path.
    // Unpacked below client/resource_en/images, the first would land at client/evil.txt. The
    // harmless fourth shows that the rest of the archive is still unpacked.
    serve(archiveOf({"../../evil.txt", "a/../../evil.txt", folder / "evil.txt", "good/fine.txt"}));
    launch();
    waitUntil([&] { return sees("Completed."); }, "the unpacking");
    waitFor<CDialogLogin>();

    EXPECT_THAT(pathsNamed("evil.txt"), testing::IsEmpty());
    EXPECT_THAT(pathsNamed("fine.txt"), ElementsAre("client/resource_en/images/good/fine.txt"));
}

TEST_F(EnglishPictures, NoFolderIsMadeOutsideTheirFolder)
{
    serve(archiveOf({"../../evil/"}));
    // Here no usable entry remains, so the whole download counts as failed, unlike the archive
    // above that also held a good file.
    expectApologyAndLogin();
    EXPECT_THAT(pathsNamed("evil"), testing::IsEmpty());
}

} // namespace
