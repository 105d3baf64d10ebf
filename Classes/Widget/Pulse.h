#pragma once

#include "Engine/Actions.h"

/// Makes the node swell and shrink for ever, to catch the eye.
inline void pulse(engine::Node& node)
{
    using namespace engine::actions;
    node.runAction(repeatForever(sequence({scaleTo(0.8, 1.1f), scaleTo(0.8, 1.0f)})));
}
