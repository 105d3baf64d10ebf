/*
 * Leads from the first picture to the login in two strands that run side by side. One is the
 * server check followed by the title animation, the other the wait for the push token. Each strand
 * sets its own flag when it ends and then tests the other's, so the one that finishes last
 * schedules onNextScene. Both flags start out false, and the order in which the strands end does
 * not matter.
 */
#include "Scene/SplashScene.h"

#include "Data/EffectManager.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Notifications.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/ResourceManager.h"
#include "Manager/SceneManager.h"
#include "Manager/TwUtils.h"
#include "Network/NetworkManager.h"
#include "Scene/Tutorial.h"
#include "Widget/Placing.h"
#include "Widget/Pulse.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

constexpr const char* STATUS_OPEN = "0";
constexpr const char* STATUS_NOTICE = "1";

} // namespace

bool SplashScene::init()
{
    ResourceManager::addCommonSheets();
    m_pMainSprite = addSprite(this, "images/bg/title/tarnwick_main.jpg", SCREEN_CENTER);

    // Observed before the request is made, so that even an immediate answer is heard.
    notifications().observe(this, CPlatformManager::TOKEN_NOTIFICATION, &SplashScene::onEventGetDeviceToken);
    platformManager().requestRegistered();
    return true;
}

void SplashScene::onEnterTransitionDidFinish()
{
    // The result is dropped: the call is there to have the instance created now.
    CEffectManager::getInstance();
    scheduleOnce(&SplashScene::onCISceneDone, 0.1);
}

void SplashScene::onCISceneDone()
{
    // Starts as open, so if the check leaves it untouched the title plays. The check has to fill
    // all three strings before it returns, as they are used right after it.
    std::string status = STATUS_OPEN;
    std::string title;
    std::string contents;
    CTwUtils::sharedTwUtils()->requestHttpRequestForServerCheck(status, title, contents);

    // Any other status keeps the game shut, without a word.
    if (status == STATUS_OPEN) {
        scheduleOnce(&SplashScene::onMainTitleScene, 0.1);
    } else if (status == STATUS_NOTICE) {
        // The exchange clears the member while handing the sprite over, so no pointer to a removed
        // child stays behind.
        removeChild(std::exchange(m_pMainSprite, nullptr));
        dialogs().ShowYesNoDialog(title + "\n\n" + contents, {this, &SplashScene::onServerNotiReadDone});
    }
}

// Any answer but confirming runs the server check again, so the notice returns for as long as the
// status stays the same.
void SplashScene::onServerNotiReadDone(enumPopupResult answer)
{
    // On purpose it is confirming that quits.
    if (answer == POPUP_CONFIRM)
        director().end();
    else
        onCISceneDone();
}

void SplashScene::createTitleScene()
{
    Node* background = addSprite(this, "images/bg/title/titlebackground.jpg", SCREEN_CENTER);

    m_pTitleImage = background->addChild(makeSprite("images/bg/title/titleImage.png"));
    // Both pictures start just outside the screen. A title image 400 wide has its centre 200 past
    // the right edge, and a text 300 wide has its centre at -150, so that it ends at 0.
    m_pTitleImage->setPosition({SCREEN_SIZE.width + m_pTitleImage->width() / 2, 240});
    m_pTitleText = background->addChild(makeSprite("images/bg/title/velmorant_text.png"));
    m_pTitleText->setPosition({-m_pTitleText->width() / 2, 130});
    m_pEditionBadge = addSprite(background, "images/bg/title/global.png", {500, 160}, -1);

    addLabel(background, "Copyright (c) Tarnwick. All rights reserved.", {.size = 16, .box = {SCREEN_SIZE.width, 30}},
             {background->width() / 2, 20});
    startTitleAction();
}

void SplashScene::startTitleAction()
{
    using namespace actions;
    m_pTitleImage->runAction(
        sequence({moveTo(1.0, {443, 240}), call({this, &SplashScene::onMainCharacterActionDone})}));
    m_pTitleText->runAction(spawn({sequence({delay(0.5), moveTo(0.6, {240, 130})}),
                                   sequence({delay(0.7), call({this, &SplashScene::startEditionBadgeAction})})}));
}

void SplashScene::startEditionBadgeAction()
{
    using namespace actions;
    // Until now the badge waited at z -1. The start values are set before the action, which brings
    // it from double size and -60 degrees to normal.
    m_pEditionBadge->setZ(1);
    m_pEditionBadge->setScale(2);
    m_pEditionBadge->setRotation(-60);
    m_pEditionBadge->runAction(
        spawn({rotateTo(0.4, 0), sequence({scaleTo(0.4, 1.0f), call({this, &SplashScene::onMainTitleActionDone})})}));
}

void SplashScene::onMainTitleActionDone()
{
    // Set before the token is tested; if the token is still to come, onEventGetDeviceToken finds
    // this flag and moves on.
    m_bTitleActionDone = true;
    if (m_bTokenReceived) {
        scheduleOnce(&SplashScene::onNextScene, 0.01);
        return;
    }
    const Vec2 position{0.62 * SCREEN_SIZE.width, 0.11 * SCREEN_SIZE.height};
    pulse(*addLabel(this, "Loading Data ...", gameText(24, {400, 30}), position));
}

void SplashScene::onEventGetDeviceToken()
{
    logDebug("The splash has its push token");
    // Removed at the first token, as another one would schedule onNextScene again.
    notifications().remove(this, CPlatformManager::TOKEN_NOTIFICATION);
    m_bTokenReceived = true;
    if (m_bTitleActionDone)
        scheduleOnce(&SplashScene::onNextScene, 0.01);
}

// Reached through scheduleOnce from both strands, so the scene changes after the action's callback
// or the notification has returned.
void SplashScene::onNextScene()
{
    network().start();
    scenes().setScene(SCENE_LOGIN, ETransition::Fade, 0.3f);
    tutorial().setTutorialModeOff();
}
