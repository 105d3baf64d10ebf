#include "Tests/Support/Journey.h"

#include "Data/Animations.h"
#include "Data/ItemFactory.h"
#include "Dialog/Common/DialogYesNo.h"
#include "Dialog/Fight/DialogFightResult.h"
#include "Dialog/Fight/DialogFightTrophyResult.h"
#include "Dialog/Fight/DialogMeetMonster.h"
#include "Dialog/Forge/DialogEnchantAnimaiton.h"
#include "Dialog/Forge/DialogMagicAnimation.h"
#include "Dialog/Player/DialogLevelUp.h"
#include "Dialog/Player/DialogQuest.h"
#include "Dialog/Village/PlaceRoom.h"
#include "Engine/Log.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Scene/BattleFieldScene.h"
#include "Scene/MainScene.h"
#include "Scene/TutorScene.h"
#include "Scene/Tutorial.h"
#include "Tests/Support/ForgeSteps.h"
#include "Widget/VillageSquare.h"

using namespace support;
using testing::IsEmpty;

namespace {

constexpr ITEM_ID PRODUCT = 35;
constexpr ITEM_ID BOUGHT_SWORD = 3;

constexpr engine::Vec2 TALK_BOX{400, 60};
constexpr auto ENTER = "selmap_bt_15.jpg";

/// Plays as a newcomer would: reads every line, and touches what the finger points at.
class Newcomer : public Journey
{
protected:
    // An undecided character is asked at the start whether to play the tutorial, which
    // acceptTheTutorial() confirms.
    explicit Newcomer(Language language = Language::Korean) : Journey(language)
    {
        server.addAccount(EMAIL);
        server.addCharacter(EMAIL, HERO, standin::Tutorial::Undecided);
    }

    /// Called on each new sight, before the player acts on it.
    virtual void look() {}

    /// Called before the player looks for the finger.
    virtual void answerPopups() {}

    std::vector<engine::Sprite*> fingers() const
    {
        auto sprites = findAll<engine::Sprite>();
        // Goes by the start of the frame name, so that more than one picture of the finger is
        // found.
        std::erase_if(sprites, [](const auto* sprite) { return !sprite->frame().name.starts_with("fing"); });
        return sprites;
    }

    void followTheFinger()
    {
        settle();
        // Popups go first, since the finger may not come before they are answered.
        answerPopups();
        waitUntil([&] { return !fingers().empty(); }, "the finger");
        look();
        EXPECT_EQ(fingers().size(), 1U) << "at step " << tutorial().getTutorialScene();
        // The finger is a child of the button it points at, so its parent is what gets pressed.
        press(dynamic_cast<engine::MenuItem*>(fingers().back()->parent()));
    }

    // Starts once the talk is on and touches count. Each tap brings up the next line and a last
    // one ends the talk: with the index at 1 and the maximum at 4, three taps show lines and the
    // fourth closes.
    void hear(TutorialScene talk)
    {
        waitUntil([&] { return tutorial().isAt(talk); }, engine::concat("talk ", talk));
        waitUntilTouchable();
        look();
        EXPECT_THAT(fingers(), IsEmpty());
        for (int line = tutorial().getMsgIndexScene(talk); line < tutorial().getMaxMsgIndexScene(talk); ++line) {
            // Read before the tap, because the tap moves on to this line.
            const std::string next = tutorial().getMsgScene(talk).message;
            tap(TALK_BOX);
            EXPECT_TRUE(sees(next)) << next;
            expectEveryTextToFit();
        }
        tap(TALK_BOX);
        EXPECT_FALSE(tutorial().isAt(talk));
    }

    /// Each line of the script, with the nickname in it, within its box.
    void expectEveryTextToFit() const
    {
        for (const engine::Label* label : findAll<engine::Label>())
            EXPECT_FALSE(label->overflows()) << '"' << label->text() << "\" does not fit its box";
    }

    void acceptTheTutorial()
    {
        chooseCharacter(HERO);
        pressStart();
        press(CONFIRM_BUTTON.normal);
        waitFor<CTutorScene>();
    }

    void arriveAtTheInn()
    {
        hear(SCENE01);
        followTheFinger();
        hear(SCENE02);
    }

    void enchant()
    {
        followTheFinger();
        hear(SCENE03);
        followTheFinger(); // The sword's details.
        followTheFinger(); // The sword.
        followTheFinger(); // Enchant.
        waitFor<CDialogEnchantAnimaiton>();
        look();
        hammer(*this);
        hear(SCENE04);
    }

    void craftSomething()
    {
        followTheFinger();
        hear(SCENE05);
        followTheFinger(); // The product.
        look();
        craft(*this);
        hear(SCENE06);
    }

