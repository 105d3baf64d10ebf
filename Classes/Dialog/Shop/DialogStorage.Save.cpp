/*
 * Saves the bag and the storage and then reads them back through a chain of requests, in which
 * each reply handler sends the next one. The order is arrangement, character, bag, details of the
 * bag's swords, storage, details of the stored swords; a side without swords skips its detail
 * request. The chain ends in finishReload(), which passes the outcome to the callback kept in
 * m_onReloaded. That member holds one callback, so a second chain must not start before the first
 * has ended.
 */
#include "Dialog/Shop/DialogStorage.h"

#include "Manager/PlatformManager.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Network/proto/ItemCommand.pb.h"

namespace {

/// The moves have changed only the lists of the tabs.
void rebuildWholeBag(CWarrior& character)
{
    // Without clearing first, the old entries would be sent along with those gathered from the
    // tabs.
    character.clearUser_item();
    for (const auto* tab : {&character.getUser_sword(), &character.getUser_material(), &character.getUser_supplies(),
                            &character.getUser_etc()}) {
        for (const user_items& item : *tab)
            character.addUser_item(item);
    }
}

} // namespace

// Saves also when nothing was moved, on purpose.
void CDialogStorage::onBack()
{
    // The dialog closes whether or not the reload was complete.
    saveAndReload({this, &CDialogStorage::hide});
}

// The re-sync after an unlock reloads the bag alone, so the server has to know of the moves by then.
void CDialogStorage::beforePageUnlock(const engine::Callback<>& sendUnlock)
{
    // The callback is copied into the lambda because the replies arrive after this method has
    // returned, when the reference may no longer be valid.
    const auto goOn = [this, sendUnlock](bool complete) {
        // Redrawn after a failure too, since the chain may have replaced some of the lists before
        // it broke off.
        refreshBothSides();
        if (complete)
            sendUnlock();
    };
    saveAndReload({this, goOn});
}

void CDialogStorage::saveAndReload(engine::Callback<bool> onDone)
{
    m_onReloaded = std::move(onDone);
    // Has to come before the request, which sends the list rebuilt here.
    rebuildWholeBag(warrior());
    reqItemArrange(warrior().getUser_item(), user().getUser_warehouse_item());
}

void CDialogStorage::finishReload(bool complete)
{
    // Loading began once, in reqItemArrange(), and ends here for the whole chain. It stops before
    // the callback runs, because the callback may close the dialog or send a new request.
    stopLoading();
    m_onReloaded(complete);
}

void CDialogStorage::reqItemArrange(const std::vector<user_items>& inventory, const std::vector<user_items>& warehouse)
{
    startLoading(2);
    awaitReply(&CDialogStorage::onHandleItemArrangeResponse);
    commands().sendCommand_ReqItemArrange(inventory, warehouse, user().getUser_email(), warrior().getNickName());
}

// A refusal gets no message, on purpose: the reload undoes the moves.
void CDialogStorage::onHandleItemArrangeResponse(const tarnwick::ResItemArrange&)
{
    reqGetCharacterInfoNickname();
}

void CDialogStorage::reqGetCharacterInfoNickname()
{
    awaitReply(&CDialogStorage::onHandleGetCharacterInfoNicknameResponse);
    commands().sendCommand_ReqGetCharacterInfoNickname(warrior().getNickName());
}

void CDialogStorage::onHandleGetCharacterInfoNicknameResponse(const tarnwick::ResGetCharacterInfoNickname& reply)
{
    if (reply.result_id() != tarnwick::SUCCESS) {
        finishReload(false);
        return;
    }
    readCharacter(reply, warrior());
    reqGetMyInventoryItemList();
}

void CDialogStorage::reqGetMyInventoryItemList()
{
    awaitReply(&CDialogStorage::onHandleGetMyInventoryItemListResponse);
    commands().sendCommand_ReqMyInventoryItemList(warrior().getNickName());
}

void CDialogStorage::onHandleGetMyInventoryItemListResponse(const tarnwick::ResMyInventoryItemList& reply)
{
    if (reply.result_id() != tarnwick::SUCCESS) {
        finishReload(false);
        return;
    }
    readInventory(reply, warrior());
    // Bag and storage use the same request and handler for sword details. This flag tells the
    // handler whose swords the next reply describes, so it must be set before that request goes
    // out.
    m_readsStoredSwords = false;
    if (warrior().getUser_sword().empty())
        reqMyWareHouseItemList();
    else
        reqCharacterEquipmentsInfo(uidsOf(warrior().getUser_sword()));
}

void CDialogStorage::reqMyWareHouseItemList()
{
    awaitReply(&CDialogStorage::onHandleGetMyWareHouseItemListResponse);
    commands().sendCommand_ReqMyWareHouseItemList(user().getUser_email());
}

void CDialogStorage::onHandleGetMyWareHouseItemListResponse(const tarnwick::ResMyWareHouseItemList& reply)
{
    if (reply.result_id() != tarnwick::SUCCESS) {
        finishReload(false);
        return;
    }
    readWarehouse(reply, user());
    m_readsStoredSwords = true;
    // With no stored swords there is nothing left to ask for, and the reload counts as complete.
    if (user().getUser_warehouse_sword().empty())
        finishReload(true);
    else
        reqCharacterEquipmentsInfo(uidsOf(user().getUser_warehouse_sword()));
}

void CDialogStorage::reqCharacterEquipmentsInfo(const std::vector<int>& uids)
{
    awaitReply(&CDialogStorage::onHandleCharacterEquipmentsInfoResponse);
    commands().sendCommand_ReqCharacterEquipmentsInfo(uids);
}

void CDialogStorage::onHandleCharacterEquipmentsInfoResponse(const tarnwick::ResCharacterEquipmentsInfo& reply)
{
    if (reply.result_id() != tarnwick::SUCCESS) {
        finishReload(false);
    } else if (m_readsStoredSwords) {
        // These are the details of the stored swords, the last step of the chain. The branch below
        // handles the bag's swords and continues with the storage.
        for (const user_sword_info& sword : toSwords(reply))
            user().addUser_warehouse_detail_sword(sword);
        finishReload(true);
    } else {
        readSwords(reply, warrior());
        reqMyWareHouseItemList();
    }
}
