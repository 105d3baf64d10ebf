#pragma once

#include "Scene/SceneBase.h"

/// The first screen: asks whether the game is open, plays the title and, once the push token has come as well, starts
/// the connection and hands over to the login.
class SplashScene : public CSceneBase
{
public:
    static engine::Ptr<engine::Scene> scene() { return sceneWith<SplashScene>(); }

    bool init() override;

    /// Unlike other scenes it does not watch the connection, which is not started yet.
    void onEnterTransitionDidFinish() override;

private:
    void onCISceneDone();
    void onServerNotiReadDone(enumPopupResult answer);

    void onMainTitleScene() { createTitleScene(); }
    void createTitleScene();
    void startTitleAction();
    void startEditionBadgeAction();
    void onMainCharacterActionDone() {}
    void onMainTitleActionDone();

    void onEventGetDeviceToken();
    void onNextScene();

    bool m_bTokenReceived = false;
    bool m_bTitleActionDone = false;
    engine::Node* m_pMainSprite = nullptr;
    engine::Node* m_pTitleImage = nullptr;
    engine::Node* m_pTitleText = nullptr;
    engine::Node* m_pEditionBadge = nullptr;
};
