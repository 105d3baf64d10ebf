#pragma once

#include "Dialog/Village/PlaceRoom.h"

/// The store's room, with the way to its counter.
class CDialogStoreEntrance : public PlaceRoom
{
public:
    CDialogStoreEntrance() : PlaceRoom(PLACE_STORE) {}

    void onShop();

private:
    void addPlaceButtons() override;
};
