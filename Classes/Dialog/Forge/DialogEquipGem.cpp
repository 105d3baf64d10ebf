/*
 * Sets jewels into a sword from the bag and takes set ones out. Choosing a sword fills m_sword and
 * the panel's slots; jewels picked after that leave the bag's lists and wait in m_chosenJewels
 * until the hammer screen sends them. Cancel, back and the choice of another sword go through
 * removeTargetSwordInfo, which returns them. Touching a set jewel marks it, and its removal is
 * confirmed and sent from here. Both requests end with a re-sync and a cleared panel.
 */
#include "Dialog/Forge/DialogEquipGem.h"

#include "Data/ItemFactory.h"
#include "Manager/AudioManager.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"
#include "Widget/SwordPanel.h"

using namespace engine;

CDialog* CDialogManager::ShowEquipGemDialog()
{
    return show(create<CDialogEquipGem>());
}

bool CDialogEquipGem::init()
{
    if (!SmithyWindow::init())
        return false;
    const float width = m_window->width();
    addButton(m_window, SET_GEM_BUTTON, {width * 0.25, 41}, {this, &CDialogEquipGem::onTryEquipGem});
    addButton(m_window, {"bt_jewr.png", "bt_jewr1.png"}, {width * 0.5, 41}, {this, &CDialogEquipGem::onTryRemoveGem});
    addButton(m_window, CANCEL_BUTTON, {width * 0.75, 41}, {this, &CDialogEquipGem::onCancel});
    return true;
}

void CDialogEquipGem::onInventoryCellSelected(_enum_inven_tab tab, int index, const user_items& item)
{
    // The equipment tab picks the sword; items of other tabs count only once a sword is set, and
    // are ignored silently before that.
    if (tab == INVEN_TAB_EQUIPMENT) {
        onEquipmentChosen(item);
    } else if (m_swordSet && item.type == ITEM_TYPE_GEM) {
        equipGem(item, index);
        refreshInventorySheetData();
    } else if (m_swordSet) {
        dialogs().ShowOneButtonDialog(mainText("STR_ONLY_JEWEL"));
    }
}

void CDialogEquipGem::onEquipmentChosen(const user_items& item)
{
    // Refused before the panel is cleared, so a sword chosen earlier keeps its place and its
    // jewels.
    if (item.uid == warrior().getWear_sword()) {
        dialogs().ShowOneButtonDialog(mainText("STR_NOT_USE_BLACKSMITH"));
        return;
    }
    removeTargetSwordInfo();
    if (item.type == ITEM_TYPE_ARMOUR)
        dialogs().ShowOneButtonDialog(mainText("STR_ONLY_WEAPON_JEWEL"));
    else
        equipTargetSword(item);
}

void CDialogEquipGem::equipTargetSword(const user_items& sword)
{
    sounds().playEffect("gear.mp3");
    m_swordSet = true;
    m_sword = detailsOf(sword);

    const item_info item = itemFactory().getItem(sword.item_id);
    m_swordPanel->showItem(item, item.name.name1);
    // With socket_total 3 and two jewels set, slots 0 and 1 show the jewels, slot 2 stays open,
    // and the slots from 3 on are covered.
    for (int index = 0; index < SwordPanel::SLOTS; ++index) {
        Node* slot = m_swordPanel->slot(index);
        if (index < setJewelCount())
            addThumbnail(slot, m_sword.socket_items[index]);
        if (index >= m_sword.socket_total)
            addSprite(slot, "vil_inven_itemslot02.png", slot->center());
    }
    refreshInventorySheet(INVEN_TAB_MATERIALS);
    moveSelectionFrame(m_highlight, m_swordPanel->slot(0), -1);
}

void CDialogEquipGem::removeTargetSwordInfo()
{
    // Each cell number was noted after the earlier picks had left the bag, so the newest goes back
    // first to make the numbers fit. The signed index lets the loop skip an empty list.
    for (auto i = std::ssize(m_chosenJewels) - 1; i >= 0; --i)
        pushItemToInventory(m_chosenJewels[i], m_chosenCells[i]);
    m_chosenJewels.clear();
    m_chosenCells.clear();
    refreshInventorySheet(inventoryTab());

    m_swordSet = false;
    m_jewelsToRemove.clear();
    removeBoundSprite();
    m_swordPanel->clear();
}

