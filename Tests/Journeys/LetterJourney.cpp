/*
 * Plays through the mailbox against a test server and checks both what the screens show and which
 * requests go out. The shared fixture puts a hero on the server. A test that needs particular
 * letters stores them there before the client starts, then opens the mailbox, picks a tab and
 * opens a row. The helpers that press or tap wipe the recorded exchanges first, so a check on
 * requests sees only what the last step caused.
 */
#include "Tests/Support/Journey.h"

#include "Data/ItemFactory.h"
#include "Dialog/Player/DialogLetter.h"
#include "Dialog/Player/DialogLetterFight.h"
#include "Dialog/Player/DialogLetterNoti.h"
#include "Engine/Frames.h"
#include "Manager/ResourceManager.h"
#include "Model/User.h"
#include "Network/proto/ColosseumCommand.pb.h"
#include "Widget/FighterFigure.h"
#include "Widget/Placing.h"

using namespace support;
using standin::Letter;
using standin::LetterTopic;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* TAKE = "bt_obta.png";
constexpr const char* CLOSE = "bt_clos.png";
constexpr const char* FIGHT_TAB = "tap_figh0.png";
constexpr const char* NEW_LETTER_BADGE = "col_new.png";

// Builds a won fight report sent one hour before the server's start time. Sword 9 and its two
// jewels are what the reader is later expected to draw, so changing them here means changing those
// picture checks too.
Letter challengeBy(const std::string& name)
{
    return {.topic = LetterTopic::FightWon,
            .sentAt = TestServer::START_TIME - 3600,
            .rewards = {{ITEM_GOLD, 1500}},
            .sender = name,
            .senderLevel = 30,
            .senderArmour = ITEM_VIKING_COSTUME,
            .senderSword = {.id = 9, .jewels = {ITEM_FIRE_GEM_1, ITEM_STUN_GEM_1}}};
}

template <class Base>
class WithLetters : public Base
{
protected:
    WithLetters() { this->addHero(); }

    void setLetters(const std::vector<Letter>& letters)
    {
        // Replaces the hero's whole list on the server, so letters put there earlier are gone.
        // Call it before the client starts.
        this->server.editCharacter(Base::HERO, [&](auto& hero) { hero.letters = letters; });
    }

    void pressAndSettle(const std::string& button)
    {
        this->server.clearExchanges();
        this->press(button);
        this->settle();
    }

    void openMailbox() { pressAndSettle("col_bt_01.png"); }

    engine::TableView& table() { return *this->template find<engine::TableView>(); }

    // Waits for the screen before wiping the exchanges, so that requests still running from the
    // previous step are not counted as caused by the tap.
    void openLetter(int row)
    {
        this->waitUntilTouchable();
        this->server.clearExchanges();
        this->tap(*table().cellAt(row));
        this->settle();
    }

    /// The last one's type and its two flags.
    std::array<int, 3> confirmation()
    {
        const auto request = this->server.template lastRequest<tarnwick::ReqColosseumLetterConfirm>();
        return {request.type(), request.letter_confirm(), request.reward_confirm()};
    }
};

using Letters = WithLetters<Journey>;
using LetterScreens = WithLetters<BilingualJourney>;

TEST_P(LetterScreens, TheWelcomeGiftIsTakenOnce)
{
    startPlaying();
    const int gold = warrior().getMoney();
    EXPECT_TRUE(seesPicture(NEW_LETTER_BADGE));
    openMailbox();
    EXPECT_THAT(server.requestNames(), ElementsAre("ReqColosseumLetter"));
    const auto page = server.lastRequest<tarnwick::ReqColosseumLetter>();
    // The mailbox opens on list type 2 and asks for rows 0 to 19. The fight tab uses type 1.
    EXPECT_EQ(std::tuple(page.type(), page.index_start(), page.index_end()), std::tuple(2, 0, 19));
    screenshot<CDialogLetter>();

    openLetter(0);
    screenshot<CDialogLetterNoti>();
    // Reading sets only the first flag. The reward stays in the letter, which is why the gold on
    // the server has not moved yet.
    EXPECT_THAT(confirmation(), ElementsAre(2, 1, 0));
    pressAndSettle(CLOSE);
    EXPECT_TRUE(seesPicture("mail_icon_02.png"));
    EXPECT_EQ(server.character(HERO).gold, gold);

    openLetter(0);
    pressAndSettle(TAKE);
    EXPECT_THAT(confirmation(), ElementsAre(2, 1, 1));
    EXPECT_FALSE(isOpen<LetterReader>());
    EXPECT_EQ(warrior().getMoney(), gold + 1000);

    openLetter(0);
    press(TAKE);
    readMessage("STR_ALREADY_TAKE");
    // The list was last wiped in openLetter, so its being empty covers both steps: neither
    // reopening the emptied letter nor the second attempt to take asks the server for anything.
    EXPECT_THAT(server.requestNames(), IsEmpty());
    pressAndSettle(CLOSE);
    pressAndSettle(EXIT_BUTTON.normal);
    EXPECT_FALSE(seesPicture(NEW_LETTER_BADGE));
}

