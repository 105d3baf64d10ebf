/*
 * Tests the character selection screen against the test server: showing, creating, deleting and
 * starting characters, and leaving by logout or quit. A test prepares the account and any refused,
 * held or altered replies first, then reaches the screen and works it by pressing pictures. It
 * then compares what is on the screen, what the user model holds and how often a request was sent.
 * Replies that matter on arrival must be arranged before the screen is reached, because the list
 * is fetched on the way there.
 */
#include "Tests/Support/Journey.h"

#include "Data/ItemFactory.h"
#include "Dialog/Account/DialogInputWarriorName.h"
#include "Dialog/Account/DialogLogin.h"
#include "Dialog/Common/DialogYesNo.h"
#include "Manager/DBManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/SavedLogin.h"
#include "Model/User.h"
#include "Network/Base64.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Scene/SelectCharacterScene.h"
#include "Scene/Tutorial.h"
#include "Widget/MenuRadio.h"
#include "Widget/WarriorPanel.h"

using engine::director;
using testing::ElementsAre;

namespace {

// The buttons are found by the names of their pictures, so these must match the files that the
// scene uses.
constexpr auto START = "login_bt_09.jpg";
constexpr auto CREATE = "login_bt_03.jpg";
constexpr auto DELETE = "login_bt_01.jpg";
constexpr auto QUIT = "login_bt_exit00.jpg";

using Roster = support::BilingualJourney;

class Selection : public support::Journey
{
protected:
    // Adds the hero to the account before any launch, so that the list starts with one character
    // unless a test refuses or alters it.
    Selection() { addHero(); }

    // Counts the entries inside the radio menu, which excludes the other buttons of the screen.
    std::size_t slots() const { return findAll<engine::MenuItem>(find<UxMenuRadio>()).size(); }

