#pragma once

#include "Dialog/Forge/SmithyWindow.h"

namespace tarnwick {
class ResSwordSocketDelete;
}

/// Shows a sword's sockets. Jewels chosen from the bag are set on the hammer screen; a set one can be taken out.
class CDialogEquipGem : public SmithyWindow
{
public:
    bool init() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void onInventoryCellSelected(_enum_inven_tab tab, int index, const user_items& item) override;
    void onPageUnlocked() override;
    void onBack() override;
    void onCancel() { removeTargetSwordInfo(); }

    void onEquipmentChosen(const user_items& item);
    void equipTargetSword(const user_items& sword);
    /// Also hands the chosen jewels back to the bag.
    void removeTargetSwordInfo();
    int setJewelCount() const { return static_cast<int>(m_sword.socket_items.size()); }

    // Setting jewels
    void equipGem(const user_items& jewel, int index);
    void onTryEquipGem();
    void onEnchantAnimationDone();

    // Removing one
    void removeBoundSprite();
    void setRemoveJewel(int slot) { m_jewelsToRemove = {m_sword.socket_items.at(slot)}; }
    void onTryRemoveGem();
    void onJewelDeleteYesNoDone(enumPopupResult answer);
    void reqSwordSocketDelete(int swordUid, const std::vector<int>& jewelItemIds);
    void onHandleSwordSocketDeleteResponse(const tarnwick::ResSwordSocketDelete& reply);

    bool m_swordSet = false;
    user_sword_info m_sword;

    /// One record for each piece, and the cell that it came from. The bag's lists are short of these meanwhile.
    std::vector<user_items> m_chosenJewels;
    std::vector<int> m_chosenCells;

    engine::Node* m_highlight = nullptr;
    /// Item ids; at most one.
    std::vector<int> m_jewelsToRemove;
};
