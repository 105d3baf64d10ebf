#pragma once

#include "Engine/Node.h"

/// A tinted backdrop over the whole screen. Touches pass through it unless its owner enables them.
class CTransparent : public engine::ColorLayer
{
public:
    /// The tag of a dialog on the backdrop that wants to hear of touches outside it.
    static constexpr int DIALOG_TAG = 777;

    static auto create(engine::Color color) { return engine::create<CTransparent>(color); }
    using ColorLayer::ColorLayer;

    bool onTouchBegan(const engine::Touch& touch) override;
};
