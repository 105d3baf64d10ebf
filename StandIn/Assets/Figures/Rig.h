#pragma once

#include "StandIn/Assets/Drawing/Cartoon.h"

#include <functional>

// The puppet behind every warrior and two-legged monster. It stands on the origin, about 100 tall, and faces right.

namespace pack {

enum class Mood
{
    Calm,
    Blink,
    Fierce,
    Hurt,
    Out,
};

struct Pose
{
    double x = 0;      ///< Of the hips.
    double drop = 0;   ///< Of the hips below their standing height.
    double lean = 0;   ///< Of the trunk.
    double arm = 35;   ///< Of the sword arm; 0 points ahead.
    double blade = 24; ///< Of the sword; 0 points up.
    double frontLeg = -8;
    double backLeg = 10;
    double nod = 0; ///< How far the head sinks.
    Mood mood = Mood::Calm;
    bool smear = false; ///< Whether the sword trails an arc.
};

/// The pose in one frame, counted from 1, of a FighterAction. Frames past the end hold the last pose.
Pose poseOf(int action, int frame);

struct Outfit
{
    Color trunk;
    Color sleeves;
    Color legs;
    Color boots;
    Cartoon chest; ///< Over the trunk; the origin lies between the hips and the neck is at (0, -32).
    Cartoon back;  ///< Capes, wings and tails, in the same coordinates.
    Color hands = LEATHER;
};

// Garments that warriors and monsters share.
constexpr std::string_view CAPE = "M-10 -32 Q-27 -14 -31 13 Q-22 10 -17 16 Q-6 12 6 14 L10 -30 Z";
constexpr std::string_view BREASTPLATE = "M-10 -29 L12 -29 Q16 -18 11 -11 Q2 -7 -10 -11 Z";
constexpr std::string_view PAULDRONS = "M-22 -22 Q-21 -35 -8 -32 L-7 -24 Z M9 -32 Q21 -35 21 -23 L12 -24 Z";

/// `drawHead` is called with the origin at the centre of the head, whose radius is about 23.
void drawBody(Canvas& canvas, const Outfit& outfit, const Pose& pose, const std::function<void()>& drawHead);

/// Calls `drawWeapon` with the origin in the sword hand and the blade's direction up, then closes the fist over it.
void drawHeld(Canvas& canvas, const Pose& pose, Color hand, const std::function<void()>& drawWeapon);

} // namespace pack
