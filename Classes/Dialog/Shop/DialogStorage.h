#pragma once

#include "Dialog/Inventory/DialogInventory.h"

namespace tarnwick {
class ResItemArrange;
class ResMyWareHouseItemList;
} // namespace tarnwick

/// Where a piece that went into the storage during this visit had been in the bag.
struct _SaveItemInfo
{
    user_items item;
    int inventory_index = 0;
};

/// The storage that the account's characters share, beside the bag. Pieces move one at a time, and only in the
/// session's lists; leaving saves both sides and reloads them.
class CDialogStorage : public CDialogInventory
{
public:
    bool init() override;

protected:
    void onInventoryCellSelected(_enum_inven_tab tab, int index, const user_items& item) override;
    void beforePageUnlock(const engine::Callback<>& sendUnlock) override;
    void onBack() override;

private:
    // The panel
    void createStorageSheet();
    void refreshStorageSheetData();
    void refreshBothSides();
    void onStorageItemCellTouched(engine::MenuItem* cell);

    // Moving a piece
    void onStorageItemCellSelected(const user_items& item);
    static void popStorageItem(const user_items& item);
    void pushItemToStorage(const user_items& item, int index);
    /// Forgets the place that it returns; -1 if none is known.
    int getInventoryOrginalIndex(const user_items& item);

    // Saving and reloading

    /// `onDone` hears whether everything was reloaded. The first refusal ends the chain.
    void saveAndReload(engine::Callback<bool> onDone);
    void finishReload(bool complete);
    void reqItemArrange(const std::vector<user_items>& inventory, const std::vector<user_items>& warehouse);
    void reqGetCharacterInfoNickname();
    void reqGetMyInventoryItemList();
    void reqCharacterEquipmentsInfo(const std::vector<int>& uids);
    void reqMyWareHouseItemList();
    void onHandleItemArrangeResponse(const tarnwick::ResItemArrange& reply);
    void onHandleGetCharacterInfoNicknameResponse(const tarnwick::ResGetCharacterInfoNickname& reply);
    void onHandleGetMyInventoryItemListResponse(const tarnwick::ResMyInventoryItemList& reply);
    void onHandleCharacterEquipmentsInfoResponse(const tarnwick::ResCharacterEquipmentsInfo& reply);
    void onHandleGetMyWareHouseItemListResponse(const tarnwick::ResMyWareHouseItemList& reply);

    PagedGrid* m_sheet = nullptr;
    int m_selectedCell = NO_CELL;
    std::vector<_SaveItemInfo> m_origins;

    engine::Callback<bool> m_onReloaded;
    bool m_readsStoredSwords = false;
};
