#pragma once

#include "AppDelegate.h"
#include "Data/Places.h"
#include "Tests/Support/ManualClock.h"
#include "Tests/Support/Player.h"
#include "Tests/Support/TestPlatform.h"
#include "Tests/Support/TestServer.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

namespace support {

enum class Language
{
    Korean,
    English
};

/// The real client against the real stand-in server, in a folder and on ports of their own. Before each frame the
/// network comes to rest, so a reply lands in the frame after its request and a run repeats exactly.
///
/// The journey fails at its end if a picture, sound or text was missing, or if the loading indicator is still on.
class Journey : public testing::Test, public Player
{
public:
    static constexpr const char* EMAIL = "hero@example.com";
    static constexpr const char* HERO = "Hero";

    void frame() override;

protected:
    explicit Journey(Language language = Language::Korean);
    ~Journey() override;
    void TearDown() override;

    /// Starts the game as a tap on its icon would. Once for a process.
    void launch();

    /// Launches, and goes to a screen with nothing on it, with the common sheets loaded and the connection started.
    void launchOntoEmptyScene();

    /// Puts the account EMAIL on the server, with a new character HERO who has declined the tutorial.
    void addHero();

    /// Launches and goes the whole way in as HERO, who must be on the server, until the village has come to rest.
    void startPlaying();

    // The steps of the way in. Each waits for the screen that it starts on.

    /// Agrees to the terms, fills in the form and waits until it has closed.
    void signUp(const std::string& email = EMAIL, const std::string& password = TestServer::PASSWORD);
    /// Types and presses the button, whatever the server will say.
    void logIn(const std::string& email = EMAIL, const std::string& password = TestServer::PASSWORD);
    /// Closes the news, and ends on character selection with the list loaded.
    void skipNews();
    /// Launches, logs in as EMAIL unless the game remembers a login, and skips the news.
    void reachCharacterSelection();
    /// Ends when the message of the outcome has gone.
    void createCharacter(const std::string& name);
    /// Picks the slot of one of the characters of the account that is logged in.
    void chooseCharacter(const std::string& name);
    /// Presses Start. A character that has not been asked about the tutorial is asked next.
    void pressStart();
    /// From character selection, to the login dialog.
    void logOut();

    // In the village

    /// Touches the place once, which brings up its balloon.
    void choosePlace(velmPlace place);
    void enterPlace(velmPlace place);
    /// Presses the room's exit, and lets the requests that follow come to rest.
    void leavePlace();

    // In the fields

    /// Presses the gate's button, sets out also without a sword, and ends on the choice of fields.
    void passTheGate();
    /// From the village to the choice of fields.
    void goToTheFields();
    void chooseField(BTN_BATTLE_FIELD_INDEX field);
    /// Chooses the field and presses Enter. What follows is the field's scene or a refusal.
    void setOutFor(BTN_BATTLE_FIELD_INDEX field);
    /// Confirms whatever else is found on the way, and ends on an encounter.
    void walkToAMonster();
    /// Presses Fight on either kind of encounter, and waits for the sheet that tells how it went.
    void fightTheMonster();
    /// Waits for a dialog of that class, presses its button and lets the requests that follow come to rest.
    template <class Dialog>
    void confirm(const std::string& button = "bt_conf.png")
    {
        waitFor<Dialog>();
        press(button);
        settle();
    }

    /// Runs each part in a process of its own, one after the other on the same folders. Make it the whole test.
    void overRestarts(const std::vector<std::function<void()>>& launches);

    /// Makes frames until no request is open, a held one aside, and no handler has sent another.
    void settle();

    /// Waits for a message popup, expects the main text of that key in it, and waits until it has gone.
    void readMessage(const std::string& key);

    /// Lets that much time pass on the clocks of client and server at once.
    void skipTime(int seconds);

    /// Replaces the client's rolls, which otherwise come from a fixed seed.
    static void scriptRolls(std::function<std::uint32_t(int sides)> source);

    /// The effects played so far, as "sounds/win.mp3".
    const std::vector<std::string>& playedSounds() const { return m_sounds; }

    std::string screenFolder() const override;
    void waitUntilTouchable() override;

private:
    void waitForNetwork();
    /// Fails once for each shown text that holds two blanks in a row, unless they are padding on purpose.
    void expectSingleSpaces();
    static bool isPadding(const std::string& text);
    void runInOwnProcess(std::size_t launch) const;

    TempFolder m_ownFolder;
    std::mt19937 m_dice;
    std::vector<std::string> m_sounds;
    std::set<std::string> m_badlySpaced;
    bool m_launched = false;

protected:
    /// Holds "client", "server" and "keyring".
    const std::filesystem::path folder;
    ManualClock clock;
    TestServer server;
    TestPlatform phone;
    AppDelegate application;
};

/// For `TEST_P`, with `IN_EACH_LANGUAGE(Suite);` at the end of the file.
class BilingualJourney : public Journey, public testing::WithParamInterface<Language>
{
protected:
    BilingualJourney() : Journey(GetParam()) {}
};

} // namespace support

#define IN_EACH_LANGUAGE(Suite)                                                                                        \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(support::Language::Korean, support::Language::English),          \
                             [](const auto& info) { return info.index == 0 ? "ko" : "en"; })
