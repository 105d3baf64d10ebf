#pragma once

#include "Dialog/Dialog.h"

/// Lies unseen over a dialog and takes every touch while that waits for a reply. The loading indicator does so for two
/// seconds only, and an item that is moved in the middle of a slower reload would be lost or doubled.
class ReplyShield : public engine::Node
{
public:
    static void addTo(CDialog& dialog) { dialog.addChild(engine::make<ReplyShield>(dialog), Z); }

    explicit ReplyShield(CDialog& dialog) : m_dialog(dialog)
    {
        setTouchEnabled(true);
        setSwallowsTouches(true);
    }

    bool onTouchBegan(const engine::Touch&) override { return m_dialog.isAwaitingReply(); }

private:
    static constexpr int Z = 1000;

    CDialog& m_dialog;
};
