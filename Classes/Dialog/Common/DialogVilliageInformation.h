#pragma once

#include "Dialog/Dialog.h"

/// One picture that explains the village. Any tap closes it.
class CDialogVilliageInformation : public CDialog
{
public:
    bool init() override;
    void onTouchEnded(const engine::Touch&) override { hide(); }
};
