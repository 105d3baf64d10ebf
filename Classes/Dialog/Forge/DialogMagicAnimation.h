#pragma once

#include "Dialog/Common/ExitPopup.h"

/// The cauldron at work. It cannot be skipped, and closes by itself.
class CDialogMagicAnimation : public ExitPopup
{
public:
    static auto create() { return engine::create<CDialogMagicAnimation>(); }
    bool init() override;

private:
    void onProduceAnimationDone(engine::Node* sprite);
};
