/*
 * Builds the village screen and keeps its figures current. init sets the countdowns, builds the
 * widgets and then starts the entry chain of requests, whose handlers write to those widgets.
 * onEnter starts the refresh of the charge figures and drops the pictures of the fights; what
 * could open a dialog waits for onEnterTransitionDidFinish. Touches on places and on most buttons
 * go directly to m_villageMenu. The charge figures are polled from the user and the character,
 * whereas the cash figure changes only when updateCash is called.
 */
#include "Scene/MainScene.h"

#include "Data/EffectManager.h"
#include "Data/Sheets.h"
#include "Dialog/Village/DialogEnterPlaceInfo.h"
#include "Engine/Director.h"
#include "Engine/Notifications.h"
#include "Manager/AudioManager.h"
#include "Manager/DBManager.h"
#include "Manager/DialogManager.h"
#include "Manager/QuestManager.h"
#include "Manager/SceneManager.h"
#include "Model/User.h"
#include "Scene/Tutorial.h"
#include "Widget/StatusPanel.h"
#include "Widget/TextStyles.h"
#include "Widget/VillageSquare.h"

using namespace engine;

namespace {

constexpr const char* FULL_POTION = "vil_sta_potion01.png";
constexpr const char* EMPTY_POTION = "vil_sta_potion00.png";

const ButtonPictures QUEST_BUTTON{"vil_sta_bt_quest00.png", "vil_sta_bt_quest01.png"};

} // namespace

bool MainScene::init()
{
    user().setCurrentWarriorColosseumRemainTime();
    m_villageMenu.setCallBacktHandler({this, &MainScene::onTouchedPlace});
    CEffectManager::getInstance();
    CQuestManager::getInstance();
    // From anywhere else the countdowns are running already.
    if (scenes().getPrevSceneID() == SCENE_SELECT_CHARACTER)
        restartCountdowns();

    // Comes after the countdown calls, because it already fills the charge labels, and before the
    // requests, because their handlers use the status panel.
    CreateVillage();
    notifications().observe(this, CDialogEnterPlaceInfo::REMOVED_NOTIFICATION, &MainScene::onNotification);
    reqGetMyInventoryItemList();
    return true;
}

void MainScene::CreateVillage()
{
    // The order matters: bindPlaces and the status panel need m_background, the potion button
    // needs the panel, and the last two calls write to labels that addBottomBar creates.
    m_background = VillageSquare::addTo(this, 100);
    bindPlaces();
    m_statusPanel = StatusPanel::addTo(m_background);
    m_potionButton = addButton(m_statusPanel, {FULL_POTION, EMPTY_POTION}, {297, 28},
                               {&m_villageMenu, &VilliageMenuController::onDrinkPotion}, 1000);
    addBottomBar();
    addTopButtons();
    updateCash();
    refreshChargeInfo();
}

void MainScene::bindPlaces()
{
    // Takes the controller's method as a member pointer, so a place calls m_villageMenu directly,
    // with no method of the scene in between.
    const auto bind = [this](velmPlace place, void (VilliageMenuController::*onTouched)()) {
        m_background->placeButton(place)->setHandler({&m_villageMenu, onTouched});
    };
    bind(PLACE_MAGIC_WORKSHOP, &VilliageMenuController::onMagicResearchCenter);
    bind(PLACE_BLACKSMITH, &VilliageMenuController::onBlacksmithRoom);
    bind(PLACE_GATE, &VilliageMenuController::onCastleGate);
    bind(PLACE_STORE, &VilliageMenuController::onStore);
    bind(PLACE_INN, &VilliageMenuController::onInn);
}

void MainScene::addBottomBar()
{
    Sprite* bar = addSprite(m_background, "vil_sta_botbar.png", {400, 31}, 2);
    addButton(bar, {"vil_sta_bt_cash00.png", "vil_sta_bt_cash01.png"}, {340, 26},
              {&m_villageMenu, &VilliageMenuController::onCashShop});
    addButton(bar, QUEST_BUTTON, {460, 26}, {&m_villageMenu, &VilliageMenuController::onQuest});
    addButton(bar, {"vil_sta_bt_info00.png", "vil_sta_bt_info01.png"}, {400, 26},
              {&m_villageMenu, &VilliageMenuController::onVilliageInformation});
    if (user().isKorean())
        addButton(bar, {"vil_sta_bt_kakao.png", "vil_sta_bt_kakao.png"}, {68, 18}, {this, &MainScene::onKakao});

    const TextStyle figures = systemText(14);
    // The labels start empty; CreateVillage fills them with updateCash and refreshChargeInfo once
    // the bars are built.
    m_cashLabel = addLabel(bar, "", figures, {580, 16});
    m_potionChargeLabel = addLabel(bar, "", figures, {668, 16});
    m_potionCountLabel = addLabel(bar, "", figures, {635, 10});
    m_ticketChargeLabel = addLabel(bar, "", figures, {752, 16});
    m_ticketCountLabel = addLabel(bar, "", figures, {720, 10});
}

