#include "Engine/Director.h"
#include "Engine/EditBox.h"
#include "Engine/Frames.h"
#include "Engine/Label.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/View.h"
#include "Tests/Support/Player.h"

#include <Poco/Environment.h>
#include <Poco/Path.h>
#include <Poco/Pipe.h>
#include <Poco/PipeStream.h>
#include <Poco/Process.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

constexpr auto TITLE = "Velmorant under a real X server";

bool isInstalled(const std::string& program)
{
    Poco::Path found;
    return Poco::Path::find(Poco::Environment::get("PATH", ""), program, found);
}

/// A virtual X server of the test's own, on a display that it picks itself.
class XServer
{
public:
    XServer()
    {
        Poco::Pipe output;
        // It ends by itself when its last client goes, so a test that crashes leaves no server behind.
        m_process.emplace(Poco::Process::launch(
            "Xvfb", {"-displayfd", "1", "-terminate", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, nullptr,
            &output, &m_errors));
        Poco::PipeInputStream stream(output);
        std::string number;
        std::getline(stream, number);
        if (!number.empty())
            display = ':' + number;
    }

    ~XServer()
    {
        Poco::Process::kill(*m_process);
        m_process->wait();
    }

    std::string display;

private:
    Poco::Pipe m_errors;
    std::optional<Poco::ProcessHandle> m_process;
};

/// Real mouse clicks and key presses, as a person makes them, reach the window through the X server.
class Window : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!isInstalled("Xvfb") || !isInstalled("xdotool"))
            GTEST_SKIP() << "needs Xvfb and xdotool, which ./test.sh installs";
        m_server.emplace();
        ASSERT_FALSE(m_server->display.empty()) << "Xvfb did not start";
        Poco::Environment::set("DISPLAY", m_server->display);
        Poco::Environment::set("SDL_VIDEODRIVER", "x11");
        // What is under test is the way from the X server to the touches. Mesa's software OpenGL, which SDL would
        // otherwise draw with and present through, runs threads whose locks the thread sanitizer cannot see.
        Poco::Environment::set("SDL_RENDER_DRIVER", "software");
        Poco::Environment::set("SDL_FRAMEBUFFER_ACCELERATION", "0");
        director().setView(View::openWindow(TITLE, director().designSize(), {}));
        ASSERT_NE(director().view(), nullptr);
        m_player.emplace();
        director().replaceScene(make<Scene>());
        m_player->frame();
    }

    void TearDown() override
    {
        m_player.reset();
        director().setView(nullptr);
    }

    /// Runs xdotool on the window, whose top left corner is (0, 0) and whose y points down.
    static void xdotool(const std::vector<std::string>& commands)
    {
        // Bounded, since a search that finds no window waits for one.
        std::vector<std::string> arguments{"60", "xdotool", "search", "--sync", "--name", TITLE};
        arguments.insert(arguments.end(), commands.begin(), commands.end());
        EXPECT_EQ(Poco::Process::launch("timeout", arguments).wait(), 0) << "xdotool " << commands.front();
    }

    /// `scale` is the window's size over the design size.
    static void click(Vec2 designPoint, double scale = 1)
    {
        const Size design = director().designSize();
        xdotool({"windowfocus", "--sync", "%1", "mousemove", "--window", "%1",
                 std::to_string(std::lround(designPoint.x * scale)),
                 std::to_string(std::lround((design.height - designPoint.y) * scale)), "click", "1"});
    }

    /// Makes frames in real time, taking the window's events, at least one and then until the condition holds or half
    /// a minute is up.
    static bool frameUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        do {
            director().view()->pollEvents(director().input(), director().designSize(), [](WindowEvent) {});
            director().step(support::Player::FRAME);
            director().draw();
            std::this_thread::sleep_for(10ms);
        } while (!condition() && std::chrono::steady_clock::now() < deadline);
        return condition();
    }

    static Scene& scene() { return *director().runningScene(); }

    std::optional<XServer> m_server;
    std::optional<support::Player> m_player;
};

TEST_F(Window, TakesClicksAndKeys)
{
    frames().addSheet("images/btn/btn.plist");
    scene().addChild(make<ColorLayer>(Color{60, 44, 32}));
    scene().addChild(make<Label>("망치를 들어라", TextStyle{.size = 20}))->setPosition({400, 400});
    EditBox* box = scene().addChild(make<EditBox>(Size{250, 28}, "images/9patch/editbox.png"));
    box->setPosition({400, 300});
    box->setTextColor(BLACK);
    std::vector<std::string> pressed;
    auto button = make<PictureItem>(Sprite::fromFrame("bt_conf.png"), Sprite::fromFrame("bt_conf1.png"),
                                    [&] { pressed.push_back(box->text()); });
    scene().addChild(make<Menu>(std::vector<Ptr<MenuItem>>{button}))->setPosition({400, 150});
    frameUntil([] { return true; });

    click({400, 300});
    ASSERT_TRUE(frameUntil([] { return director().input().focusArea().has_value(); })) << "the box takes no click";
    xdotool({"windowfocus", "--sync", "%1", "type", "--delay", "30", "Anvils"});
    xdotool({"windowfocus", "--sync", "%1", "key", "BackSpace"});
    EXPECT_TRUE(frameUntil([&] { return box->text() == "Anvil"; })) << "the box holds \"" << box->text() << '"';
    setClipboardText(" 망치");
    xdotool({"windowfocus", "--sync", "%1", "key", "ctrl+v"});
    EXPECT_TRUE(frameUntil([&] { return box->text() == "Anvil 망치"; })) << "nothing pasted: " << box->text();

    click({400, 150});
    EXPECT_TRUE(frameUntil([&] { return !pressed.empty(); })) << "the button takes no click";
    m_player->screenshot("Window");

    // The design area stretches with the window, and so does the way back from a click to a touch.
    xdotool({"windowsize", "--sync", "%1", "1000", "600"});
    click({400, 150}, 1.25);
    EXPECT_TRUE(frameUntil([&] { return pressed.size() == 2; })) << "the stretched button takes no click";
    click({400, 300}, 1.25);
    EXPECT_TRUE(frameUntil([] { return director().input().focusArea().has_value(); }));
    EXPECT_THAT(pressed, ElementsAre("Anvil 망치", "Anvil 망치"));
}

} // namespace
