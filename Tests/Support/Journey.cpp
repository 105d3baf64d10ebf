/*
 * Runs the real client and server in one process under a clock that moves only by frames and
 * skipTime(). frame() is the heart of it: it lets the network rest, steps the game, lets it rest
 * again and then advances the clock. settle() and the waits inherited from Player are built on it.
 * Real time counts only as a limit on a network or download that hangs. For tests across restarts,
 * overRestarts() runs this same test again in child processes that share the folder.
 */
#include "Tests/Support/Journey.h"

#include "Dialog/Common/DialogMessagePopup.h"
#include "Engine/Audio.h"
#include "Engine/BackgroundJob.h"
#include "Engine/Files.h"
#include "Engine/Label.h"
#include "Engine/Log.h"
#include "Engine/Missing.h"
#include "Manager/PlatformManager.h"
#include "Manager/Texts.h"
#include "Model/Chance.h"
#include "Model/User.h"
#include "Network/NetworkManager.h"
#include "Platform/LoadingIndicator.h"

#include <Poco/Environment.h>
#include <Poco/Process.h>

using namespace std::chrono_literals;
using engine::concat;
using engine::director;

namespace support {
namespace {

// How a process learns that it is one launch of another's journey.
constexpr auto FOLDER_VARIABLE = "VELMORANT_JOURNEY_FOLDER";
constexpr auto LAUNCH_VARIABLE = "VELMORANT_JOURNEY_LAUNCH";

constexpr auto REAL_TIME_LIMIT = 60s;

PlatformSettings settingsFor(const TestServer& server)
{
    const std::string webHost = concat("127.0.0.1:", server.webPort());
    return {.serverPort = server.port(), .webHost = webHost, .graphHost = webHost, .cipherKey = TestServer::KEY};
}

} // namespace

// A child process finds its parent's folder in the environment; any other run uses its own
// temporary one.
Journey::Journey(Language language)
    : folder(Poco::Environment::get(FOLDER_VARIABLE, m_ownFolder.path())), server({.dataFolder = folder / "server"}),
      phone(settingsFor(server), folder / "keyring")
{
    phone.language = language == Language::Korean ? "ko" : "en";
    engine::files().setWritableFolder(folder / "client");
    engine::audio().setEffectListener([this](const std::string& file) { m_sounds.push_back(file); });
    // The generator is default-constructed, so each journey draws the same sequence.
    scriptRolls([this](int) { return m_dice(); });

    clock.setNow(std::chrono::system_clock::from_time_t(TestServer::START_TIME));
    // The server reads the client's clock, so neither can run ahead of the other.
    server.setClock([this] { return std::chrono::system_clock::to_time_t(clock.now()); });
}

Journey::~Journey()
{
    // The scenes go while the application and the clock they may use still exist. The listener and
    // the rolls refer to this object and are replaced before its members are destroyed.
    director().clearStage();
    application.onTerminate();
    engine::audio().setEffectListener({});
    scriptRolls({});
}

void Journey::TearDown()
{
    // After a failure the game may be stuck anywhere, and settling could only add a second,
    // misleading error.
    if (m_launched && !HasFailure()) {
        settle();
        EXPECT_FALSE(platformManager().isLoading()) << "the loading indicator was not stopped";
    }
    EXPECT_THAT(engine::takeMissing(), testing::IsEmpty());
}

void Journey::launch()
{
    m_launched = true;
    if (!application.onLaunch())
        giveUp("the game did not launch");
    frame();
}

void Journey::waitForNetwork()
{
    // Two conditions of two owners, either of which ends the wait.
    const auto deadline = std::chrono::steady_clock::now() + REAL_TIME_LIMIT;
    // A reply that the server holds back would keep the connection busy for good, so holding ends
    // the wait too.
    while (!server.isHolding() && !network().waitUntilIdle(5ms)) {
        if (std::chrono::steady_clock::now() > deadline)
            giveUp("the connection does not come to rest");
    }
    if (!engine::BackgroundJob::waitForAll(REAL_TIME_LIMIT))
        giveUp("a download does not end");
}

void Journey::frame()
{
    waitForNetwork();
    Player::frame();
    expectSingleSpaces();
    // Requests sent by this frame are answered before the clock moves, so the next frame finds
    // their replies. Timers that fall due in advance() ring afterwards, on this thread.
    waitForNetwork();
    clock.advance(std::chrono::round<Clock::Time::duration>(std::chrono::duration<double>(FRAME)));
}

void Journey::expectSingleSpaces()
{
    // Runs on every frame, so a text that has failed once is remembered and not reported again.
    // The failure is not fatal, and the journey goes on.
    for (const engine::Label* label : findAll<engine::Label>()) {
        const std::string& text = label->text();
        if (text.find("  ") == std::string::npos || isPadding(text) || m_badlySpaced.contains(text))
            continue;
        m_badlySpaced.insert(text);
        ADD_FAILURE() << '"' << text << "\" has two spaces in a row";
    }
}

bool Journey::isPadding(const std::string& text)
{
    // The encounter's type caption, whose blanks keep the type's icon clear of it.
    return text == fightText("STR_ATTRIBUTE");
}

void Journey::settle()
{
    // Longer than the connection's pause between two requests, plus a handler's delay.
    constexpr int QUIET_FRAMES = 6;
    std::size_t seen = server.exchanges().size();
    int quiet = 0;
    waitUntil(
        [&] {
            const std::size_t now = server.exchanges().size();
            // A new exchange or a scene change sets the count back to 0. With nothing going on,
            // the first check gives 1 before any frame is made, and the seventh gives 7, which is
            // more than 6, so settling takes at least six frames.
            quiet = now == std::exchange(seen, now) && !director().isChangingScene() ? quiet + 1 : 0;
            return quiet > QUIET_FRAMES;
        },
        "the requests to end");
}

void Journey::readMessage(const std::string& key)
{
    const engine::Label* message = find<engine::Label>(&waitFor<CDialogMessagePopup>());
    EXPECT_EQ(message->text(), mainText(key));
    EXPECT_FALSE(message->overflows()) << key;
    // Nothing is pressed here; the popup has to go by itself.
    waitUntilClosed<CDialogMessagePopup>();
}

void Journey::waitUntilTouchable()
{
    waitUntil([] { return !director().isChangingScene() && !LoadingIndicator::isShowing(); },
              "the loading indicator to go");
}

void Journey::skipTime(int seconds)
{
    // The time passes in one jump with a single frame after it, though timers still ring for each
    // period on the way. Resting first keeps requests already under way out of the jump.
    waitForNetwork();
    clock.advance(std::chrono::seconds(seconds));
    frame();
}

void Journey::scriptRolls(std::function<std::uint32_t(int)> source)
{
    chance::setSource(std::move(source));
}

std::string Journey::screenFolder() const
{
    return user().isKorean() ? "ko" : "en";
}

void Journey::overRestarts(const std::vector<std::function<void()>>& launches)
{
    // In a child process, only the part with the given index runs.
    if (Poco::Environment::has(LAUNCH_VARIABLE)) {
        launches.at(std::stoul(Poco::Environment::get(LAUNCH_VARIABLE)))();
        return;
    }
    // The children start servers on the same folder, so this one stays down until they are done.
    // Of three parts, 0 and 1 run in children and 2 runs here. The list must not be empty.
    server.stop();
    for (std::size_t index = 0; index + 1 < launches.size(); ++index)
        runInOwnProcess(index);
    server.start();
    launches.back()();
}

void Journey::runInOwnProcess(std::size_t launch) const
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Starts this same test program, filtered to the current test, which then comes back to
    // overRestarts() with both variables set.
    const auto process = Poco::Process::launch(
        "/proc/self/exe", {concat("--gtest_filter=", test->test_suite_name(), '.', test->name())}, nullptr, nullptr,
        nullptr, {{FOLDER_VARIABLE, folder}, {LAUNCH_VARIABLE, concat(launch)}});
    if (process.wait() != 0)
        throw std::runtime_error(concat("launch ", launch + 1, " failed"));
}

} // namespace support