TEST_P(LetterScreens, AFightReportShowsTheChallengerEvenAfterTheCacheWasEmptied)
{
    // Twelve letters are more than the list shows at once. The first three rows differ on purpose:
    // unread with a reward, unread without one, and already read.
    std::vector<Letter> letters(12, challengeBy("Wren"));
    letters[0].sender = GetParam() == Language::Korean ? "전설의대장장이님" : "Hammerer";
    letters[1].rewards.clear();
    letters[2].read = true;
    letters[11].sender = "Oldest";
    setLetters(letters);
    startPlaying();
    // Only the common sheets are put back, so the remaining pictures have to be loaded again by
    // the dialogs that use them.
    engine::frames().removeAll();
    ResourceManager::addCommonSheets();
    openMailbox();
    EXPECT_FALSE(isOpen<UserLetterTableCell>());

    pressAndSettle(FIGHT_TAB);
    screenshot<CDialogLetter>("-fights");
    for (int row = 0; const char* icon : {"mail_icon_01.png", "mail_icon_00.png", "mail_icon_02.png"})
        EXPECT_TRUE(seesPicture(icon, table().cellAt(row++))) << icon;
    // The first drag brings the last row in and moves row 0 out of sight; the second brings row 0
    // back so that it can be opened.
    drag({400, 130}, {400, 330});
    EXPECT_TRUE(sees("Oldest"));
    EXPECT_FALSE(sees(letters[0].sender));
    drag({400, 330}, {400, 130});

    openLetter(0);
    const auto& reader = screenshot<CDialogLetterFight>();
    // Two pictures make up the figure, costume and sword. With a sword id that is no sword, only
    // one is left.
    EXPECT_EQ(pictures(find<FighterFigure>()).size(), 2);
    EXPECT_THAT(pictures(&reader), testing::IsSupersetOf<std::string>(
                                       {itemFactory().getItem(9).image, "vil_eleicon_02.png", "vil_eleicon_05.png"}));
    EXPECT_FALSE(seesPicture("vil_eleicon_06.png"));
    pressAndSettle(TAKE);
    EXPECT_THAT(confirmation(), ElementsAre(1, 1, 1));
    EXPECT_EQ(server.lastRequest<tarnwick::ReqColosseumLetter>().type(), 1);
}

TEST_F(Letters, AReadLetterWithoutRewardOrKnownSwordJustCloses)
{
    Letter letter = challengeBy("Wren");
    letter.rewards.clear();
    letter.read = true;
    setLetters({letter});
    startPlaying();
    openMailbox();
    // Set after the mailbox has loaded its first list, so the change hits the reply to the fight
    // tab. The server's own letter still names sword 9.
    server.alterReply<tarnwick::ResColosseumLetter>(
        [](auto& reply) { reply.mutable_letter(0)->set_wear_sword_item_id(ITEM_POTION_SMALL); });
    pressAndSettle(FIGHT_TAB);

    openLetter(0);
    EXPECT_EQ(pictures(find<FighterFigure>()).size(), 1);
    EXPECT_FALSE(seesPicture("vil_eleicon_02.png"));
    pressAndSettle(TAKE);
    // With nothing to confirm, the button sends no confirmation and the list is simply fetched
    // again.
    EXPECT_THAT(server.requestNames(), ElementsAre("ReqColosseumLetter"));
    EXPECT_FALSE(isOpen<LetterReader>());
}

TEST_F(Letters, EveryRefusalLeavesAWayOn)
{
    startPlaying();
    openMailbox();
    server.refuse("ReqColosseumLetterConfirm");
    openLetter(0);
    waitUntilTouchable();
    EXPECT_TRUE(isOpen<CDialogLetterNoti>());

    // Both the taking and the list fetch that follows it are turned down. The reader must still
    // close, and the character is not fetched again.
    server.refuse("ReqColosseumLetterConfirm");
    server.refuse("ReqColosseumLetter");
    pressAndSettle(TAKE);
    waitUntilClosed<LetterReader>();
    waitUntilTouchable();
    EXPECT_EQ(server.count("ReqGetCharacterInfoNickname"), 0);
    EXPECT_FALSE(isOpen<UserLetterTableCell>());
    pressAndSettle(EXIT_BUTTON.normal);
    EXPECT_FALSE(isOpen<CDialog>());
}

IN_EACH_LANGUAGE(LetterScreens);

} // namespace