    void setOut()
    {
        followTheFinger();
        hear(SCENE07);
        waitFor<BattleFieldScene>();
    }

    void fight()
    {
        followTheFinger(); // Enter.
        followTheFinger(); // Fight.
        // The fight plays itself out without further touches, hence the long limit of 120.
        waitFor<CDialogFightResult>(120);
        followTheFinger(); // Leave.
        waitFor<CDialogFightTrophyResult>();
        look();
        press("bt_obta.png");
        hear(SCENE08);
    }

    void buyASword()
    {
        followTheFinger();
        hear(SCENE09);
        followTheFinger(); // The sword.
        followTheFinger(); // Buy.
        look();
        confirm<CDialogYesNo>();
        hear(SCENE10);
    }

    void drinkAPotion()
    {
        followTheFinger();
        hear(SCENE11);
        followTheFinger(); // The potion's details.
        followTheFinger(); // The potion.
        look();
        press(CONFIRM_BUTTON.normal);
        hear(SCENE12);
    }

    void playToTheLastLine()
    {
        acceptTheTutorial();
        arriveAtTheInn();
        enchant();
        craftSomething();
        setOut();
        // No step here puts the sword on by hand, yet the hero must wear it by the time of the
        // fight.
        EXPECT_EQ(warrior().getWear_sword(), server.uidOf(HERO, ITEM_FIRST_SWORD));
        fight();
        buyASword();
        drinkAPotion();
    }

    // Arriving ends the tutorial and opens the quests. The level checked is the client's, so it
    // shows whether the reward got through to it.
    void expectToArriveAtLevel(int level)
    {
        waitFor<MainScene>();
        settle();
        EXPECT_TRUE(isOpen<CDialogQuest>());
        EXPECT_FALSE(tutorial().isTutoring());
        EXPECT_EQ(warrior().getLevel(), level);
    }
};

class TutorialScreens : public Newcomer, public testing::WithParamInterface<Language>
{
protected:
    TutorialScreens() : Newcomer(GetParam()) {}

