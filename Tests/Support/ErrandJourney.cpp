/*
 * Takes the player through one errand per method, touch by touch, as far as the step that the
 * errand is about. The open methods reach a screen, the errands build on them, and the fights
 * start from enterTheDungeon, enterTheInfiniteDungeon or enterTheColosseum. An errand expects the
 * screen with its first button to be open. What it needs on the server, such as an item in the
 * bag, must be there beforehand unless the method puts it there.
 */
#include "Tests/Support/ErrandJourney.h"

#include "Data/ItemFactory.h"
#include "Dialog/Account/DialogAgreement.h"
#include "Dialog/Common/DialogTreasureBox.h"
#include "Dialog/Fight/DialogColFightResult.h"
#include "Dialog/Fight/DialogFightResult.h"
#include "Dialog/Fight/DialogFightTrophyResult.h"
#include "Dialog/Fight/DialogGetExp.h"
#include "Dialog/Fight/DialogInfiFightResult.h"
#include "Dialog/Fight/DialogMeetPlayer.h"
#include "Dialog/Fight/EncounterPopup.h"
#include "Dialog/Player/DialogQuestDetailInfo.h"
#include "Dialog/Player/QuestTable.h"
#include "Engine/EditBox.h"
#include "Engine/KeyValueStore.h"
#include "Network/proto/MonsterCommand.pb.h"
#include "Scene/SelectCharacterScene.h"
#include "Tests/Support/ForgeSteps.h"
#include "Tests/Support/ShopSteps.h"
#include "Widget/MenuRadio.h"
#include "Widget/Placing.h"
#include "Widget/SwordPanel.h"

using namespace engine;

