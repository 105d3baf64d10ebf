#pragma once

#include "Dialog/Inventory/DialogInventory.h"

class SwordPanel;

/// What the blacksmith's two dialogs share: left of the bag, a window with the sword that he is to work on.
class SmithyWindow : public CDialogInventory
{
public:
    bool init() override;

protected:
    /// The sword's details. Without any the record is empty, and so names no sword.
    static user_sword_info detailsOf(const user_items& sword);

    SwordPanel* m_swordPanel = nullptr;
};
