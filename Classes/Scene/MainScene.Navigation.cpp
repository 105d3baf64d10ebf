/*
 * Handles what the player touches in the village and what happens when a dialog opened from there
 * closes. A chosen place is highlighted and gets a balloon, kept in m_placeInfoDialog until
 * another place, a touch elsewhere or a notification ends it. The closing callbacks refresh the
 * cash and, where a quest may have moved on, send reports. Leaving first shuts down input, timer
 * and replies and only then changes the scene.
 */
#include "Scene/MainScene.h"

#include "Engine/Notifications.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/QuestManager.h"
#include "Manager/SceneManager.h"
#include "Model/User.h"
#include "Widget/StatusPanel.h"
#include "Widget/VillageSquare.h"

using namespace engine;

namespace {

/// A quest asks for owning this item, and the character information is where the player shows it.
constexpr ITEM_ID ITEM_TO_SHOW = 42;

// False for an empty list; the count of the item's stack is not looked at.
bool holds(const std::vector<user_items>& items, ITEM_ID item)
{
    return std::ranges::count(items, item, &user_items::item_id) > 0;
}

} // namespace

void MainScene::onTouchedPlace()
{
    const velmPlace place = m_villageMenu.selectedPlace();
    // Touching the place that is already selected changes nothing, so its balloon is not opened a
    // second time.
    if (place == m_villageMenu.previousPlace())
        return;
    setUIPlaceSelected(place);
    onPlaceSelected(place);
}

// PLACE_NONE removes the selection: the menu has to forget it as well, or the next touch on the
// same place would look like a repeat.
void MainScene::setUIPlaceSelected(velmPlace place)
{
    m_background->highlight(place);
    if (place == PLACE_NONE)
        m_villageMenu.clearSelection();
}

void MainScene::onPlaceSelected(velmPlace place)
{
    dialogs().popDialog(m_placeInfoDialog);
    m_placeInfoDialog = dialogs().ShowEnterPlaceInfoDialog(place, this);
}

void MainScene::reSetPlaceSelect()
{
    setUIPlaceSelected(PLACE_NONE);
    // The member is already null while hide runs, so nothing called from there can reach the old
    // balloon through it.
    if (CDialog* balloon = std::exchange(m_placeInfoDialog, nullptr))
        balloon->hide();
}

// The text "0" makes the scene forget the balloon without hiding it; other payloads are ignored.
void MainScene::onNotification(const Object* payload)
{
    if (TextObject::of(payload) == "0")
        m_placeInfoDialog = nullptr;
}

bool MainScene::onTouchBegan(const Touch&)
{
    reSetPlaceSelect();
    return true;
}

void MainScene::onMagicDone()
{
    reqNotRewardClearQuest();
    updateCash();
}

void MainScene::onBlackSmithDone(const std::vector<quest_send_mission_info>& reports)
{
    updateCash();
    if (!reports.empty())
        reqSendOnGoingQuestMission(reports);
}

void MainScene::onCashShopDone()
{
    updateCash();
    removeCashSpriteFrameCache();
}

void MainScene::menuLetterCallback()
{
    dialogs().ShowLetterDialog({this, &MainScene::onLetterDone});
}

void MainScene::menuMyInfoCallback()
{
    dialogs().ShowMyInfoDialog({this, &MainScene::onMyInfoCallback});
}

void MainScene::onMyInfoCallback()
{
    m_statusPanel->showHitPoints();
    updateCash();

    // Reported at every close, on purpose.
    if (!holds(warrior().getUser_etc(), ITEM_TO_SHOW) && !holds(warrior().getUser_material(), ITEM_TO_SHOW))
        return;
    // The quest manager may have no report for this item, and then nothing is sent.
    if (const auto report = questManager().getQuestSendInfoByTargetId(QUEST_CRAFT, ITEM_TO_SHOW))
        reqSendOnGoingQuestMission({report});
}

void MainScene::onBackCallback()
{
    // Has to come before setScene, because the village goes on running during the one-second fade.
    prepareToLeave();
    scenes().setScene(SCENE_SELECT_CHARACTER, ETransition::Fade, 1.0f);
}

void MainScene::prepareToLeave()
{
    // The village lives on through a fade, while character selection has already emptied the list of characters.
    setTouchEnabled(false);
    unschedule(&MainScene::refreshChargeInfo);
    // Replies are dropped before the indicator stops, so none of them can act on the village after
    // this.
    dropAwaitedReplies();
    stopLoading();
}
