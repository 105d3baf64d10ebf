#pragma once

#include "StandIn/Assets/Drawing/Cartoon.h"

#include <span>

namespace pack {

/// What is below the head. The first two have nothing there: their glyph is the whole creature.
enum class Build
{
    Whole,
    Tree,
    Beast,
    Savage,
    Imp,
    Soldier,
    Robed,
    Winged,
    Bones,
    Stone,
};

enum Trait : unsigned
{
    Crowned = 1,
    Ablaze = 2,
    Thief = 4,
    Turned = 8, ///< the glyph looks to the right
};

struct Creature
{
    std::string_view name; ///< the stem of its frames, without "mon_"
    const char* glyph;
    Color tint;
    double tintShare;
    double height;
    Build build;
    Color skin = NONE;
    Color cloth = NONE;
    int sword = 0; ///< a sword number
    unsigned traits = 0;
};

std::span<const Creature> creatures();

/// Few enough for the frames of all monsters to share one sheet; the rest of the motion is whole-pixel shifts.
enum class Stance
{
    Rest,
    Breath,
    WindUp,
    Strike,
    Hurt,
    Fallen,
};

/// Stands on the origin and faces left.
void drawCreature(Canvas& canvas, const Creature& creature, Stance stance);

/// The part of the creature at rest that a portrait shows.
Rect portraitOf(const Creature& creature);

} // namespace pack
