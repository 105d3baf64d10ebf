/*
 * Draws one frame of a scene change, placing the two scenes by transforms worked out from the
 * progress. It keeps no state between frames.
 */
#include "Engine/Transition.h"

#include "Engine/Canvas.h"
#include "Engine/Node.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

Transform shifted(Vec2 offset)
{
    return {.origin = offset};
}

Transform scaledAbout(Vec2 pivot, float scale)
{
    // Keeps the pivot in place: at scale 0.25 a pivot x of 100 gives the origin 75, and 100 * 0.25
    // + 75 is 100 again.
    return {{scale, 0}, {0, scale}, pivot * (1 - scale)};
}

} // namespace

void renderTransition(Canvas& canvas, Transition transition, float progress, Scene& outgoing, Scene& incoming)
{
    const Size size = incoming.size();
    if (transition == Transition::Fade) {
        (progress < 0.5f ? outgoing : incoming).render(canvas, {}, WHITE);
        // The black's alpha is 0 at progress 0, 127 at 0.25 and 255 at 0.5, which hides the swap
        // of scenes.
        canvas.fill({{}, size}, {0, 0, 0, static_cast<std::uint8_t>(255 * (1 - std::abs(2 * progress - 1)))});
        return;
    }
    if (transition == Transition::ShrinkGrow) {
        outgoing.render(canvas, scaledAbout({size.width / 3, size.height / 2}, 1 - progress), WHITE);
        incoming.render(canvas, scaledAbout({size.width * 2 / 3, size.height / 2}, progress), WHITE);
        return;
    }

    const std::array<Vec2, 4> sides{{{-size.width, 0}, {size.width, 0}, {0, size.height}, {0, -size.height}}};
    // `sides` must keep the enum's order: SlideInFromLeft is 4 past MoveInFromLeft, and 4 % 4
    // picks the left again.
    const Vec2 side = sides[(static_cast<int>(transition) - static_cast<int>(Transition::MoveInFromLeft)) % 4];
    const bool pushes = transition >= Transition::SlideInFromLeft;
    outgoing.render(canvas, shifted(pushes ? -side * progress : Vec2()), WHITE);
    incoming.render(canvas, shifted(side * (1 - progress)), WHITE);
}

} // namespace engine
