#pragma once

#include "Data/RecipeTable.h"
#include "Dialog/Forge/SmithyWindow.h"

/// Shows what the next enchant of a sword from the bag costs, asks which stones to spend, and opens the hammer screen.
class CDialogEnchant : public SmithyWindow
{
public:
    bool init() override;
    void onEnter() override;

private:
    void onInventoryCellSelected(_enum_inven_tab tab, int index, const user_items& item) override;
    void onEventCharacterUpdateDone() override;

    void equipTargetSword(const user_items& sword);
    void showMaterials();
    bool canPay(const mat_item_info& material);
    void removeTargetSwordInfo();
    void onCancel();

    // From the button to the hammer, in this order. Either question may be skipped.
    void onTryEnchant();
    void onBuildUpStoneSelectDone(const user_items& stone);
    void askAboutProtection();
    void onProtectStoneSelectDone(enumPopupResult result);
    void openHammerScreen(const user_items& protectStone);
    void onEnchantAnimationDone();

    void initBuildup_stone() { m_buildUpStone = {}; }
    static user_items initProtect_stone() { return {}; }
    static user_items getProtect_stone();

    engine::Node* m_enchantButton = nullptr;
    bool m_targetChosen = false;
    user_sword_info m_target;
    bool m_lacksMaterial = false;
    user_items m_buildUpStone;
};
