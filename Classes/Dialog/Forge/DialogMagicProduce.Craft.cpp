/*
 * Carries one craft from the button to the refreshed bag. onTryProduce asks for confirmation, the
 * confirmed list goes to the server, and a successful reply starts the animation, after which the
 * product is announced and the bag synced again. The steps share m_consumption and m_shortage,
 * which addMaterials must have filled for the open recipe, and m_craftedItem, which carries the
 * reply's result past the animation.
 */
#include "Dialog/Forge/DialogMagicProduce.h"

#include "Data/ItemFactory.h"
#include "Engine/Notifications.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/QuestManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/DataCommand.pb.h"
#include "Scene/Tutorial.h"

namespace {

/// The items' names with commas between them, and then the text of the key.
template <class Item>
std::string sentenceAbout(const std::vector<Item>& items, ITEM_ID Item::*id, const std::string& key)
{
    // Still empty for the first item, so no comma leads: items A and B give "A, B", then a space
    // and the text.
    std::string names;
    for (const Item& item : items)
        names += (names.empty() ? "" : ", ") + itemFactory().getItem(item.*id).name.name1;
    return names + " " + mainText(key);
}

} // namespace

// Whether the bag has room for the product is not checked, on purpose.
void CDialogMagicProduce::onTryProduce()
{
    tutorial().removeTouchGuideButton(m_craftButton);
    if (!m_recipePanel) {
        dialogs().ShowOneButtonDialog(mainText("STR_SELECT_MIX_ITEM"));
    } else if (!m_shortage.empty() || m_consumption.empty()) {
        // A recipe without materials leaves both lists empty and ends here too, so the request
        // never goes out with an empty list.
        dialogs().ShowOneButtonDialog(sentenceAbout(m_shortage, &item_info::id, "STR_NOT_ENOUGH_MATERIAL"));
    } else {
        dialogs().ShowOneButtonDialog(sentenceAbout(m_consumption, &user_items::item_id, "STR_SUBTRACT_MATERIAL"),
                                      {this, &CDialogMagicProduce::onMakePreItemDone});
    }
}

void CDialogMagicProduce::reqReqItemMix(const std::vector<user_items>& items)
{
    startLoading(2);
    // The handler is registered before the command is sent, so it is in place whenever the reply
    // comes.
    awaitReply(&CDialogMagicProduce::onHandleReqItemMixResponse);
    commands().sendCommand_ReqItemMix(items, user().getUser_email(), warrior().getNickName());
}

void CDialogMagicProduce::onHandleReqItemMixResponse(const tarnwick::ResItemMix& reply)
{
    stopLoading();
    // After a failure the recipe and both lists stay as they were, so the same craft can be tried
    // again.
    if (reply.result_id() != tarnwick::SUCCESS) {
        // Silent, on purpose; but a newcomer is shown where to try again.
        if (tutorial().isTutoring())
            tutorial().addTouchGuideButton(m_craftButton);
        return;
    }

    // Kept in a field because onMagicAnimationDone does not get the reply. It has to be set before
    // the animation dialog is shown.
    m_craftedItem = reply.complete_item_id();
    dialogs().ShowMagicAnimationDialog({this, &CDialogMagicProduce::onMagicAnimationDone});
    for (const quest_send_mission_info& report : questManager().reportsFor(QUEST_CRAFT, {m_craftedItem}))
        reqSendOnGoingQuestMission(report.quest_id, report.target_id);
}

// Nothing depends on the reply, so it is not awaited.
void CDialogMagicProduce::reqSendOnGoingQuestMission(int questId, int targetId)
{
    commands().sendCommand_ReqSendOnGoingQuestMission(user().getUser_email(), warrior().getNickName(), questId,
                                                      targetId);
}

void CDialogMagicProduce::onMagicAnimationDone()
{
    // The reply has already counted as a success here, so this catches one that names no product.
    if (m_craftedItem == ITEM_NONE) {
        showMessage("서버 통신 오류 입니다."); // Korean in every language, on purpose.
    } else if (item_info crafted; itemFactory().getItem(m_craftedItem, crafted)) {
        dialogs().ShowOneButtonDialog(crafted.name.name1 + " " + mainText("STR_MIX_COMPLETE_ITEM"),
                                      {this, &CDialogMagicProduce::onMakeItemDone});
    }
}

void CDialogMagicProduce::onMakeItemDone()
{
    closeRecipe();
    // With true, finishSync redraws the bag, which then shows the new contents.
    updateSyncServerData(true);
}

void CDialogMagicProduce::onEventCharacterUpdateDone()
{
    // The inherited handler stops observing the update, so it has to run here as well.
    CDialogInventory::onEventCharacterUpdateDone();
    if (tutorial().isAt(SCENE05_PRODUCE)) {
        engine::notifications().postText(CTutorial::STEP_DONE, "SCENE05_PRODUCE_DONE");
        hide();
    }
}
