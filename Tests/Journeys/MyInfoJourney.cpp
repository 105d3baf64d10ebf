/*
 * Plays a hero through the panel that shows his figures, his gear and his bag, against a scripted
 * test server. A test first sets up the hero on the server, then starts the game, opens the panel
 * and taps in the bag. It then compares three things: what the screen shows, what the server holds
 * and which requests were sent. The fixture adds the hero in its constructor and takes its base as
 * a template argument, so the same helpers serve both the plain tests and those run in each
 * language.
 */
#include "Tests/Support/Journey.h"

#include "Data/ItemFactory.h"
#include "Data/WarriorFactory.h"
#include "Dialog/Player/DialogMyInfo.h"
#include "Dialog/Player/DialogUseItem.h"
#include "Engine/Frames.h"
#include "Engine/Log.h"
#include "Engine/Notifications.h"
#include "Manager/ResourceManager.h"
#include "Model/User.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Network/proto/DataCommand.pb.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Scene/Tutorial.h"
#include "Tests/Support/BagSteps.h"
#include "Widget/FighterFigure.h"
#include "Widget/Placing.h"

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr ITEM_ID SWORD = 9;
constexpr ITEM_ID CHAIN_MAIL = 90; ///< Worth 3 attack.
constexpr ITEM_ID WOODEN_BOX = 80;

std::string thumbnailOf(ITEM_ID item)
{
    return itemFactory().getItem(item).image;
}

// An armour's picture is found by way of its costume id. ITEM_NONE is a legal argument too, and
// gives the picture of the hero without armour.
std::string stillOf(ITEM_ID armour)
{
    return warriorFactory().getWarriorActionSpriteNamebyID(warriorFactory().getWarriorCostumeId(armour, true), 0);
}

// Base is a template parameter, so its members have to be reached through this->, and its member
// templates need the word template as well.
template <class Base>
class AboutTheHero : public Base
{
protected:
    AboutTheHero() { this->addHero(); }

    // Forgets the exchanges once the panel is open, so that later checks of the requests see only
    // what the panel itself has sent.
    void openMyInfo()
    {
        this->press("vil_sta_bt_my00.png");
        this->template waitFor<CDialogMyInfo>();
        this->server.clearExchanges();
    }

    // Choosing gear that is already worn takes it off again, so the tests call this both ways. It
    // returns after things have settled.
    void choose(ITEM_ID item)
    {
        chooseFromBag(*this, item);
        this->settle();
    }

    // Does not settle after confirming, so a caller can look at the screen, or touch it, while the
    // use is still under way.
    void use(ITEM_ID item)
    {
        openBagTab(*this, INVEN_TAB_SUPPLIES);
        chooseFromBag(*this, item);
        this->press(CONFIRM_BUTTON.normal);
    }

    /// The body and, if he holds one, the sword.
    std::vector<std::string> figure() { return this->pictures(this->template find<FighterFigure>()); }
    // The panel is the parent node of the figure. Searching below it keeps out matches from
    // elsewhere on the screen, such as the thumbnail of the same item in the bag.
    const engine::Node* panel() { return this->template find<FighterFigure>()->parent(); }
    // Compares whole texts: "89" is not found inside a longer number.
    bool shows(const std::string& text) { return std::ranges::count(this->texts(panel()), text) > 0; }
    // Counts over the whole screen, one mark for each worn item: 2 with sword and armour, 1 with
    // either.
    long wornMarks() { return std::ranges::count(this->pictures(), "inven_e.png"); }
};

using MyInfo = AboutTheHero<Journey>;
using MyInfoScreens = AboutTheHero<BilingualJourney>;

TEST_P(MyInfoScreens, AVeteransFiguresFitThePanel)
{
    server.setLevel(HERO, 80);
    server.wear(HERO, server.giveSword(HERO, {.id = ITEM_BEAST_KING_SWORD, .plus = 12}));
    server.wear(HERO, server.give(HERO, ITEM_BEAST_KING_COSTUME));
    server.editCharacter(HERO, [](auto& hero) {
        hero.wins = 1234;
        hero.losses = 567;
        hero.honour = 20480;
        hero.chaos = 89;
        // Sets the countdown running from the server's start time, so that there is a remaining
        // time to show.
        hero.ticketUsedAt = TestServer::START_TIME;
    });
    startPlaying();
    warrior().setNickName(user().isKorean() ? "전설의대장장이님" : "Hammerer");
    // 150 of 400 points is the 37.50% expected below. Both go into the client's own record before
    // the panel opens and reads it.
    warrior().setExp_now(150);
    warrior().setExp_need(400);
    openMyInfo();

    screenshot<CDialogMyInfo>();
    for (const char* figure : {"LV. 80", "37.50%", "1234", "567", "20480", "89"})
        EXPECT_TRUE(shows(figure)) << figure;
    // Keeps the text of this moment. The wait is longer than a second, so the panel must have
    // replaced it by itself, while the new text still contains "14:".
    const std::string countdown = user().getTicketRemainChargeTime();
    wait(1.2);
    EXPECT_FALSE(shows(countdown));
    EXPECT_TRUE(sees("14:", panel()));
}

