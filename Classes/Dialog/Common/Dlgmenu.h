#pragma once

#include "Dialog/Dialog.h"

/// The base for a dialog that serves as a menu: it comes and goes without an effect and has no close button.
class CDlgmenu : public CDialog
{
public:
    int getShowAction() const override { return SHOW_AT_ONCE; }
    float getDuration() const override { return 0.1f; }
    bool hasHide() const override { return false; }
};