    // Screenshots are numbered in the order of the looks, so an added or removed look renames all
    // that follow within the test.
    void look() override
    {
        wait(1);
        screenshot(numberedFrame("CTutorScene-", ++m_looks, ""));
    }

private:
    int m_looks = 0;
};

TEST_P(TutorialScreens, LeadFromTheFirstLineToTheVillage)
{
    reachCharacterSelection();
    playToTheLastLine();

    const CDialogLevelUp& reward = waitFor<CDialogLevelUp>();
    look();
    EXPECT_TRUE(sees(tutorialText("TUTORIAL_COMPLETE"), &reward));
    EXPECT_TRUE(sees(user().isKorean() ? "레벨 3 달성!" : "You have reached level 3!", &reward));
    EXPECT_TRUE(seesPicture(itemFactory().getItem(ITEM_FIRE_GEM_1).image, &reward));
    press(CONFIRM_BUTTON.normal);
    expectToArriveAtLevel(3);
    look();

    EXPECT_EQ(server.count("ReqChangeTutorial"), 1);
    const standin::Character hero = server.character(HERO);
    EXPECT_EQ(hero.tutorial, standin::Tutorial::Completed);
    // One enchantment takes the first sword to +1.
    EXPECT_EQ(std::ranges::find(hero.bag, ITEM_FIRST_SWORD, &standin::Item::id)->plus, 1);
    EXPECT_EQ(server.countInBag(HERO, PRODUCT), 1);
    EXPECT_EQ(server.countInBag(HERO, BOUGHT_SWORD), 1);
}

IN_EACH_LANGUAGE(TutorialScreens);

TEST_F(Newcomer, OnlyThePlaceThatComesNextCanBeEntered)
{
    reachCharacterSelection();
    acceptTheTutorial();
    hear(SCENE01);
    const VillageSquare& square = *find<VillageSquare>();
    tap(*square.placeButton(PLACE_INN));
    waitUntil([&] { return !fingers().empty(); }, "the finger");
    // With the finger at the inn, a tap on the gate opens nothing.
    tap(*square.placeButton(PLACE_GATE));
    EXPECT_FALSE(isOpen<PlaceRoom>());

    // Entered while its window is still on the way, which must not arrive after all.
    followTheFinger();
    wait(1);
    // Left of 0 is outside the screen: the window keeps away until the talk is over.
    EXPECT_LT(buttons(ENTER).back()->worldBox().center().x, 0);
    hear(SCENE02);
    wait(1);
    press(ENTER);
    hear(SCENE03);
    settle();
}

TEST_F(Newcomer, WhoBrokeOffAfterTheCraftStartsAgainAndFinishes)
{
    // The bag as the craft left it, so that the second run begins with a +1 sword and one product;
    // crafting again makes two.
    server.emptyBag(HERO);
    server.giveSword(HERO, {.id = ITEM_FIRST_SWORD, .plus = 1});
    server.give(HERO, ITEM_POTION_SMALL);
    server.give(HERO, PRODUCT);
    server.setGold(HERO, 500);

    reachCharacterSelection();
    playToTheLastLine();
    confirm<CDialogLevelUp>();
    expectToArriveAtLevel(3);
    EXPECT_EQ(server.countInBag(HERO, PRODUCT), 2);
}

TEST_F(Newcomer, IsToldOfALostConnectionAndGoesOnAfterIt)
{
    reachCharacterSelection();
    acceptTheTutorial();
    arriveAtTheInn();
    followTheFinger();
    // The talk needs no server, so it can be heard to its end before the loss is reported.
    server.stop();
    hear(SCENE03);
    waitFor<CDialogNetErrorWarning>(120);
    server.start();
    press("bt_ret00.png");
    // The tutorial goes on at the step where the connection was lost, not from its start.
    followTheFinger();
    EXPECT_TRUE(tutorial().isAt(SCENE03_ENCHANT));
}

TEST_F(Newcomer, ARefusedEndAnnouncesNoLevelButStillReachesTheVillage)
{
    server.refuse("ReqChangeTutorial");
    reachCharacterSelection();
    playToTheLastLine();
    // With the end refused, no level popup needs confirming, and the level is the one the server
    // still has, below 3.
    expectToArriveAtLevel(server.level(HERO));
    EXPECT_LT(server.level(HERO), 3);
}

TEST_F(Newcomer, WhoHasLostTheSwordFightsWithoutOne)
{
    reachCharacterSelection();
    acceptTheTutorial();
    arriveAtTheInn();
    enchant();
    // The sword is first in the bag. It has to go before the craft, during which the client loads
    // the bag again and notices.
    server.editCharacter(HERO, [](auto& hero) { hero.bag.erase(hero.bag.begin()); });
    craftSomething();
    ASSERT_THAT(warrior().getUser_sword(), IsEmpty());
    setOut();
    EXPECT_EQ(warrior().getWear_sword(), 0);
    fight();
}

/// Takes the popup of a refused bag as a player would, and tries again.
class RefusedNewcomer : public Newcomer, public testing::WithParamInterface<const char*>
{
protected:
    void answerPopups() override
    {
        // A refusal may show no such popup, and then there is nothing to answer.
        if (!sees(mainText("STR_NETWORK_ERROR2")))
            return;
        dismiss(*this, mainText("STR_NETWORK_ERROR2"));
        settle();
    }
};

TEST_P(RefusedNewcomer, StillArrives)
{
    reachCharacterSelection();
    // Armed after the character selection is reached, so that requests sent before it don't use
    // the refusal up.
    server.refuse(GetParam());
    playToTheLastLine();
    confirm<CDialogLevelUp>();
    expectToArriveAtLevel(3);
}

// Each request of the tutorial, refused on its first sending. The tutorial's screens have no way out.
INSTANTIATE_TEST_SUITE_P(, RefusedNewcomer,
                         testing::Values("ReqGetCharacterInfoNickname", "ReqMyInventoryItemList",
                                         "ReqCharacterEquipmentsInfo", "ReqTrySwordPlus", "ReqGetMonsterFromId",
                                         "ReqChangeHp", "ReqExpIncrease", "ReqGetMonsterDropItemList",
                                         "ReqDungeonExploreDone", "ReqBuyItemGameShop", "ReqUsePotion"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Newcomer, IsShownWhereToCraftAgainAfterARefusal)
{
    reachCharacterSelection();
    acceptTheTutorial();
    arriveAtTheInn();
    enchant();
    followTheFinger();
    hear(SCENE05);
    followTheFinger(); // The product.
    // The first STR_SUBTRACT_MATERIAL popup leads to the refused request, after which the finger
    // returns to the craft button. The second try brings the same popup again and then the
    // animation.
    server.refuse("ReqItemMix");
    press(CRAFT_BUTTON.normal);
    dismiss(*this, mainText("STR_SUBTRACT_MATERIAL"));
    followTheFinger(); // Craft, once more.
    dismiss(*this, mainText("STR_SUBTRACT_MATERIAL"));
    waitFor<CDialogMagicAnimation>();
    dismiss(*this, mainText("STR_MIX_COMPLETE_ITEM"));
    hear(SCENE06);
}

} // namespace
