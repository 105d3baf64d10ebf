#pragma once

#include "Dialog/Dialog.h"

/// The window for a day's reward. It is empty on purpose: the game gives none yet.
class CDialogDailyPlayRewards : public CDialog
{
public:
    bool init() override;
};
