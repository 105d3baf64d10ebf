#pragma once

#include "Data/Places.h"
#include "Dialog/Village/TutorialPager.h"
#include "Engine/Menu.h"
#include "Scene/SceneBase.h"

#include <optional>

class VillageSquare;

namespace tarnwick {
class ResChangeTutorial;
}

/// The tutorial's copy of the village, in which only the place that comes next can be touched. The screens announce
/// what the player has done, and this scene moves the tutorial on.
class CTutorScene : public CSceneBase
{
public:
    static engine::Ptr<engine::Scene> scene() { return sceneWith<CTutorScene>(); }

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override;

private:
    // TutorScene.cpp: the stage
    void initVilliage();
    void initPlaceRoundButton();
    void hideInfoWindows();
    engine::Sprite* infoWindowOf(velmPlace place) const;
    void startTutorialScene01();

    void setAllPlaceButtonDisable();
    void setPlaceButtonEnable(velmPlace place);
    void setPlaceSelected(velmPlace place);
    /// Makes that place, one of the five, the only one that can be entered.
    void doFocusButton(velmPlace place);
    void onEnterPlace(engine::MenuItem* sender);
    void openRoom(velmPlace place);

    // TutorScene.Steps.cpp: the course
    void onSceneDone(const engine::Object* announcement);
    void transSceneToNextScene();
    /// Clears away what the finished step has left, or opens the dialog in which the new one is done.
    void transSceneTo(TutorialScene step);
    /// Sends the player on to where the current step takes place.
    void transSceneDone();
    void endIntroduction();
    void setOutForTheField();
    void startTutorialScene08();

    void reqChangeTutorial();
    void onHandleChangeTutorialResponse(const tarnwick::ResChangeTutorial& reply);
    void onTutorialComplete();

    VillageSquare* m_background = nullptr;
    engine::Sprite* m_leftInfoWindow = nullptr;
    engine::Sprite* m_rightInfoWindow = nullptr;
    engine::Sprite* m_speechBox = nullptr;
    std::optional<TutorialPager> m_introduction;

    // The dialogs that this scene has to close. The blacksmith's, the crafting and the store close themselves.
    engine::WeakPtr<CDialog> m_magicEntranceDialog;
    engine::WeakPtr<CDialog> m_storeEntranceDialog;
    engine::WeakPtr<CDialog> m_innEntranceDialog;
    engine::WeakPtr<CDialog> m_enchantDialog;
    engine::WeakPtr<CDialog> m_myInfoDialog;
    /// The gate after the fight: a child of the background, and not on the dialog stack.
    CDialog* m_gateEntranceDialog = nullptr;
};