namespace support {
namespace {

// This and the next are neighbours on either side of the border: 69 still finds a monster, 70
// finds experience.
constexpr int ROLL_OF_A_MONSTER = 69;
constexpr int ROLL_OF_EXPERIENCE = 70;
constexpr int ROLL_OF_A_BOX = 95;

} // namespace

// The tab comes first, since the search for the cell covers only the open one and throws if the
// item is not there.
void ErrandJourney::choose(_enum_inven_tab tab, ITEM_ID item)
{
    openBagTab(*this, tab);
    chooseFromBag(*this, item);
}

// acceptAQuest takes column 0 and giveUpAQuest column 1, so the second needs a quest that is
// already running.
void ErrandJourney::openFirstQuest(int column)
{
    openQuests();
    waitUntilTouchable();
    TableView* table = findAll<QuestTable>().at(column);
    tap(*table->cellAt(0));
}

void ErrandJourney::scriptTheNextFind(int outcome)
{
    // The first roll with 100 sides gives outcome, later ones a monster, and rolls with other
    // sides 0. With 95, three rolls of 100 give 95, 69, 69.
    scriptRolls([outcome](int sides) mutable { return sides == 100 ? std::exchange(outcome, ROLL_OF_A_MONSTER) : 0; });
}

void ErrandJourney::openMyInfo()
{
    press("vil_sta_bt_my00.png");
}

void ErrandJourney::openQuests()
{
    press("vil_sta_bt_quest00.png");
    settle();
}

void ErrandJourney::openMailbox()
{
    press("col_bt_01.png");
    settle();
}

void ErrandJourney::openInvitation()
{
    press("vil_sta_bt_kakao.png");
}

void ErrandJourney::openEnchanting()
{
    enterPlace(PLACE_BLACKSMITH);
    // Pressed here to open the dialog and again in enchant to start the work; setAGem and
    // craftAnItem repeat their button in the same way.
    press(ENCHANT_BUTTON.normal);
}

void ErrandJourney::openSockets()
{
    enterPlace(PLACE_BLACKSMITH);
    press(SET_GEM_BUTTON.normal);
}

void ErrandJourney::openWorkshop()
{
    enterPlace(PLACE_MAGIC_WORKSHOP);
    press(CRAFT_BUTTON.normal);
}

void ErrandJourney::openStore()
{
    enterPlace(PLACE_STORE);
    press("bt_shop.png");
}

void ErrandJourney::openStorage()
{
    enterPlace(PLACE_INN);
    press("bt_stor.png");
}

// Leaves for the character list and comes back with the same hero, which makes the game load what
// was edited on the server in the meantime.
void ErrandJourney::changeCharacter()
{
    press("vil_sta_bt_back00.png");
    waitFor<SelectCharacterScene>();
    settle();
    chooseCharacter(HERO);
    pressStart();
}

void ErrandJourney::drinkTheVillagePotion()
{
    press("vil_sta_potion01.png");
    press(CONFIRM_BUTTON.normal);
}

void ErrandJourney::claimALevelReward()
{
    server.setLevel(HERO, 10);
    // With no reward marked as taken, level 10 has one due at the next entry, so both edits come
    // before changeCharacter.
    server.editCharacter(HERO, [](standin::Character& hero) { hero.levelRewards = 0; });
    changeCharacter();
}

void ErrandJourney::claimAQuestReward()
{
    // Needs a quest in the hero's record, or at(0) throws. The popup is not asked for by a press:
    // it opens once the hero is back.
    server.editCharacter(HERO, [](auto& hero) { hero.quests.at(0).stage = standin::QuestStage::Cleared; });
    changeCharacter();
    waitFor<CDialogQuestDetailInfo>();
    wait(0.4);
    press(CONFIRM_BUTTON.normal);
}

void ErrandJourney::acceptAQuest()
{
    openFirstQuest(0);
    press("bt_acc00.png");
}

void ErrandJourney::giveUpAQuest()
{
    openFirstQuest(1);
    press("bt_giv00.png");
}

void ErrandJourney::readALetter()
{
    openMailbox();
    waitUntilTouchable();
    tap(*find<TableView>()->cellAt(0));
    settle();
    press("bt_obta.png");
}

void ErrandJourney::enterACoupon()
{
    press("vil_sta_bt_sett00.png");
    press("sett_bt_cou.png");
    // Every box gets the same four letters, so the code is ABCD once for each box.
    for (EditBox* part : findAll<EditBox>())
        type(*part, "ABCD");
    press(CONFIRM_BUTTON.normal);
}

void ErrandJourney::switchPushOff()
{
    press("vil_sta_bt_sett00.png");
    press(findAll<MenuItem>(findAll<UxMenuRadio>().at(2)).at(0));
}

void ErrandJourney::buyWithGems()
{
    press("vil_sta_bt_cash00.png");
    press("cash_item_she.jpg");
    press(BUY_BUTTON.normal);
}

void ErrandJourney::changeSword()
{
    openMyInfo();
    choose(INVEN_TAB_EQUIPMENT, ITEM_FIRST_SWORD);
}

void ErrandJourney::changeArmour()
{
    openMyInfo();
    choose(INVEN_TAB_EQUIPMENT, ITEM_VIKING_COSTUME);
}

void ErrandJourney::drinkAPotion()
{
    openMyInfo();
    choose(INVEN_TAB_SUPPLIES, ITEM_POTION_SMALL);
    press(CONFIRM_BUTTON.normal);
}

void ErrandJourney::openABox()
{
    openMyInfo();
    choose(INVEN_TAB_SUPPLIES, WOODEN_BOX);
    press(CONFIRM_BUTTON.normal);
}

void ErrandJourney::unlockAPage()
{
    openMyInfo();
    // One drag for each page owned: with 2 pages the grid moves from the first past the second to
    // the third, which is still locked and takes the tap.
    for (int page = server.character(HERO).bagPages; page > 0; --page)
        dragPages(*this, bagSheet(*this), 0.8f);
    tap(bagSheet(*this));
    press(CONFIRM_BUTTON.normal);
}

void ErrandJourney::enchant()
{
    openEnchanting();
    choose(INVEN_TAB_EQUIPMENT, ITEM_FIRST_SWORD);
    press(ENCHANT_BUTTON.normal);
    hammer(*this);
}

void ErrandJourney::setAGem()
{
    openSockets();
    choose(INVEN_TAB_EQUIPMENT, SOCKETED_SWORD);
    choose(INVEN_TAB_MATERIALS, ITEM_FIRE_GEM_1);
    press(SET_GEM_BUTTON.normal);
    hammer(*this);
}

void ErrandJourney::removeAGem()
{
    openSockets();
    choose(INVEN_TAB_EQUIPMENT, SOCKETED_SWORD);
    // The gem to go is the one in the first slot, so that slot must be filled.
    tap(*find<SwordPanel>()->slot(0));
    press("bt_jewr.png");
    press(CONFIRM_BUTTON.normal);
}

void ErrandJourney::craftAnItem()
{
    constexpr ITEM_ID MADE_OF_BONE_SHARDS = 35;
    openWorkshop();
    press("vil_mag_theme_btl00.png");
    // The recipe is found by the picture of what it makes.
    press(buttons(itemFactory().getItem(MADE_OF_BONE_SHARDS).image).at(0));
    press(CRAFT_BUTTON.normal);
    press(CONFIRM_BUTTON.normal);
}

void ErrandJourney::buy()
{
    openStore();
    openStoreTab(*this, TAP_MATERIALS);
    askToBuy(*this, ITEM_FIRE_GEM_1);
    press(CONFIRM_BUTTON.normal);
}

void ErrandJourney::sell()
{
    openStore();
    openBagTab(*this, INVEN_TAB_MATERIALS);
    pickForSale(*this, BONE_SHARD);
    press("bt_sell.png");
    press(CONFIRM_BUTTON.normal);
}

void ErrandJourney::store()
{
    openStorage();
    choose(INVEN_TAB_MATERIALS, BONE_SHARD);
    press(EXIT_BUTTON.normal);
}

void ErrandJourney::enterTheDungeon()
{
    // Scripted before setting out, so that the first find is already decided.
    scriptTheNextFind(ROLL_OF_A_MONSTER);
    goToTheFields();
    setOutFor(FIELD_DUNGEON_1);
}

void ErrandJourney::enterTheInfiniteDungeon()
{
    goToTheFields();
    setOutFor(FIELD_INFINITE_DUNGEON);
}

void ErrandJourney::enterTheColosseum()
{
    skipTime(900); // For a ticket.
    goToTheFields();
    setOutFor(FIELD_COLOSSEUM);
    settle();
}

void ErrandJourney::meetAMonster()
{
    enterTheDungeon();
    // The popup is looked for once, after the wait. If it is not open, the errand ends without a
    // fight and without an error.
    wait(8);
    if (isOpen<EncounterPopup>())
        fightTheMonster();
}

void ErrandJourney::findExperience()
{
    enterTheDungeon();
    // Has to follow enterTheDungeon, whose own script would otherwise replace this one.
    scriptTheNextFind(ROLL_OF_EXPERIENCE);
    waitFor<CDialogGetExp>();
}

void ErrandJourney::findABox()
{
    enterTheDungeon();
    scriptTheNextFind(ROLL_OF_A_BOX);
    waitFor<CDialogTreasureBox>();
}

void ErrandJourney::winInTheDungeon()
{
    enterTheDungeon();
    fightTheMonster();
    confirm<CDialogFightResult>(LEAVE_BUTTON.normal);
    confirm<CDialogFightTrophyResult>("bt_obta.png");
}

void ErrandJourney::winInTheInfiniteDungeon()
{
    enterTheInfiniteDungeon();
    fightTheMonster();
    confirm<CDialogInfiFightResult>();
    findTheWayHome();
}

void ErrandJourney::payForARevival()
{
    // The hero has to lose: a monster with 100,000 hp outlasts the fight, and equal limits leave
    // its power no range. The change must be in place before the dungeon asks for a monster.
    server.alterReply<tarnwick::ResGetMonsterFromDungeonEnter>([](auto& monster) {
        monster.set_hp(100'000);
        monster.set_type1_power_min(100'000);
        monster.set_type1_power_max(100'000);
    });
    enterTheDungeon();
    fightTheMonster();
    confirm<CDialogFightResult>();
}

void ErrandJourney::useARevival()
{
    // changeCharacter then brings the new item into the game's bag, so that the lost fight finds
    // it there.
    server.give(HERO, ITEM_REVIVE);
    changeCharacter();
    findTheWayHome();
    payForARevival();
}

void ErrandJourney::searchTheRanking()
{
    enterTheColosseum();
    type(*find<EditBox>(), "her");
    press("col_bt_search00.png");
}

void ErrandJourney::challengeAPlayer()
{
    enterTheColosseum();
    press("col_bt_fights.png");
}

void ErrandJourney::fightAPlayer()
{
    challengeAPlayer();
    waitFor<CDialogMeetPlayer>();
    tap(SCREEN_CENTER);
    // The fight is played out before the result opens, hence the limit of 120.
    waitFor<CDialogColFightResult>(120);
    press(CONFIRM_BUTTON.normal);
}

void ErrandJourney::signUpAnother()
{
    signUp("another@example.com");
}

void ErrandJourney::signInWithGoogle()
{
    // The account must be set before the press that signs in with it. The agreement is confirmed
    // only if it opens, so the errand also works without one.
    phone.gameServicesAccount = "hero@gmail.example";
    press("images/btn/btn_google_normal_red.png");
    if (isOpen<CDialogAgreement>())
        press(find<MenuItem>(find<CDialogAgreement>()));
}

void ErrandJourney::askForAReminder()
{
    press("bt_passf.png");
    type("Email:", EMAIL);
    press(CONFIRM_BUTTON.normal);
}

void ErrandJourney::changePassword()
{
    press("bt_passc.png");
    type("Email:", EMAIL);
    type("Password:", TestServer::PASSWORD);
    type("New Password:", "fresh");
    type("Confirm New Password:", "fresh");
    press(CONFIRM_BUTTON.normal);
}

void ErrandJourney::enterTheGame()
{
    keyValues().setString(EMAIL, "social-id"); // A linked account sends one request more.
    logIn();
    skipNews();
}

void ErrandJourney::createACharacter()
{
    createCharacter("Wren");
}

void ErrandJourney::deleteACharacter()
{
    chooseCharacter(HERO);
    press("login_bt_01.jpg");
    press(CONFIRM_BUTTON.normal);
}

void ErrandJourney::declineTheTutorial()
{
    // The question that CANCEL_BUTTON answers meets a new character, so one is made first and then
    // chosen by name.
    createCharacter("Novice");
    chooseCharacter("Novice");
    pressStart();
    press(CANCEL_BUTTON.normal);
}

void ErrandJourney::leaveTheGame()
{
    logOut();
}

} // namespace support
