/*
 * Puts on the chosen sword or costume, or takes it off if it is the one being worn. Taking off
 * uses the same path with an empty record. Each change goes to the figure first and then to the
 * server, whose reply starts the re-sync.
 */
#include "Dialog/Player/DialogMyInfo.h"

#include "Data/WarriorFactory.h"
#include "Manager/AudioManager.h"
#include "Manager/PlatformManager.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Widget/FighterFigure.h"

void CDialogMyInfo::toggleEquipment(const user_items& item)
{
    if (item.type == ITEM_TYPE_ARMOUR) {
        removeCostumeEquippedMark();
        // The uid decides, not the kind of item: with uid 7 worn, choosing 7 takes it off, while
        // choosing 9 puts on 9, even if both are the same costume.
        equipWarriorWear(item.uid == warrior().getWear_armor() ? user_items{} : item);
    } else {
        removeSwordEquippedMark();
        equipWarriorSword(item.uid == warrior().getWear_sword() ? user_items{} : item);
    }
    sounds().playEffect("gear.mp3");
}

// The figure changes at once, and on purpose stays so if the server refuses. The labels wait for the re-sync.

void CDialogMyInfo::equipWarriorSword(const user_items& item)
{
    // Stays empty if the lookup finds nothing, which happens when the sword is taken off, but also
    // for a sword whose details are not known. The figure and the server then both get the empty
    // record's values.
    user_sword_info sword;
    if (!warrior().searchUser_detail_sword(item.uid, sword)) {
        removeSwordPicture();
        setSwordName("");
    }
    m_figure->setSword(sword.item_id);
    reqChangeWearSword(sword.uid);
    refreshAfterNextSync();
}

void CDialogMyInfo::equipWarriorWear(const user_items& item)
{
    m_figure->setLook(warriorFactory().getWarriorCostumeId(item.uid, false));
    reqChangeWearArmor(item.uid);
    refreshAfterNextSync();
}

void CDialogMyInfo::reqChangeWearSword(int uid)
{
    startLoading(2);
    // The result is not looked at, because after a refusal too the re-sync brings back what the
    // server holds.
    awaitReply<tarnwick::ResChangeWearSword>([this](const auto&) { resync(); });
    commands().sendCommand_ReqChangeWearSword(warrior().getNickName(), uid);
}

void CDialogMyInfo::reqChangeWearArmor(int uid)
{
    startLoading(2);
    awaitReply<tarnwick::ResChangeWearArmor>([this](const auto&) { resync(); });
    commands().sendCommand_ReqChangeWearArmor(warrior().getNickName(), uid);
}
