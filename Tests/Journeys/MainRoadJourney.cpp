/*
 * Plays one long path in each language, from signing up to the first fight won and back to the
 * character selection. The steps have a fixed order, since each begins on the screen where the one
 * before it ended; the village scene with no dialog open is the point they return to. A step that
 * leaves a dialog behind breaks the next one.
 */
#include "Tests/Support/Journey.h"

#include "Dialog/Common/DialogVilliageInformation.h"
#include "Dialog/Fight/DialogFightResult.h"
#include "Dialog/Fight/DialogFightTrophyResult.h"
#include "Dialog/Village/DialogBlackSmithEntrance.h"
#include "Dialog/Village/DialogEnterPlaceInfo.h"
#include "Dialog/Village/DialogGateEntrance.h"
#include "Dialog/Village/DialogInnEntrance.h"
#include "Dialog/Village/DialogMagicEntrance.h"
#include "Dialog/Village/DialogStoreEntrance.h"
#include "Scene/MainScene.h"
#include "Scene/SelectCharacterScene.h"

namespace {

/// A new player's first sitting, from an empty data folder on.
class MainRoad : public support::BilingualJourney
{
protected:
    void arriveInTheVillage()
    {
        launch();
        signUp();
        logIn();
        skipNews();
        createCharacter(HERO);
        pressStart();
        press("bt_canc.png"); // No tutorial.
        waitFor<MainScene>();
        settle();
        screenshot<MainScene>();
    }

    void lookAround()
    {
        press("vil_sta_bt_info00.png");
        tap(screenshot<CDialogVilliageInformation>());

        choosePlace(PLACE_BLACKSMITH);
        screenshot<CDialogEnterPlaceInfo>();
        // A tap away from any button is enough to close the information.
        tap({300, 100});
        waitUntilClosed<CDialog>();
    }

    template <class Room>
    void visit(velmPlace place)
    {
        enterPlace(place);
        screenshot<Room>();
        leavePlace();
        // Checked after each room, so a dialog that stays behind is blamed on the right place.
        EXPECT_FALSE(isOpen<CDialog>());
    }

    void winAFightAndComeHome()
    {
        // Taken from the server rather than the screen, so the comparison at the end shows that
        // the winnings were really stored.
        const int gold = server.character(HERO).gold;
        goToTheFields();
        setOutFor(FIELD_DUNGEON_1);
        walkToAMonster();
        fightTheMonster();
        confirm<CDialogFightResult>("bt_exit.png");
        confirm<CDialogFightTrophyResult>("bt_obta.png");
        waitFor<MainScene>();
        settle();
        EXPECT_GT(server.character(HERO).gold, gold);
    }
};

TEST_P(MainRoad, ANewPlayerWalksTheVillageAndWinsAFight)
{
    arriveInTheVillage();
    lookAround();
    visit<CDialogBlackSmithEntrance>(PLACE_BLACKSMITH);
    visit<CDialogMagicEntrance>(PLACE_MAGIC_WORKSHOP);
    visit<CDialogStoreEntrance>(PLACE_STORE);
    visit<CDialogInnEntrance>(PLACE_INN);
    visit<CDialogGateEntrance>(PLACE_GATE);
    winAFightAndComeHome();

    press(BACK_BUTTON.normal);
    waitFor<SelectCharacterScene>();
    settle();
    EXPECT_TRUE(sees(HERO));
}

IN_EACH_LANGUAGE(MainRoad);

} // namespace
