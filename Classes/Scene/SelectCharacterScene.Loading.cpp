/*
 * Loads the warehouse and the characters one request at a time: warehouse items, details of the
 * warehouse swords if there are some, the character list, then the worn sword of each character in
 * turn. Sword details for both uses arrive in the same handler, which goes by
 * m_bWarehouseSwordRequest. endLoading closes the chain, after the last sword or after a failed
 * list.
 */
#include "Scene/SelectCharacterScene.h"

#include "Manager/PlatformManager.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Network/proto/ItemCommand.pb.h"

void SelectCharacterScene::reqMyWareHouseItemList()
{
    m_bListLoading = true;
    startLoading(2);
    awaitReply(&SelectCharacterScene::onHandleGetMyWareHouseItemListResponse);
    commands().sendCommand_ReqMyWareHouseItemList(user().getUser_email());
}

void SelectCharacterScene::onHandleGetMyWareHouseItemListResponse(const tarnwick::ResMyWareHouseItemList& reply)
{
    const bool succeeded = reply.result_id() == tarnwick::SUCCESS;
    if (succeeded)
        readWarehouse(reply, user());

    // Has to be settled before the request goes out, since the handler reads it to decide where
    // the swords belong.
    m_bWarehouseSwordRequest = succeeded && !user().getUser_warehouse_sword().empty();
    if (m_bWarehouseSwordRequest)
        reqCharacterEquipmentsInfo(uidsOf(user().getUser_warehouse_sword()));
    else
        reqGetCharacterList();
}

void SelectCharacterScene::reqGetCharacterList()
{
    m_bListLoading = true;
    user().clearWarrior_list();
    awaitReply(&SelectCharacterScene::onHandleGetCharacterListResponse);
    commands().sendCommand_ReqCharacterList(user().getUser_email());
}

void SelectCharacterScene::onHandleGetCharacterListResponse(const tarnwick::ResGetCharacterList& reply)
{
    // Reset before the check, so a failed list leaves no characters to start with.
    m_nWarriorCount = 0;
    if (reply.result_id() != tarnwick::SUCCESS) {
        endLoading();
        return;
    }

    for (CWarrior& character : toWarriors(reply)) {
        // Characters beyond the available slots are dropped.
        if (m_nWarriorCount == SLOTS)
            break;
        CWarrior& record = m_warrior[m_nWarriorCount++];
        // Saves the sword details already held in this slot, which the assignment below would
        // overwrite.
        for (const user_sword_info& sword : record.getUser_detail_sword())
            character.addUser_detail_sword(sword);
        record = character;
        user().setWarrior_list(record);
    }
    m_bWarehouseSwordRequest = false;
    m_nEquipRequestIndex = 0;
    reqNextWornSword();
}

void SelectCharacterScene::reqNextWornSword()
{
    // With three characters the index runs through 0, 1 and 2, one request each; at 3 the loading
    // ends and the screen is updated.
    if (m_nEquipRequestIndex < m_nWarriorCount) {
        // Also for a character without a sword, whose uid is 0.
        reqCharacterEquipmentsInfo({m_warrior[m_nEquipRequestIndex].getWear_sword()});
    } else {
        endLoading();
        uiUpdate(m_nWarriorCount);
    }
}

void SelectCharacterScene::reqCharacterEquipmentsInfo(const std::vector<int>& uids)
{
    awaitReply(&SelectCharacterScene::onHandleCharacterEquipmentsInfoResponse);
    commands().sendCommand_ReqCharacterEquipmentsInfo(uids);
}

void SelectCharacterScene::onHandleCharacterEquipmentsInfoResponse(const tarnwick::ResCharacterEquipmentsInfo& reply)
{
    if (reply.result_id() == tarnwick::SUCCESS) {
        for (const user_sword_info& sword : toSwords(reply)) {
            if (m_bWarehouseSwordRequest)
                user().addUser_warehouse_detail_sword(sword);
            else
                m_warrior[m_nEquipRequestIndex].addUser_detail_sword(sword);
        }
    }

    if (m_bWarehouseSwordRequest) {
        reqGetCharacterList();
    } else {
        // Advances after a failure too, so one missing sword does not stall the remaining
        // characters.
        ++m_nEquipRequestIndex;
        reqNextWornSword();
    }
}

void SelectCharacterScene::endLoading()
{
    m_nEquipRequestIndex = 0;
    m_bListLoading = false;
    stopLoading();
}