TEST_F(MyInfo, ASwordAndACostumeAreWornAndTakenOff)
{
    const int sword = server.giveSword(HERO, {.id = SWORD, .plus = 3});
    const int mail = server.give(HERO, CHAIN_MAIL);
    // Gives the swords in these replies a power of 10 to 20, so the sums below do not hang on the
    // item's own data. ALWAYS keeps this up for the later replies as well.
    server.alterReply<tarnwick::ResCharacterEquipmentsInfo>(
        [](auto& reply) {
            for (auto& details : *reply.mutable_sword_info()) {
                details.set_power_min(10);
                details.set_power_max(20);
            }
        },
        TestServer::ALWAYS);
    startPlaying();
    openMyInfo();
    // The bare attack is captured once, by value, and stays the base of the later comparisons.
    // Both bounds are given as what the gear adds to it.
    const auto showsAttack = [&, fist = warrior().getDefault_power()](int low, int high) {
        return shows(engine::concat(fist + low, " ~ ", fist + high));
    };
    const std::string swordName = "+3 " + itemFactory().getItem(SWORD).name.name1;
    EXPECT_TRUE(showsAttack(0, 0));
    screenshot<CDialogMyInfo>("-new");

    choose(SWORD);
    EXPECT_EQ(server.character(HERO).wornSword, sword);
    // The plus of 3 turns the 10 and 20 of the altered reply into 13 and 26, which is 30 percent
    // more.
    EXPECT_TRUE(showsAttack(13, 26));
    EXPECT_TRUE(shows(swordName));
    EXPECT_TRUE(seesPicture(thumbnailOf(SWORD), panel()));
    EXPECT_THAT(playedSounds(), Contains("sounds/gear.mp3"));

    choose(CHAIN_MAIL);
    EXPECT_EQ(server.character(HERO).wornArmour, mail);
    // The armour adds its 3 to both ends: 13 + 3 = 16 and 26 + 3 = 29.
    EXPECT_TRUE(showsAttack(16, 29));
    EXPECT_THAT(figure(), ElementsAre(stillOf(CHAIN_MAIL), testing::_));
    EXPECT_EQ(wornMarks(), 2);

    // With the answer held back, the checks up to the release prove that the panel takes the sword
    // off at once, without waiting for the server.
    server.hold("ReqChangeWearSword");
    choose(SWORD);
    EXPECT_THAT(figure(), ElementsAre(stillOf(CHAIN_MAIL)));
    EXPECT_FALSE(shows(swordName));
    EXPECT_FALSE(seesPicture(thumbnailOf(SWORD), panel()));
    EXPECT_EQ(wornMarks(), 1);
    server.release();
    settle();
    EXPECT_EQ(server.character(HERO).wornSword, 0);
    // Only the armour is left, so both bounds are its 3.
    EXPECT_TRUE(showsAttack(3, 3));

    choose(CHAIN_MAIL);
    EXPECT_EQ(server.character(HERO).wornArmour, 0);
    EXPECT_TRUE(showsAttack(0, 0));
    EXPECT_THAT(figure(), ElementsAre(stillOf(ITEM_NONE)));
}

TEST_F(MyInfo, AfterARefusedChangeTheLabelsAndTheMarkComeBack)
{
    server.wear(HERO, server.uidOf(HERO, ITEM_FIRST_SWORD));
    startPlaying();
    openMyInfo();
    // Refused only after the panel is open, so the sword is shown as worn before the change fails.
    server.refuse("ReqChangeWearSword");
    choose(ITEM_FIRST_SWORD);
    waitUntilTouchable();

    // The dialog found first is the panel itself, so no other dialog has been left over it.
    EXPECT_EQ(find<CDialog>(), find<CDialogMyInfo>());
    EXPECT_TRUE(shows("+0 " + itemFactory().getItem(ITEM_FIRST_SWORD).name.name1));
    EXPECT_EQ(wornMarks(), 1);
}

TEST_F(MyInfo, GapsInTheRecordAndAnEmptiedCacheLeaveThePanelWhole)
{
    server.wear(HERO, server.uidOf(HERO, ITEM_FIRST_SWORD));
    startPlaying();
    // With nothing needed for the next level, the share would be a division by zero. The panel has
    // to show 0.00% instead.
    warrior().setExp_need(0);
    // The server still has the sword as worn, but its details are gone from the client, so the
    // figure below is the body alone.
    warrior().clearUser_detail_sword();
    // Drops the cached frames and puts back just the common sheets, so the panel has to open
    // without the others being loaded already.
    engine::frames().removeAll();
    ResourceManager::addCommonSheets();
    openMyInfo();

    EXPECT_TRUE(shows("0.00%"));
    EXPECT_THAT(figure(), ElementsAre(stillOf(ITEM_NONE)));
}

