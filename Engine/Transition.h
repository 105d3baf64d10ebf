#pragma once

#include "Engine/Geometry.h"

namespace engine {

class Canvas;
class Scene;

enum class Transition
{
    None,
    /// Through black.
    Fade,
    /// The new scene moves in over the old one.
    MoveInFromLeft,
    MoveInFromRight,
    MoveInFromTop,
    MoveInFromBottom,
    /// The new scene pushes the old one out.
    SlideInFromLeft,
    SlideInFromRight,
    SlideInFromTop,
    SlideInFromBottom,
    ShrinkGrow
};

/// Draws the two scenes as they stand at `progress`, from 0 to 1.
void renderTransition(Canvas& canvas, Transition transition, float progress, Scene& outgoing, Scene& incoming);

} // namespace engine
