#pragma once

#include "Dialog/Village/PlaceRoom.h"

/// The castle gate: the way out to the fields. Setting out does not call the result handler.
class CDialogGateEntrance : public PlaceRoom
{
public:
    CDialogGateEntrance() : PlaceRoom(PLACE_GATE) {}

    void onBattleField();
    void onFightYesNoDone(enumPopupResult answer);

private:
    void addPlaceButtons() override;
    void setOut();
};