TEST_F(MyInfo, APotionIsDrunkOnlyWhenConfirmed)
{
    // Leaves room for the potion to raise his health.
    server.editCharacter(HERO, [](auto& hero) { hero.hp = 1; });
    startPlaying();
    enterPlace(PLACE_INN);
    openMyInfo();

    openBagTab(*this, INVEN_TAB_SUPPLIES);
    // An enchant stone lies among the supplies too, but choosing it must not offer to use it.
    choose(ITEM_ENCHANT_STONE_1);
    EXPECT_FALSE(isOpen<CDialogUseItem>());
    choose(ITEM_POTION_SMALL);
    press(CANCEL_BUTTON.normal);
    EXPECT_THAT(server.requestNames(), IsEmpty());

    use(ITEM_POTION_SMALL);
    settle();
    // The amount healed is the server's affair, so the label is compared with whatever value the
    // server now holds.
    const int hp = server.character(HERO).hp;
    EXPECT_GT(hp, 1);
    EXPECT_TRUE(shows(engine::concat(hp, " / ", warrior().getTotal_hp())));
    EXPECT_FALSE(seesPicture(thumbnailOf(ITEM_POTION_SMALL)));
    press(EXIT_BUTTON.normal);
    EXPECT_FALSE(isOpen<CDialogMyInfo>());
}

TEST_F(MyInfo, TheTutorialPointsAtThePotionAndHearsThatItWasDrunk)
{
    startPlaying();
    // Has to be on before the panel opens, which is when the pointing finger is expected to
    // appear.
    tutorial().setTutorialModeOn();
    std::vector<std::string> done;
    engine::notifications().observe(&tutorial(), CTutorial::STEP_DONE,
                                    [&](engine::Object* step) { done.push_back(engine::TextObject::of(step)); });
    openMyInfo();
    // The finger has two pictures, and either of them counts as guidance.
    const auto isGuided = [&] { return seesPicture("fing00.png") || seesPicture("fing01.png"); };
    EXPECT_TRUE(isGuided());
    EXPECT_THAT(buttons(EXIT_BUTTON.normal), IsEmpty());
    // No supplies tab is opened after this tap, unlike in use(), so the potion has to stay within
    // reach in spite of it.
    tap(*buttons("vil_inven_tap_equip00.png").at(0));

    chooseFromBag(*this, ITEM_POTION_SMALL);
    press(CONFIRM_BUTTON.normal);
    // Checked before settling: the finger goes as soon as the use is confirmed.
    EXPECT_FALSE(isGuided());
    settle();
    EXPECT_THAT(done, ElementsAre("SCENE11_DRINKPOTION_DONE"));
}

TEST_F(MyInfo, NothingCanBeTouchedWhileABoxOpensAndItsGoldHasNoCount)
{
    constexpr ITEM_ID FOUND_SWORD = 5;
    const int box = server.give(HERO, WOODEN_BOX);
    // Fixes the rolls, so the box is known to hold FOUND_SWORD and gold.
    server.scriptRolls(standin::Roll::BoxContent, {2, 1});
    startPlaying();
    openMyInfo();
    use(WOODEN_BOX);

    // The box is still opening here. Neither the two taps on a potion nor the one on the exit
    // button may have an effect.
    tap(*bagCellOf(*this, ITEM_POTION_SMALL));
    tap(*bagCellOf(*this, ITEM_POTION_SMALL));
    tap(*buttons(EXIT_BUTTON.normal).at(0));
    EXPECT_FALSE(isOpen<CDialogUseItem>());
    wait(0.6);
    screenshot<CDialogMyInfo>("-box");
    // Even now the request has not gone out. It follows later, and is examined once the popup is
    // there.
    EXPECT_THAT(server.requestNames(), IsEmpty());

    const auto& popup = screenshot<CDialogUseItemDone>("-box");
    EXPECT_EQ(server.lastRequest<tarnwick::ReqRandomBoxOpen>().box_uid(), box);
    EXPECT_THAT(pictures(&popup), testing::IsSupersetOf({thumbnailOf(FOUND_SWORD), thumbnailOf(ITEM_GOLD)}));
    EXPECT_FALSE(sees("0", &popup));
    EXPECT_THAT(playedSounds(), Contains("sounds/mixon.mp3"));
    press(CONFIRM_BUTTON.normal);
    EXPECT_FALSE(seesPicture(thumbnailOf(WOODEN_BOX)));
    EXPECT_TRUE(sees(std::to_string(server.character(HERO).gold)));
}

TEST_F(MyInfo, ARefusedBoxOpensNoPopup)
{
    server.give(HERO, WOODEN_BOX);
    startPlaying();
    openMyInfo();
    server.refuse("ReqRandomBoxOpen");
    use(WOODEN_BOX);
    // The refusal makes the client ask for the equipment again. Waiting for that request makes
    // sure the refusal has been dealt with before the screen is judged.
    waitUntil([&] { return server.count("ReqCharacterEquipmentsInfo") > 0; }, "the re-sync");
    settle();

    EXPECT_FALSE(isOpen<CDialogUseItem>());
    EXPECT_TRUE(seesPicture(thumbnailOf(WOODEN_BOX)));
}

IN_EACH_LANGUAGE(MyInfoScreens);

} // namespace
