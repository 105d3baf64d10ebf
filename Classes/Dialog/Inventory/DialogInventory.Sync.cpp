/*
 * Brings the player's data up to date in three requests, one after another: the character, the
 * bag, and then the details of the swords in it. Each reply's handler sends the next request, and
 * finishSync ends the chain by redrawing if asked, stopping the loading indicator and posting
 * CHARACTER_UPDATED. A failed step leaves the old data standing; only a failed bag request cuts
 * the chain short or, in the tutorial, asks again.
 */
#include "Dialog/Inventory/DialogInventory.h"

#include "Engine/Notifications.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/Texts.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Scene/Tutorial.h"

using engine::notifications;

void CDialogInventory::updateSyncServerData(bool redraw)
{
    m_redrawAfterSync = redraw;
    reqGetCharacterInfoNickname();
}

void CDialogInventory::reqGetCharacterInfoNickname()
{
    startLoading(2);
    awaitReply(&CDialogInventory::onHandleGetCharacterInfoNicknameResponse);
    // Observed anew for each sync and removed in onEventCharacterUpdateDone, so an override has to
    // call the inherited method.
    notifications().observe(this, CHARACTER_UPDATED, &CDialogInventory::onEventCharacterUpdateDone);
    commands().sendCommand_ReqGetCharacterInfoNickname(warrior().getNickName());
}

void CDialogInventory::onHandleGetCharacterInfoNicknameResponse(const tarnwick::ResGetCharacterInfoNickname& reply)
{
    if (reply.result_id() == tarnwick::SUCCESS)
        readCharacter(reply, warrior());
    warrior().printData();
    reqGetMyInventoryItemList();
}

void CDialogInventory::reqGetMyInventoryItemList()
{
    awaitReply(&CDialogInventory::onHandleGetMyInventoryItemListResponse);
    commands().sendCommand_ReqMyInventoryItemList(warrior().getNickName());
}

void CDialogInventory::onHandleGetMyInventoryItemListResponse(const tarnwick::ResMyInventoryItemList& reply)
{
    if (reply.result_id() != tarnwick::SUCCESS && tutorial().isTutoring()) {
        // The tutorial's screens cannot be left, and the bag may hold nothing yet to go on with.
        stopLoading();
        dialogs().ShowOneButtonDialog(mainText("STR_NETWORK_ERROR2"), {this, &CDialogInventory::askAgainForTheBag});
        return;
    }
    if (reply.result_id() != tarnwick::SUCCESS) {
        // Without a new list there are no new uids to ask about, but whoever waits for the update
        // is still told.
        finishSync();
        return;
    }
    readInventory(reply, warrior());
    // The uids come from the list just read, so readInventory has to run first.
    reqCharacterEquipmentsInfo(uidsOf(warrior().getUser_sword()));
}

void CDialogInventory::askAgainForTheBag()
{
    // The indicator was stopped for the popup. The observer from the first request is still
    // registered, so the chain resumes at the bag.
    startLoading(2);
    reqGetMyInventoryItemList();
}

void CDialogInventory::reqCharacterEquipmentsInfo(const std::vector<int>& uids)
{
    awaitReply(&CDialogInventory::onHandleCharacterEquipmentsInfoResponse);
    commands().sendCommand_ReqCharacterEquipmentsInfo(uids);
}

void CDialogInventory::onHandleCharacterEquipmentsInfoResponse(const tarnwick::ResCharacterEquipmentsInfo& reply)
{
    // The details of swords that are gone stay in the record, on purpose.
    if (reply.result_id() == tarnwick::SUCCESS)
        readSwords(reply, warrior());
    finishSync();
}

void CDialogInventory::finishSync()
{
    // Reset before the redraw, because the new list may differ in any cell, not just from the last
    // touched one on.
    m_redrawFrom = 0;
    if (m_redrawAfterSync)
        refreshInventorySheetData();
    stopLoading();
    // Posted last, so that observers find the cells redrawn and the indicator off; one of them may
    // hide the dialog.
    notifications().post(CHARACTER_UPDATED);
}

void CDialogInventory::onEventCharacterUpdateDone()
{
    notifications().remove(this, CHARACTER_UPDATED);
}
