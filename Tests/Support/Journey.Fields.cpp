/*
 * Takes the hero from the village through the gate to a field and into a fight, where most steps
 * first wait for the screen they start on.
 */
#include "Tests/Support/Journey.h"

#include "Data/FieldTable.h"
#include "Dialog/Common/DialogYesNo.h"
#include "Dialog/Fight/DialogFightResult.h"
#include "Dialog/Fight/DialogInfiFightResult.h"
#include "Dialog/Fight/EncounterPopup.h"
#include "Scene/BattleFieldScene.h"

namespace support {

void Journey::passTheGate()
{
    press("bt_figh.png");
    // press() ends with a frame, so a question raised by the touch is already open here.
    if (isOpen<CDialogYesNo>())
        press("bt_conf.png");
    waitFor<BattleFieldScene>();
}

void Journey::goToTheFields()
{
    enterPlace(PLACE_GATE);
    passTheGate();
}

void Journey::chooseField(BTN_BATTLE_FIELD_INDEX field)
{
    waitFor<BattleFieldScene>();
    press(fieldRow(field).button);
}

void Journey::setOutFor(BTN_BATTLE_FIELD_INDEX field)
{
    chooseField(field);
    press("selmap_bt_15.jpg");
}

void Journey::walkToAMonster()
{
    // An encounter has to count as an ExitPopup too, or the wait could not end on it.
    for (waitFor<ExitPopup>(); !isOpen<EncounterPopup>(); waitFor<ExitPopup>())
        press("bt_conf.png");
}

void Journey::fightTheMonster()
{
    waitFor<EncounterPopup>();
    press(FIGHT_BUTTON.normal);
    // The 120 seconds are counted in frames, not in real time.
    waitUntil([&] { return isOpen<CDialogFightResult>() || isOpen<CDialogInfiFightResult>(); }, "the end of the fight",
              120);
}

} // namespace support
