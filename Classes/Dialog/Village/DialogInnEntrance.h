#pragma once

#include "Dialog/Village/PlaceRoom.h"

/// The inn, which keeps the storage.
class CDialogInnEntrance : public PlaceRoom
{
public:
    CDialogInnEntrance() : PlaceRoom(PLACE_INN) {}

    void onStorage();

private:
    void addPlaceButtons() override;
};
