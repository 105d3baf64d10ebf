#pragma once

#include "Tests/Support/BagSteps.h"
#include "Tests/Support/RoamingJourney.h"

namespace support {

/// The things that the rich hero can do, for tables of faults to choose from. Each starts in the village and ends on
/// the touch that sends its last request; findTheWayHome() does the rest.
class ErrandJourney : public RoamingJourney
{
public:
    using Errand = void (ErrandJourney::*)();

    void openMyInfo();
    void openQuests();
    void openMailbox();
    void openInvitation();
    void openEnchanting();
    void openSockets();
    void openWorkshop();
    void openStore();
    void openStorage();

    void changeCharacter();
    void drinkTheVillagePotion();
    void claimALevelReward();
    void claimAQuestReward();
    void acceptAQuest();
    void giveUpAQuest();
    void readALetter();
    void enterACoupon();
    void switchPushOff();
    void buyWithGems();

    void changeSword();
    void changeArmour();
    void drinkAPotion();
    void openABox();
    void unlockAPage();

    void enchant();
    void setAGem();
    void removeAGem();
    void craftAnItem();
    void buy();
    void sell();
    void store();

    void enterTheDungeon();
    void enterTheInfiniteDungeon();
    void enterTheColosseum();
    /// Walks on for a while, and fights if a monster turns up.
    void meetAMonster();
    void findExperience();
    void findABox();
    void winInTheDungeon();
    void winInTheInfiniteDungeon();
    void payForARevival();
    void useARevival();
    void searchTheRanking();
    void challengeAPlayer();
    void fightAPlayer();

    // These start on the login dialog.
    void signUpAnother();
    void signInWithGoogle();
    void askForAReminder();
    void changePassword();
    void enterTheGame();

    // And these on character selection.
    void createACharacter();
    void deleteACharacter();
    void declineTheTutorial();
    void leaveTheGame();

private:
    void choose(_enum_inven_tab tab, ITEM_ID item);
    void openFirstQuest(int column);
    /// The roll that decides what a dungeon offers next. Monsters follow.
    void scriptTheNextFind(int outcome);
};

} // namespace support
