/*
 * Sets up the tutorial's village and lets the player into one place at a time. doFocusButton locks
 * every place, lights one and slides in its balloon; a touch on either ends in onEnterPlace, which
 * puts the balloons away, opens the room and locks the places again. The room's dialog then has
 * the word until a STEP_DONE announcement reaches onSceneDone. init has to build the background
 * before anything else here can work, and onEnter starts the talk that fits the current step.
 */
#include "Scene/TutorScene.h"

#include "Data/EffectManager.h"
#include "Engine/Notifications.h"
#include "Manager/AudioManager.h"
#include "Manager/DialogManager.h"
#include "Scene/Tutorial.h"
#include "Widget/Placing.h"
#include "Widget/VillageSquare.h"

using namespace engine;

namespace {

constexpr const char* SHEETS[] = {"images/village/village.plist", "images/village2/village2.plist",
                                  "images/btn/btn.plist"};

// Both the handlers and the locking go through this list, so a place missing from it could not be
// entered and would not be locked.
constexpr velmPlace PLACES[] = {PLACE_MAGIC_WORKSHOP, PLACE_BLACKSMITH, PLACE_GATE, PLACE_STORE, PLACE_INN};

/// Just above a lit place, which would hide the finger.
constexpr int PLACE_BUTTON_Z = 11;
constexpr int INFO_WINDOW_Z = 1011;
// Shared by the shrinking highlight and the sliding balloon, so that they finish together.
constexpr double FOCUS_SECONDS = 0.4;

// The cast is unchecked: a place button has to sit directly in a Menu. Enabling works on that
// whole menu, so each place needs a menu of its own for one to be open while the others are
// locked.
Menu& menuOf(MenuItem* button)
{
    return static_cast<Menu&>(*button->parent());
}

} // namespace

bool CTutorScene::init()
{
    for (const char* sheet : SHEETS)
        frames().addSheet(sheet);
    CEffectManager::getInstance();
    sounds().playBG();

    initVilliage();
    initPlaceRoundButton();
    return true;
}

void CTutorScene::initVilliage()
{
    m_background = VillageSquare::addTo(this, PLACE_BUTTON_Z);
    m_rightInfoWindow = addSprite(m_background, RIGHT_BALLOON.picture, {}, INFO_WINDOW_Z);
    m_leftInfoWindow = addSprite(m_background, LEFT_BALLOON.picture, {}, INFO_WINDOW_Z);
    hideInfoWindows();
}

void CTutorScene::initPlaceRoundButton()
{
    for (const velmPlace place : PLACES)
        m_background->placeButton(place)->setHandler({this, &CTutorScene::onEnterPlace});
    setAllPlaceButtonDisable();
}

void CTutorScene::hideInfoWindows()
{
    // A quick player enters the place while its window is still sliding in.
    m_leftInfoWindow->stopAllActions();
    m_rightInfoWindow->stopAllActions();
    // A left window 300 wide gets its centre at -150 and so ends at the screen's edge. The right
    // one waits its own width to the right of its proper place.
    m_leftInfoWindow->setPosition({-m_leftInfoWindow->width() / 2, LEFT_BALLOON.position.y});
    m_rightInfoWindow->setPosition(RIGHT_BALLOON.position + Vec2{m_rightInfoWindow->width(), 0});
}

Sprite* CTutorScene::infoWindowOf(velmPlace place) const
{
    // Compares addresses, not contents, so balloonOf has to return a reference to LEFT_BALLOON
    // itself; a copy would end up on the right.
    return &balloonOf(place) == &LEFT_BALLOON ? m_leftInfoWindow : m_rightInfoWindow;
}

void CTutorScene::onEnter()
{
    const TutorialScene step = tutorial().getTutorialScene();
    // SCENE01 is the start and SCENE07_FIELD the return from the fight. At any other step no
    // observer is registered and no talk begins.
    if (step != SCENE01 && step != SCENE07_FIELD)
        return;
    notifications().observe(this, CTutorial::STEP_DONE, &CTutorScene::onSceneDone);
    if (step == SCENE01)
        startTutorialScene01();
    else
        startTutorialScene08();
}

