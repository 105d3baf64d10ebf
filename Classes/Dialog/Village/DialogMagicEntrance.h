#pragma once

#include "Dialog/Village/PlaceRoom.h"

/// The magic workshop, where items are crafted.
class CDialogMagicEntrance : public PlaceRoom
{
public:
    CDialogMagicEntrance() : PlaceRoom(PLACE_MAGIC_WORKSHOP) {}

    void onProduce();

private:
    void addPlaceButtons() override;
};