// The re-sync replaces the lists, so the jewels have to be back in them before it.
void CDialogEquipGem::onPageUnlocked()
{
    removeTargetSwordInfo();
    SmithyWindow::onPageUnlocked();
}

void CDialogEquipGem::onBack()
{
    removeTargetSwordInfo();
    SmithyWindow::onBack();
}

void CDialogEquipGem::equipGem(const user_items& jewel, int index)
{
    const int chosen = static_cast<int>(m_chosenJewels.size());
    const int slot = setJewelCount() + chosen;
    // With one jewel set and socket_remain 2, picks go to slots 1 and 2, and the third is refused
    // because 2 >= 2. SLOTS keeps the index on the panel.
    if (chosen >= m_sword.socket_remain || slot >= SwordPanel::SLOTS) {
        dialogs().ShowOneButtonDialog(mainText("STR_NOT_ENOUGH_SOCKET"));
        return;
    }
    // These two lists grow together, because removeTargetSwordInfo reads both by one index.
    m_chosenJewels.push_back(jewel);
    m_chosenCells.push_back(index);
    popInventoryItem(inventoryTab(), jewel);
    addThumbnail(m_swordPanel->slot(slot), jewel.item_id);
}

void CDialogEquipGem::onTryEquipGem()
{
    if (!m_swordSet) {
        dialogs().ShowOneButtonDialog(mainText("STR_ATTACH_JEWEL_WEAPON"));
    } else if (m_chosenJewels.empty()) {
        dialogs().ShowOneButtonDialog(mainText("STR_ATTACH_JEWEL"));
    } else {
        // The empty records stand for no stones, and true selects socket mode.
        dialogs().ShowEnchantAnimationDialog(m_sword, {}, {}, m_chosenJewels, true,
                                             {this, &CDialogEquipGem::onEnchantAnimationDone});
    }
}

void CDialogEquipGem::onEnchantAnimationDone()
{
    // The hammer screen has reloaded the lists: whatever was not set is in them already.
    m_chosenJewels.clear();
    updateSyncServerData(true);
    // With m_chosenJewels empty, this returns nothing to the bag; it clears the panel and the
    // leftover cell numbers.
    removeTargetSwordInfo();
}

bool CDialogEquipGem::onTouchBegan(const Touch& touch)
{
    const std::optional<int> slot = m_swordPanel->slotAt(touch.location);
    // m_sword keeps its old jewels after the panel is cleared, so m_swordSet has to be tested too.
    // Slots from setJewelCount() on hold at most a jewel that is not yet set, which cannot be
    // marked.
    if (m_swordSet && slot && *slot < setJewelCount()) {
        moveSelectionFrame(m_highlight, m_swordPanel->slot(*slot));
        setRemoveJewel(*slot);
    }
    return true;
}

void CDialogEquipGem::removeBoundSprite()
{
    discard(m_highlight);
}

void CDialogEquipGem::onTryRemoveGem()
{
    if (m_jewelsToRemove.empty()) {
        dialogs().ShowOneButtonDialog(mainText("STR_CONFIRM_ITEM"));
        return;
    }
    dialogs().ShowYesNoDialog(mainText("STR_UNINSTALL_JEWEL1") + "\n" + mainText("STR_UNINSTALL_JEWEL2"),
                              {this, &CDialogEquipGem::onJewelDeleteYesNoDone});
}

void CDialogEquipGem::onJewelDeleteYesNoDone(enumPopupResult answer)
{
    // The request names the jewel by its item id, not by its slot.
    if (answer == POPUP_CONFIRM)
        reqSwordSocketDelete(m_sword.uid, m_jewelsToRemove);
}

void CDialogEquipGem::reqSwordSocketDelete(int swordUid, const std::vector<int>& jewelItemIds)
{
    startLoading(2);
    awaitReply(&CDialogEquipGem::onHandleSwordSocketDeleteResponse);
    commands().sendCommand_ReqSwordSocketDelete(swordUid, jewelItemIds);
}

// A refusal is silent on purpose: the re-sync shows what is true.
void CDialogEquipGem::onHandleSwordSocketDeleteResponse(const tarnwick::ResSwordSocketDelete&)
{
    stopLoading();
    updateSyncServerData(true);
    removeTargetSwordInfo();
    refreshInventorySheet(INVEN_TAB_EQUIPMENT);
}
