#pragma once

#include "Dialog/Inventory/DialogInventory.h"
#include "Manager/TextManager.h"

class FighterFigure;

namespace tarnwick {
class ResRandomBoxOpen;
}

/// The warrior and his figures beside the bag, from which he is equipped and uses his supplies.
///
/// A refused change or use shows no message: the re-sync that follows every reply shows what the server holds.
class CDialogMyInfo : public CDialogInventory
{
public:
    bool init() override;
    void onEnter() override;

    void setPopupExitCallBackHandler(ExitCallback onExit) { m_onExit = std::move(onExit); }

private:
    static bool isPotion(ITEM_ID item) { return item >= ITEM_POTION_SMALL && item <= ITEM_POTION_LARGE; }

    void onBack() override;
    void onInventoryCellSelected(_enum_inven_tab tab, int index, const user_items& item) override;

    // The panel
    void addNameAndLevel();
    void addStatLabels();
    void showHitPoints();
    void showWornSword();
    void setSwordName(const std::string& name);
    void removeSwordPicture();
    void refreshChargeInfo();
    void refreshAfterNextSync();
    void onEventCharacterUpdateResponse();

    // Equipment. An empty item takes off what is worn.
    void toggleEquipment(const user_items& item);
    void equipWarriorSword(const user_items& item);
    void equipWarriorWear(const user_items& item);
    void removeSwordEquippedMark() { removeWornMark(WORN_SWORD); }
    void removeCostumeEquippedMark() { removeWornMark(WORN_COSTUME); }
    void reqChangeWearSword(int uid);
    void reqChangeWearArmor(int uid);

    // Potions and boxes
    void offerToUse(const user_items& item);
    void onUseItemStartDone(enumPopupResult result);
    void reqUsePotion(int uid, ITEM_ID potion);
    void startTreasureBoxAnimation();
    void onTreasureBoxAnimationDone(engine::Node* box);
    void reqRandomBoxOpen(ITEM_ID box, int uid);
    void onHandleRandomBoxOpenResponse(const tarnwick::ResRandomBoxOpen& reply);
    void onEventRandomBoxCharacterUpdateResponse();

    /// What follows each of this dialog's replies, whatever its result.
    void resync();

    ExitCallback m_onExit;
    engine::Node* m_panel = nullptr;
    FighterFigure* m_figure = nullptr;
    engine::Node* m_swordPicture = nullptr;
    std::array<engine::Label*, MYINFO_LOSSES + 1> m_stats{};
    user_items m_selectedItem;
    std::vector<user_items> m_receivedItems;
};
