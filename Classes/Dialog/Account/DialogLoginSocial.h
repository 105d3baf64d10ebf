#pragma once

#include "Dialog/Dialog.h"
#include "Widget/Placing.h"

inline const ButtonPictures GOOGLE_BUTTON{"images/btn/btn_google_normal_red.png",
                                          "images/btn/btn_google_normal_blue.png"};

/// A Google button on a dimmed screen. It only clicks: the sign-in is `CDialogLogin`'s. No screen opens it.
class CDialogLoginSocial : public CDialog
{
public:
    bool init() override;
};
