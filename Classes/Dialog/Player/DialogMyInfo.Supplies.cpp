/*
 * Uses a potion or opens a treasure box once the player has agreed. The chosen entry waits in
 * m_selectedItem while the question is open, and for a box also during the animation. A potion is
 * sent at once; a box is sent when its animation has ended, and what it held is shown after the
 * re-sync that follows the reply.
 */
#include "Dialog/Player/DialogMyInfo.h"

#include "Data/Animations.h"
#include "Dialog/Common/Transparent.h"
#include "Engine/Notifications.h"
#include "Manager/AudioManager.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/DataCommand.pb.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Scene/Tutorial.h"
#include "Widget/Placing.h"

using namespace engine;

void CDialogMyInfo::offerToUse(const user_items& item)
{
    // Supplies that are neither a potion nor one of the boxes cannot be used here, so choosing
    // them has no effect.
    if (!isPotion(item.item_id) && std::ranges::count(BOX_ITEMS, item.item_id) == 0)
        return;
    // Kept because the answer brings only a result and not the item. It is read once more after
    // the re-sync, to see whether a potion was chosen.
    m_selectedItem = item;
    dialogs().ShowUseItemDialog({item}, false, {this, &CDialogMyInfo::onUseItemStartDone});
}

void CDialogMyInfo::onUseItemStartDone(enumPopupResult result)
{
    if (result != POPUP_CONFIRM)
        return;
    // offerToUse lets only potions and boxes through, so what is no potion must be a box.
    if (!isPotion(m_selectedItem.item_id)) {
        startTreasureBoxAnimation();
        return;
    }
    if (tutorial().isTutoring())
        removeGuideFromFirstCell();
    // The observer set here also reports the finished step to the tutorial.
    refreshAfterNextSync();
    reqUsePotion(m_selectedItem.uid, m_selectedItem.item_id);
}

void CDialogMyInfo::reqUsePotion(int uid, ITEM_ID potion)
{
    startLoading(2);
    awaitReply<tarnwick::ResUsePotion>([this](const auto&) { resync(); });
    commands().sendCommand_ReqUsePotion(warrior().getNickName(), uid, potion);
}

void CDialogMyInfo::startTreasureBoxAnimation()
{
    // It keeps the touches from the bag, where another item could be selected before the box is sent.
    Node* overlay = addChild(CTransparent::create({0, 0, 0, 120}), 100);
    overlay->setTouchEnabled(true);
    overlay->setSwallowsTouches(true);

    Sprite* box = addSprite(overlay, "vil_ani_box01.jpg", SCREEN_CENTER);
    // The call comes after the last frame and hands over the box, from which the next step finds
    // the overlay.
    box->runAction(actions::sequence({animateFrames("vil_ani_box", 10, 0.1, ".jpg"),
                                      actions::call({this, &CDialogMyInfo::onTreasureBoxAnimationDone})}));
    sounds().playEffect("mixon.mp3");
}

void CDialogMyInfo::onTreasureBoxAnimationDone(Node* box)
{
    // The parent is the overlay, so the box goes with it and the bag gets its touches back.
    removeChild(box->parent());
    // Has to be in place before the reply starts the re-sync, whose end then leads to the found
    // items.
    notifications().observe(this, CHARACTER_UPDATED, &CDialogMyInfo::onEventRandomBoxCharacterUpdateResponse);
    reqRandomBoxOpen(m_selectedItem.item_id, m_selectedItem.uid);
}

void CDialogMyInfo::reqRandomBoxOpen(ITEM_ID box, int uid)
{
    startLoading(2);
    awaitReply(&CDialogMyInfo::onHandleRandomBoxOpenResponse);
    commands().sendCommand_ReqRandomBoxOpen(user().getUser_email(), warrior().getNickName(), box, uid);
}

void CDialogMyInfo::onHandleRandomBoxOpenResponse(const tarnwick::ResRandomBoxOpen& reply)
{
    // Cleared first, so that after a refusal the items of an earlier box are not shown again.
    m_receivedItems.clear();
    if (reply.result_id() == tarnwick::SUCCESS) {
        // Only the item ids are kept, for the display. The new entries themselves come into the
        // bag with the re-sync.
        for (const auto& found : reply.item())
            m_receivedItems.push_back({.item_id = found.item_id()});
    }
    resync();
}

void CDialogMyInfo::onEventRandomBoxCharacterUpdateResponse()
{
    // Otherwise each later re-sync would show the same items again, since the list is kept until
    // the next box.
    notifications().remove(this, CHARACTER_UPDATED);
    if (!m_receivedItems.empty())
        dialogs().ShowUseItemDialogDone(m_receivedItems, true);
}
