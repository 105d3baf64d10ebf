#pragma once

#include "Data/Places.h"
#include "Dialog/Dialog.h"

class MainScene;

/// The balloon that names the chosen place. Its button enters the place, and so does a second touch on the building;
/// any other touch only closes the balloon.
class CDialogEnterPlaceInfo : public CDialog
{
public:
    /// Posted with the text "0" when the balloon has gone.
    static constexpr const char* REMOVED_NOTIFICATION = "noti_EnterPlaceInfoDialog_removed";

    /// Builds the balloon; the parent scene must be set.
    void setPlace(velmPlace place);

    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    bool closeWhenOutsideClicked() const override { return true; }
    using CDialog::onTouchedOutsideDialog;
    void onTouchedOutsideDialog(const engine::Touch& touch) override;

private:
    MainScene* village() const;
    void onEnterButton(engine::Object* button);
    void onScheduledHide();

    velmPlace m_place = PLACE_NONE;
};
