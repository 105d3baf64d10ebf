/*
 * Shows a balloon over the village for one place and passes the decision to enter on to the
 * village menu. Both the balloon's button and a touch on the building end in onEnterPlace(), with
 * the button or null as sender.
 */
#include "Dialog/Village/DialogEnterPlaceInfo.h"

#include "Engine/Notifications.h"
#include "Manager/DialogManager.h"
#include "Scene/MainScene.h"
#include "Widget/VillageSquare.h"

using namespace engine;

CDialog* CDialogManager::ShowEnterPlaceInfoDialog(velmPlace place, CSceneBase* scene)
{
    // The scene goes in before the place, as setPlace() requires.
    return show(create<CDialogEnterPlaceInfo>(), [&](auto& dialog) {
        dialog.setParentScene(scene);
        dialog.setPlace(place);
    });
}

void CDialogEnterPlaceInfo::setPlace(velmPlace place)
{
    m_place = place;
    Sprite* balloon = addSprite(this, balloonOf(place).picture, balloonOf(place).position);
    fillBalloon(balloon, place, {this, &CDialogEnterPlaceInfo::onEnterButton});
    setBgNode(balloon);
}

MainScene* CDialogEnterPlaceInfo::village() const
{
    return dynamic_cast<MainScene*>(getParentScene());
}

void CDialogEnterPlaceInfo::onEnterButton(Object* button)
{
    if (village())
        village()->villageMenu().onEnterPlace(button);
}

bool CDialogEnterPlaceInfo::onTouchBegan(const Touch& touch)
{
    onTouchedOutsideDialog(touch);
    return true;
}

void CDialogEnterPlaceInfo::onTouchedOutsideDialog(const Touch& touch)
{
    if (!village())
        return;
    if (village()->square().placeButton(m_place)->containsWorldPoint(touch.location))
        village()->villageMenu().onEnterPlace(nullptr);
    scheduleOnce("schedulehide", 0.05, {this, &CDialogEnterPlaceInfo::onScheduledHide});
}

void CDialogEnterPlaceInfo::onScheduledHide()
{
    village()->setUIPlaceSelected(PLACE_NONE);
    hide();
}

void CDialogEnterPlaceInfo::onExit()
{
    notifications().postText(REMOVED_NOTIFICATION, "0");
}
