#pragma once

#include "Dialog/Village/PlaceRoom.h"
#include "Manager/DialogManager.h"

/// The blacksmith's, where swords are enchanted and set with gems.
class CDialogBlackSmithEntrance : public PlaceRoom
{
public:
    CDialogBlackSmithEntrance() : PlaceRoom(PLACE_BLACKSMITH) {}

    /// The handler gets the missions that the character's swords satisfy as the player leaves, even if there are none.
    void setPopupResultHandler(MissionsCallback onExit);

    void onEnchant();
    void onEquipGem();

private:
    void addPlaceButtons() override;
    void onTalkEnded() override;
};