    // Presses a button that asks first, and says yes. After CREATE this leaves the name entry
    // open; after DELETE the request is on its way.
    void confirm(const std::string& button)
    {
        press(button);
        press("bt_conf.png");
    }
};

TEST_P(Roster, ShowsEachCharacterWithItsCostumeAndSword)
{
    constexpr ITEM_ID NINJA = 95, SWORD = 22, FIRE_GEM = 67;
    addHero();
    server.addCharacter(EMAIL, "Shadow");
    server.addCharacter(EMAIL, "검은망치대장장이");
    server.wear("Shadow", server.give("Shadow", NINJA));
    server.wear("Shadow", server.giveSword("Shadow", {.id = SWORD, .plus = 7, .jewels = {FIRE_GEM}}));
    // Three entries, as the stack of four counts once. Two of them are expected to bring sword
    // details.
    server.editAccount(EMAIL, [](auto& account) { account.storage = {{.id = 2}, {.id = 33, .count = 4}, {.id = 3}}; });

    reachCharacterSelection();
    EXPECT_EQ(server.count("ReqCharacterEquipmentsInfo"), 1 + 3);
    EXPECT_EQ(user().getUser_warehouse_item().size(), 3u);
    EXPECT_EQ(user().getUser_warehouse_detail_sword().size(), 2u);
    EXPECT_THAT(texts(), testing::UnorderedElementsAre(HERO, ""));

    chooseCharacter("검은망치대장장이");
    screenshot<SelectCharacterScene>("-plain");
    chooseCharacter("Shadow");
    screenshot<SelectCharacterScene>();
    EXPECT_TRUE(sees("+7 " + itemFactory().getItem(SWORD).name.name1));
    EXPECT_THAT(pictures(), testing::IsSupersetOf({"btst_cos3.jpg", "login_charcos04.png", "vil_eleicon_02.png"}));

    // Three characters fill the list, so the message comes at once, without the question that
    // confirm() would answer.
    press(CREATE);
    readMessage("STR_NOT_MAKE_CHARACTER");
    press(DELETE);
    screenshot("SelectCharacterScene-delete");
    // The deletion is called off, since Shadow is started below.
    press("bt_canc.png");

    pressStart();
    EXPECT_EQ(warrior().getNickName(), "Shadow");
    EXPECT_THAT(dataDB().selectPvPCharacterList("Shadow"), ElementsAre("Shadow"));
}

IN_EACH_LANGUAGE(Roster);

TEST_F(Selection, CharactersAreCreatedAndDeletedDownToNone)
{
    reachCharacterSelection();
    confirm(CREATE);
    // A name with a space is turned down but the entry stays open, so the next name is typed
    // straight into it. The hero's name is already taken, and that closes the entry.
    type("Name", "a b");
    press("bt_conf.png");
    readMessage("STR_NICKNAME_ERROR");
    type("Name", HERO);
    press("bt_conf.png");
    readMessage("STR_NICKNAME_ERROR1");
    EXPECT_FALSE(isOpen<CDialogInputWarriorName>());

    // A refusal by the server gives the same message as a taken name and also closes the entry.
    server.refuse("ReqCharacterCreate");
    confirm(CREATE);
    type("Name", "Refused");
    press("bt_conf.png");
    readMessage("STR_NICKNAME_ERROR1");

    // Names are cut to eight characters: "Ninecharacters" has fourteen and becomes "Ninechar".
    createCharacter("Ninecharacters");
    EXPECT_THAT(texts(), testing::Contains("Ninechar"));
    EXPECT_EQ(slots(), 2u);

    // The new character is the selected one, so it goes first and the hero is still seen
    // afterwards.
    confirm(DELETE);
    readMessage("STR_DEL_CHARACTER");
    EXPECT_TRUE(sees(HERO));
    confirm(DELETE);
    readMessage("STR_DEL_CHARACTER");
    EXPECT_EQ(slots(), 0u);
    EXPECT_FALSE(seesPicture("login_char01.png"));

    // With nobody left, the button answers with a message and asks no question.
    press(DELETE);
    readMessage("STR_NOT_DEL_CHARACTER");
    press(START);
    readMessage("STR_FIRST_MAKE_CHARACTER");
}

TEST_F(Selection, StartAndDeleteWaitWhileTheListChanges)
{
    server.addCharacter(EMAIL, "Doomed");
    reachCharacterSelection();
    chooseCharacter("Doomed");
    // A refused deletion must leave Doomed in the list and the button working, so that the same
    // deletion can be tried again below.
    server.refuse("ReqCharacterDelete");
    confirm(DELETE);
    settle();

    server.hold("ReqCharacterDelete");
    server.hold("ReqGetCharacterList");
    confirm(DELETE);
    // The first pass holds the deletion and the second the list fetched after it. During both,
    // presses on START and DELETE must open nothing.
    for (int held = 0; held < 2; ++held) {
        wait(2.5);
        ASSERT_TRUE(server.isHolding());
        press(START);
        press(DELETE);
        EXPECT_FALSE(isOpen<CDialog>());
        server.release();
    }
    settle();
    // ReqMyQuest belongs to starting a game. None may have been sent, or the presses made during
    // the wait would have been kept and carried out late.
    EXPECT_EQ(server.count("ReqMyQuest"), 0);

    pressStart();
    EXPECT_EQ(server.count("ReqMyQuest"), 1);
    EXPECT_EQ(warrior().getNickName(), HERO);
}

TEST_F(Selection, RefusalsOnTheWayLeaveTheScreenUsable)
{
    // Both refusals are met on the way to the screen. Without a list there is no character, so
    // START asks for one to be made.
    server.refuse("ReqMyWareHouseItemList");
    server.refuse("ReqGetCharacterList");
    reachCharacterSelection();
    EXPECT_FALSE(platformManager().isLoading());
    press(START);
    readMessage("STR_FIRST_MAKE_CHARACTER");

    for (const char* request : {"ReqCharacterEquipmentsInfo", "ReqChangeTutorial", "ReqMyQuest"})
        server.refuse(request);
    createCharacter("Second");
    pressStart();
    // Declines the tutorial, which a newly created character is offered.
    press("bt_canc.png");
    waitUntil([] { return !engine::frames().has("selback.jpg"); }, "the start of play");
    EXPECT_EQ(warrior().getNickName(), "Second");
}

TEST_F(Selection, OfTooManyCharactersTheFirstThreeAreTaken)
{
    // Adds three names to the hero's, making four. The hero, Two and Three are kept, so the last
    // in the list is Three and equipment is asked for three times. Names travel in Base64.
    server.alterReply<tarnwick::ResGetCharacterList>([](auto& reply) {
        for (const char* name : {"Two", "Three", "Four"})
            reply.add_characterinfo()->set_nickname(wire::toBase64(name));
    });
    reachCharacterSelection();
    EXPECT_EQ(slots(), 3u);
    EXPECT_EQ(user().getWarrior_list().back().getNickName(), "Three");
    EXPECT_EQ(server.count("ReqCharacterEquipmentsInfo"), 3);
}

TEST_F(Selection, AcceptingTheTutorialStartsItWithoutTheQuests)
{
    // Undecided makes START ask about the tutorial, and confirm() accepts it.
    server.addCharacter(EMAIL, "Novice", standin::Tutorial::Undecided);
    reachCharacterSelection();
    chooseCharacter("Novice");
    confirm(START);
    EXPECT_TRUE(tutorial().isAt(SCENE01));
    EXPECT_EQ(server.count("ReqMyQuest") + server.count("ReqChangeTutorial"), 0);
}

TEST_F(Selection, ARefusedQuitDoesNotTurnALaterLogoutIntoOne)
{
    reachCharacterSelection();
    // Quitting and logging out both send ReqLogout. After a refused quit, the wish to end the game
    // must be forgotten, or the next logout would end it.
    server.refuse("ReqLogout");
    confirm(QUIT);
    settle();
    logOut();
    EXPECT_FALSE(director().isEnding());
    EXPECT_TRUE(user().getWarrior_list().empty());

    logIn();
    skipNews();
    confirm(QUIT);
    settle();
    EXPECT_TRUE(director().isEnding());
    // Quitting, unlike removing the login, keeps the credentials for the next launch.
    EXPECT_TRUE(savedLogin::credentials());
}

} // namespace
