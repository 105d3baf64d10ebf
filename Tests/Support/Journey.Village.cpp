/*
 * Moves between the village square and its rooms: a touch on a place brings up its balloon, whose
 * button leads into the room.
 */
#include "Tests/Support/Journey.h"

#include "Dialog/Village/PlaceRoom.h"
#include "Scene/MainScene.h"
#include "Widget/VillageSquare.h"

namespace support {

void Journey::choosePlace(velmPlace place)
{
    waitFor<MainScene>();
    press(find<VillageSquare>()->placeButton(place));
}

void Journey::enterPlace(velmPlace place)
{
    choosePlace(place);
    press("selmap_bt_15.jpg");
    waitFor<PlaceRoom>();
}

void Journey::leavePlace()
{
    press(LEAVE_BUTTON.normal);
    waitUntilClosed<PlaceRoom>();
    // Leaving can send requests, which would otherwise run into the next step.
    settle();
}

} // namespace support