void MainScene::addTopButtons()
{
    addButton(this, BACK_BUTTON, {575, 440}, {this, &MainScene::onBackCallback}, 100);
    addButton(this, {"col_bt_01.png", "col_bt_02.png"}, {630, 440}, {this, &MainScene::menuLetterCallback}, 100);
    m_commonMenu.addMyInfoButton(this, 100, {this, &MainScene::menuMyInfoCallback});
    m_commonMenu.addSettingButton(this, 100);
}

void MainScene::onEnter()
{
    warrior().clearHunting_monster();
    startChargeRefresh();
    removeAllFightSpriteFrameCache();
}

void MainScene::onEnterTransitionDidFinish()
{
    // Starts the base class's polling of the connection, without which a network failure would not
    // reach the player here.
    CSceneBase::onEnterTransitionDidFinish();
    frames().addSheet(EFFECT_SHEET);
    sounds().playBG(AudioManager::VILLAGE_MUSIC);
    // On a return from the tutorial the daily record is not even queried, so the rewards dialog
    // cannot open over the quests.
    if (tutorial().isTutoring())
        endTutorial();
    else if (dataDB().select_daily_play_record())
        dialogs().ShowDailyPlayRewardsDialog();
}

void MainScene::endTutorial()
{
    tutorial().setTutorialModeOff();
    // Has to be read before the reset below, which overwrites it.
    if (tutorial().getTutorialScene() == TUTORIAL_END)
        m_villageMenu.onQuest();
    tutorial().setTutorialScene(TUTORIAL_NONE);
}

void MainScene::removeAllFightSpriteFrameCache()
{
    unloadAllMonsterSheets();
    unloadSheet(ADVENTURE_SHEET);
    unloadSheet(BATTLE_SHEET);
    // Runs after the unloading, so that textures held only by those sheets count as unused.
    textures().removeUnused();
}

void MainScene::removeCashSpriteFrameCache()
{
    unloadSheet(CASH_SHEET);
    textures().removeUnused();
}

void MainScene::updateCash()
{
    m_cashLabel->setText(std::to_string(user().getCash()));
}

void MainScene::refreshPotionCount()
{
    m_potionCountLabel->setText(std::to_string(warrior().getRecovery()));
    const bool hasPotion = warrior().getRecovery() > 0;
    // The button's enabled flag serves as the memory of the last state, so the pictures are
    // rebuilt only when the count crosses zero. Going from 1 to 0 swaps them once; the next
    // refresh, a tenth of a second later, returns here.
    if (hasPotion == m_potionButton->isEnabled())
        return;
    m_potionButton->setNormalPicture(makeSprite(hasPotion ? FULL_POTION : EMPTY_POTION));
    m_potionButton->setSelectedPicture(makeSprite(hasPotion ? EMPTY_POTION : FULL_POTION));
    m_potionButton->setEnabled(hasPotion);
}

void MainScene::refreshTicketCount()
{
    m_ticketCountLabel->setText(std::to_string(warrior().getTicket()));
}

void MainScene::refreshChargeInfo()
{
    m_potionChargeLabel->setText(user().getPotionRemainChargeTime());
    m_ticketChargeLabel->setText(user().getTicketRemainChargeTime());
    refreshPotionCount();
    refreshTicketCount();
}

void MainScene::startChargeRefresh()
{
    schedule(&MainScene::refreshChargeInfo, 0.1);
}

void MainScene::restartCountdowns()
{
    user().setCurrentWarriorPotionRemainTime();
    user().setCurrentWarriorTicketRemainTime();
}

void MainScene::showNewLetterBadge(bool shown)
{
    // Removing the old badge first keeps repeated letter replies from stacking badges, and storing
    // null keeps the pointer from outliving its sprite.
    removeChild(m_newLetterBadge);
    m_newLetterBadge = shown ? addSprite(this, "col_new.png", {640, 463}, 1000) : nullptr;
}

Ptr<Sprite> MainScene::createQuestButtonSprite()
{
    return makeSprite(QUEST_BUTTON.normal);
}

Action MainScene::createQuestButtonAnimate()
{
    return actions::animate(
        {.frames = {makeSprite(QUEST_BUTTON.normal)->frame(), makeSprite(QUEST_BUTTON.pressed)->frame()},
         .delay = 0.2});
}

void MainScene::menuCloseCallback()
{
    director().end();
}
