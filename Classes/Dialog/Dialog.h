#pragma once

#include "Engine/Node.h"
#include "Manager/DialogCallbacks.h"
#include "Network/ReplyAwaiter.h"

class CSceneBase;

namespace engine {
class NinePatch;
class Sprite;
} // namespace engine

/// A window over a screen. It covers the whole screen and takes every touch that its own controls leave, so nothing
/// below it reacts. `CDialogManager` opens it, and `hide` closes it.
class CDialog : public engine::ColorLayer, public ReplyAwaiter
{
public:
    /// The backdrop of a dialog that dims what is below it.
    static constexpr engine::Color DIMMED{0, 0, 0, 180};

    enum ShowAction
    {
        SHOW_AT_ONCE = 0,
        SHOW_BOUNCING = 1,
        SHOW_AND_CLOSE = 3
    };

    CDialog();

    /// With a clear backdrop.
    bool init() override { return initWithColor(engine::CLEAR); }
    virtual bool initWithColor(engine::Color backdrop);

    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    /// The dialog stays usable to the end of the frame.
    void hide() { onRemove(); }
    virtual void onRemove();

    CSceneBase* getParentScene() const { return m_parentScene; }
    void setParentScene(CSceneBase* scene) { m_parentScene = scene; }

    /// The dialog itself once it has been pushed.
    virtual CDialog* getDialogId() const { return m_dialogId; }
    virtual void setDialogId(CDialog* id) { m_dialogId = id; }

    // The node whose box counts as the inside of the dialog.
    virtual engine::Node* getBgNode() const { return m_bgNode; }
    virtual void setBgNode(engine::Node* node) { m_bgNode = node; }
    virtual engine::Node* getBgObject() const { return m_bgNode; }
    virtual bool isTouchInsideDialog(const engine::Touch& touch) const;
    virtual bool closeWhenOutsideClicked() const { return false; }
    virtual void onTouchedOutsideDialog() {}
    virtual void onTouchedOutsideDialog(const engine::Touch&) {}

    // The show action is only played if the duration is above 0.
    virtual int getShowAction() const { return SHOW_BOUNCING; }
    virtual float getDuration() const { return 0; }

    // A subclass may describe itself through these; the base does not act on them.
    virtual int getHideAction() const { return 0; }
    virtual engine::Node* getCustomBG() const { return nullptr; }
    virtual engine::NinePatch* get9PathBG() const { return nullptr; }
    virtual const char* getPathBG() const { return nullptr; }
    virtual engine::Sprite* getTitleSprite() const { return nullptr; }
    virtual const char* getTitle() const { return nullptr; }
    virtual int getTitleFntSize() const { return 0; }
    virtual engine::Color getTitleColor() const { return {147, 87, 43}; }
    virtual engine::Vec2 getPosTitle() const { return {}; }
    virtual engine::Vec2 getPosHide() const { return {}; }
    virtual bool hasHide() const { return true; }
    virtual bool hasKeyHide() const { return true; }
    virtual bool hasPushMsg() const { return false; }
    virtual int getAni() const { return 0; }
    virtual int getTimer() const { return 0; }

protected:
    /// Makes a frame or a file the dialog's window, at `offset` from the middle of the screen.
    engine::Sprite* addWindow(const std::string& picture, engine::Vec2 offset = {});

    /// The common popup frame as the window, over a dimmed screen unless told otherwise.
    bool initPopup(engine::Color backdrop = DIMMED);

    /// The point of the window that lies `height` above its middle.
    engine::Vec2 aboveCenter(float height) const { return m_window->center() + engine::Vec2{0, height}; }

    engine::Node* m_window = nullptr;

private:
    CSceneBase* m_parentScene = nullptr;
    CDialog* m_dialogId = nullptr;
    engine::Node* m_bgNode = nullptr;
};