void CTutorScene::startTutorialScene01()
{
    // The box comes first because the pager is built around it. The first line is shown at once,
    // without waiting for a touch.
    m_speechBox = addTalkBox(this, 100);
    m_introduction.emplace(this, m_speechBox, TutorialPager::Cast{.frontZ = 10});
    m_introduction->showNextLine(SCENE01);
}

bool CTutorScene::onTouchBegan(const Touch&)
{
    // The step is tested too, so that touches turn no more pages once SCENE02 has begun and the
    // figure is fading.
    if (m_speechBox && tutorial().getTutorialScene() == SCENE01)
        m_introduction->turnPage(SCENE01);
    return true;
}

void CTutorScene::setAllPlaceButtonDisable()
{
    for (const velmPlace place : PLACES) {
        MenuItem* button = m_background->placeButton(place);
        menuOf(button).setEnabled(false);
        tutorial().removeTouchGuideButton(button);
    }
}

void CTutorScene::setPlaceButtonEnable(velmPlace place)
{
    MenuItem* button = m_background->placeButton(place);
    menuOf(button).setEnabled(true);
    tutorial().addTouchGuideButton(button, 10);
}

void CTutorScene::setPlaceSelected(velmPlace place)
{
    Sprite* highlight = m_background->highlight(place);
    highlight->setScale(2);
    highlight->runAction(actions::scaleTo(FOCUS_SECONDS, 1));

    // Both are emptied, as the last place may have used either one, and its contents would
    // otherwise stay under the new ones.
    m_leftInfoWindow->removeAllChildren();
    m_rightInfoWindow->removeAllChildren();
    fillBalloon(infoWindowOf(place), place, {this, &CTutorScene::onEnterPlace});
    setPlaceButtonEnable(place);
}

void CTutorScene::doFocusButton(velmPlace place)
{
    // Locking has to come first: setPlaceSelected unlocks the chosen place, and the other way
    // round it would be locked again. The slide starts from where hideInfoWindows has left the
    // window.
    setAllPlaceButtonDisable();
    setPlaceSelected(place);
    infoWindowOf(place)->runAction(actions::moveTo(FOCUS_SECONDS, balloonOf(place).position));
}

void CTutorScene::onEnterPlace(MenuItem* sender)
{
    hideInfoWindows();
    // The tag says which place was meant, so the button and whatever fillBalloon gives this
    // handler must carry the place's value as their tag.
    openRoom(velmPlace{sender->tag()});
    setAllPlaceButtonDisable();
}

void CTutorScene::openRoom(velmPlace place)
{
    // The step is set before the dialog is opened, so that the room finds it in place. A dialog is
    // stored in a member where transSceneTo has to close it later.
    switch (place) {
    case PLACE_MAGIC_WORKSHOP:
        tutorial().setTutorialScene(SCENE05);
        m_magicEntranceDialog = dialogs().ShowMagicEntranceDialog(this);
        break;
    case PLACE_BLACKSMITH:
        tutorial().setTutorialScene(SCENE03);
        dialogs().ShowBlackSmithEntranceDialog(this);
        break;
    case PLACE_GATE:
        tutorial().setTutorialScene(SCENE07);
        dialogs().ShowGateEntranceDialog(this);
        break;
    case PLACE_STORE:
        tutorial().setTutorialScene(SCENE09);
        m_storeEntranceDialog = dialogs().ShowStoreEntranceDialog(this);
        break;
    case PLACE_INN:
        // Visited twice: the step already says which talk is due.
        m_innEntranceDialog = dialogs().ShowInnEntranceDialog(this);
        break;
    case PLACE_NONE: break;
    }
}
