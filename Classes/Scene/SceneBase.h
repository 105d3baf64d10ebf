#pragma once

#include "Dialog/Common/DialogNetErrorWarning.h"

/// The one layer of every screen. It takes the touches that nothing else wants, and brings the connection's failures
/// before the player. An override of the two hooks below must call them.
class CSceneBase : public engine::ColorLayer, public ReplyAwaiter
{
public:
    CSceneBase();

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    virtual void onNetErrorUserChoice(const CDialogNetErrorWarning::Reply& reply);
    virtual void changeSceneToLogin();

    /// Takes one message from the connection, once a second.
    void checkNetworkMessage();
    void enqueMessageToNetwork(const stMessageBtwnNetworkAndUi& message);
};

/// What a screen's `scene()` returns: an engine scene with a new layer of that class, or empty if its `init` fails.
template <class Layer, class... Args>
engine::Ptr<engine::Scene> sceneWith(Args&&... args)
{
    auto scene = engine::make<engine::Scene>();
    scene->addChild(engine::create<Layer>(std::forward<Args>(args)...));
    return scene;
}
