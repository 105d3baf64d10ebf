#pragma once

#include "Scene/SceneBase.h"

/// The title's background and nothing more. No screen leads here.
class EventScene : public CSceneBase
{
public:
    static engine::Ptr<engine::Scene> scene() { return sceneWith<EventScene>(); }

    bool init() override;
    void onNextScene() { changeSceneToLogin(); }
};
