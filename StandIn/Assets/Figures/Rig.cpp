/*
 * Poses a jointed puppet by nesting coordinate frames, from hips to trunk to shoulder to wrist,
 * and draws its parts from back to front. poseOf looks up the angles for one frame of an action.
 * drawBody paints everything but the weapon and leaves the head to a callback. drawHeld then
 * rebuilds the same chain to the sword hand, so it has to follow drawBody with the same pose and
 * the same surrounding transform.
 */
#include "StandIn/Assets/Figures/Rig.h"

#include "Data/FighterAction.h"

#include <algorithm>

namespace pack {
namespace {

// Equals the length of a straight leg: the ankle is 15 below the hip and the sole 6 below the
// ankle. Change these together, or the feet leave the ground.
constexpr double HIP_HEIGHT = 21;
constexpr double SHOULDER_X = 11;
constexpr double SHOULDER_Y = -24;
constexpr double ARM_LENGTH = 18;
constexpr int POSES_PER_ACTION = 5;

// An attack opens with the pose at rest, since screens show that frame as a still. Standing never moves the hand:
// a fight repeats the body's frames but plays the sword's only once.
constexpr Pose POSES[ACTION_COUNT][POSES_PER_ACTION] = {
    {{},
     {-3, 1, -8, -20, 2, -14, 14, 0, Mood::Fierce},
     {-4, 0, -13, -48, -22, -20, 12, 0, Mood::Fierce},
     {9, 2, 8, -8, 58, -30, 30, 0, Mood::Fierce, true},
     {14, 4, 15, 22, 104, -34, 40, 1, Mood::Fierce}},
    {{},
     {-4, 3, -5, 75, 62, -24, 26, 1, Mood::Fierce},
     {-7, 4, -9, 100, 84, -30, 30, 1, Mood::Fierce},
     {8, -4, 12, 10, 84, -48, 46, 0, Mood::Fierce},
     {17, 4, 17, -14, 82, -34, 48, 0, Mood::Fierce}},
    {{0, 0, -10, 5, 34, -22, 4, 0, Mood::Hurt},
     {0, 2, -15, -5, 56, -48, -18, 0, Mood::Hurt},
     {-2, 12, -12, 40, 82, -74, -58, 1, Mood::Out},
     {-3, 15, -7, 62, 99, -88, -78, 4, Mood::Out},
     {-3, 15, -7, 62, 99, -88, -78, 5, Mood::Out}},
    {{}, {.nod = 1}, {.nod = 2}, {.nod = 2, .mood = Mood::Blink}, {.nod = 1}},
};

constexpr std::string_view FIST = "O 0 0 5.2 5";

void drawLeg(Canvas& canvas, const Outfit& outfit, double x, double angle)
{
    const auto hip = canvas.place({x, 0}, 1, angle);
    draw(canvas, {"M-5.5 -3 L5.5 -3 L4.5 14 L-4.5 14 Z", outfit.legs});
    // The foot turns back by most of the leg's angle to stay nearly flat: a leg at -30 gives 24.
    // The limit of 25 stops it from bending too far when the puppet collapses.
    const auto ankle = canvas.place({0, 15}, 1, std::clamp(-angle * 0.8, -25.0, 25.0));
    draw(canvas, {"M-5.5 -5 L5.5 -5 L5.5 -1 Q11 0 10.5 6 L-6 6 Z", outfit.boots});
    draw(canvas, {"M-6.2 -7 L6.2 -7 L6 -3.5 L-6 -3.5 Z", outfit.boots.lighter(0.18)});
}

// The arm is drawn along the x axis, so an angle of 0 points it straight ahead.
void drawArm(Canvas& canvas, const Outfit& outfit, double x, double angle)
{
    const auto shoulder = canvas.place({x, SHOULDER_Y}, 1, angle);
    draw(canvas, {"M0 -5 L15 -4 L15 4 L0 5 C-7 5 -7 -5 0 -5 Z", outfit.sleeves});
    draw(canvas, {"M10.5 -5 L14.5 -4.5 L14.5 4.5 L10.5 5 Z", outfit.hands});
    const auto wrist = canvas.place({ARM_LENGTH, 0});
    draw(canvas, {FIST, outfit.hands});
}

} // namespace

Pose poseOf(int action, int frame)
{
    // Frame 0 yields the first pose and frame 9 the fifth. The action is used as a row index
    // unchecked, so it must be below ACTION_COUNT.
    return POSES[action][std::clamp(frame, 1, POSES_PER_ACTION) - 1];
}

void drawBody(Canvas& canvas, const Outfit& outfit, const Pose& pose, const std::function<void()>& drawHead)
{
    const auto hips = canvas.place({pose.x, pose.drop - HIP_HEIGHT});
    {
        // A drop beyond 4 is taken back for capes and tails, so they don't sink into the ground: a
        // drop of 15 lifts them by 11. The block ends this frame before the legs, which do not
        // lean.
        const auto swaying = canvas.place({0, -std::max(0.0, pose.drop - 4)}, 1, pose.lean + pose.nod);
        draw(canvas, outfit.back);
    }
    drawLeg(canvas, outfit, 6, pose.frontLeg);
    drawLeg(canvas, outfit, -6, pose.backLeg);

    const auto trunk = canvas.place({0, 0}, 1, pose.lean);
    // The sword arm is on the far side, so it goes before the trunk; the free arm comes after it.
    drawArm(canvas, outfit, SHOULDER_X, pose.arm);
    draw(canvas, {"M-11 -32 L11 -32 Q15 -22 13.5 -9 L15.5 3 Q0 7 -15.5 3 L-13.5 -9 Q-15 -22 -11 -32 Z", outfit.trunk});
    draw(canvas, outfit.chest);
    // The free arm has no angle of its own in Pose. It follows the trunk and the breathing,
    // starting from 108 at rest.
    drawArm(canvas, outfit, -SHOULDER_X - 1, 108 + pose.lean * 1.5 + pose.nod * 2);
    // The head undoes 40 percent of the lean to stay more level: a lean of 8 leaves it at 4.8.
    // When out, it lolls by 12 instead.
    const auto head = canvas.place({1, pose.nod - 50}, 1, pose.mood == Mood::Out ? 12 : -pose.lean * 0.4);
    drawHead();
}

void drawHeld(Canvas& canvas, const Pose& pose, Color hand, const std::function<void()>& drawWeapon)
{
    const auto trunk = canvas.place({pose.x, pose.drop - HIP_HEIGHT}, 1, pose.lean);
    const auto shoulder = canvas.place({SHOULDER_X, SHOULDER_Y}, 1, pose.arm);
    // Pose gives the blade's direction independently of the arm, so the turns already made are
    // subtracted. With lean -13, arm -48 and blade -22 the wrist turns by 39, and the sum is -22
    // again.
    const auto wrist = canvas.place({ARM_LENGTH, 0}, 1, pose.blade - pose.arm - pose.lean);
    drawWeapon();
    // Repeats the fist that drawArm drew, now over the grip. The colour has to be the outfit's
    // hand colour, or the two fists differ.
    draw(canvas, {FIST, hand});
}

} // namespace pack
