/*
 * Paints monsters from a table, combining emoji glyphs with vector bodies. drawCreature scales a
 * drawing 100 units tall to the creature's height, lays a shadow and clips at the ground, then
 * picks one of two routes. Creatures that are all glyph go to drawWhole, which tilts and squashes
 * the glyph for each stance. The others go to drawOnRig, which dresses the shared puppet with
 * outfitOf, poses it with poseOf and puts the glyph on as its head. Both routes keep the feet at
 * the origin and share the helpers for tint, flames and crown.
 */
#include "StandIn/Assets/Figures/Creatures.h"

#include "Data/FighterAction.h"
#include "StandIn/Assets/Drawing/Glyph.h"
#include "StandIn/Assets/Figures/Rig.h"
#include "StandIn/Assets/Figures/Swords.h"

namespace pack {
namespace {

using enum Build;

constexpr Color MOSS = 0x7fb04a;
constexpr Color SWAMP = 0x5a9460;
constexpr Color SAND = 0xd8aa5c;
constexpr Color HIDE = 0x96603a;
constexpr Color ROCK = 0x96988e;
constexpr Color SNOW = 0xe6f0fa;
constexpr Color GLACIER = 0x86c4ec;
constexpr Color EMBER = 0xdc4a28;
constexpr Color SOOT = 0x54444c;
constexpr Color PALE = 0xfadcbc;
constexpr Color ASH = 0x8c8a94;
constexpr Color ROT = 0x8caa84;

// The columns follow the fields of Creature. Builds Whole and Tree leave skin and cloth at NONE
// because drawWhole reads neither. A sword of 0 means an empty hand; other values count from 1
// into the sword table, so reordering that table rearms the monsters.
constexpr Creature CREATURES[] = {
    {"goli", "😼", 0x4cb8a0, 1, 88, Imp, 0x4cb8a0, PURPLE, 0, Thief},
    {"stage01_goblin", "👺", MOSS, 1, 90, Savage, MOSS, LEATHER, 5, Turned},
    {"stage01_gol", "🗿", NONE, 0, 136, Stone, ROCK, MOSS},
    {"stage01_graybear", "🐻", 0xb4b0b4, 0.95, 104, Beast, 0x7a767c, 0xc8c4c4},
    {"stage01_hobgo", "👺", NONE, 0, 104, Savage, 0xdc5438, SOOT, 3, Turned},
    {"stage01_liz", "🐲", NONE, 0, 108, Savage, 0x8cbc3c, LEATHER, 4},
    {"stage01_lizardw", "🐲", NONE, 0, 128, Soldier, 0x8cbc3c, BRASS, 12},
    {"stage01_ork", "🐗", 0x94c878, 0.9, 112, Savage, SWAMP, HIDE, 8},
    {"stage01_orkwo", "👹", 0x94c878, 0.9, 122, Soldier, SWAMP, ASH, 10},
    {"stage01_redbear", "🐻", 0xf07048, 0.8, 116, Beast, 0xa8482c, 0xe8b48c},
    {"stage02_goul", "👻", 0x9cb8a0, 0.7, 112, Whole},
    {"stage02_horn", "😈", 0xffd84c, 1, 104, Imp, 0xd0a838, SOOT, 2},
    {"stage02_horn2", "👿", 0xff6850, 1, 112, Imp, 0xd05040, SOOT, 17},
    {"stage02_li", "💀", 0xb8e0d8, 0.4, 138, Robed, BONE, 0x4c3478, 20, Crowned},
    {"stage2_mino", "🐮", HIDE, 0.85, 132, Savage, 0xb08860, RED, 14},
    {"stage02_skele", "💀", NONE, 0, 104, Bones, 0xe4e4e4, SOOT, 29},
    {"stage02_spato", "💀", BONE, 0.6, 120, Soldier, BONE, 0xb88440, 15},
    {"stage02_sucf", "👩🏻‍🦰", NONE, 0, 116, Winged, PALE, SCARLET, 0, Ablaze},
    {"stage02_sucw", "👩🏻‍🦳", GLACIER, 0.35, 116, Winged, 0xdce4ec, AZURE, 18},
    {"stage02_zom", "🥴", 0x7c9c74, 1, 106, Savage, ROT, 0x5c5478},
    {"stage03_bas", "🐍", TEAL, 0.5, 124, Whole, NONE, NONE, 0, Crowned},
    {"stage03_degob", "👺", 0xf0c878, 1, 94, Savage, 0xc8a460, TEAL, 4, Turned},
    {"stage03_deliz", "🐲", SAND, 0.9, 118, Soldier, SAND, RED, 25},
    {"stage03_dra", "🦖", SAND, 0.9, 140, Whole},
    {"stage03_firegol", "🗿", EMBER, 1, 138, Stone, 0x9c4030, GOLD, 0, Ablaze},
    {"stage03_fminow", "🐮", EMBER, 0.85, 138, Soldier, 0xe08060, SOOT, 22, Ablaze},
    {"stage03_icegol", "🗿", GLACIER, 1, 138, Stone, GLACIER, WHITE},
    {"stage03_minow", "🐮", SOOT, 0.8, 138, Soldier, 0x988c90, SILVER, 10},
    {"stage03_ragod", "🌞", NONE, 0, 150, Winged, GOLD, CREAM, 28},
    {"stage03_rahor", "🐔", SAND, 0.75, 128, Soldier, HIDE, GOLD, 26},
    {"stage03_rawar", "🦊", 0x5c5878, 0.95, 118, Savage, 0x5c5878, GOLD, 26},
    {"stage04_snowbear", "🐻‍❄️", NONE, 0, 126, Beast, SNOW, 0xc0d4e8},
    {"stage04_snowdrake", "🦖", GLACIER, 1, 146, Whole},
    {"stage04_snowgene", "🥶", NONE, 0, 134, Soldier, GLACIER, SNOW, 34, Crowned},
    {"stage04_snowman", "☃️", NONE, 0, 118, Whole},
    {"stage04_snowmanup", "🐵", 0xd4e4f8, 0.9, 138, Beast, 0xc4d4e8, SNOW},
    {"stage04_snoworc", "🐗", 0xa8d8ff, 0.9, 122, Savage, 0x6c94bc, SNOW, 33},
    {"stage04_snowwar", "🐺", NONE, 0, 126, Soldier, ASH, AZURE, 32},
    {"stage04_yeon", "👸🏻", GLACIER, 0.6, 140, Robed, 0xdce4ec, 0xb4dcf8, 31},
    {"stage05_firedragon", "🐉", EMBER, 0.9, 184, Whole, NONE, NONE, 0, Ablaze},
    {"stage05_firedrake", "🦖", EMBER, 1, 148, Whole},
    {"stage05_firedrasol", "🐲", EMBER, 1, 134, Soldier, EMBER, SOOT, 42},
    {"stage05_firegol", "🗿", SOOT, 1, 144, Stone, SOOT, FIRE, 0, Ablaze},
    {"stage05_firehe", "🐺", 0x7c2c34, 0.95, 116, Beast, 0x6c2c34, FIRE, 0, Ablaze},
    {"stage05_fireskel", "💀", FIRE, 0.55, 114, Bones, 0xf8c8a0, SOOT, 37, Ablaze},
    {"stage05_firetree1", "🌲", FIRE, 0.9, 140, Tree, NONE, NONE, 0, Ablaze},
    {"stage05_firetree2", "🌳", 0x8c4440, 0.9, 160, Tree, NONE, NONE, 0, Ablaze},
    {"stage05_firezom", "🥴", 0x9c5c48, 1, 112, Savage, 0xa87058, SOOT, 0, Ablaze},
};

/// The height at which creatures are drawn before they are scaled: that of the rig.
constexpr double UNIT_HEIGHT = 100;

// These garments use the rig's trunk coordinates: the origin is between the hips, y grows
// downwards and the neck is at -32. The ground is 21 below the origin when standing, so SKIRT,
// with its hem at 20, just reaches it.
constexpr std::string_view LOINCLOTH = "M-15 -8 Q0 -5 15 -8 L17 7 L10 4 L5 11 L-1 5 L-7 10 L-11 4 L-17 7 Z";
constexpr std::string_view TAIL = "M-10 -8 Q-24 0 -31 -10 L-35 -6 L-36 -20 L-24 -15 L-28 -13 Q-22 -7 -11 -13 Z";
constexpr std::string_view WING = "M-6 -26 L-27 -52 Q-45 -36 -45 -10 Q-37 -18 -32 -7 Q-25 -15 -17 -5 Z";
constexpr std::string_view SKIRT = "M-13 -12 L13 -12 Q16 6 22 20 Q0 23 -24 20 Q-17 6 -13 -12 Z";
constexpr std::string_view SASH = "M-14 -13 Q0 -10 14 -13 L14 -8 Q0 -5 -14 -8 Z";

// Starts with a bare body in the skin colour, with darker feet, and lets each build replace parts
// of it. Two cases fall through on purpose: an Imp is a Savage with wings and a tail, and a Winged
// creature is a Robed one with wings.
Outfit outfitOf(const Creature& creature)
{
    const Color skin = creature.skin;
    const Color cloth = creature.cloth;
    Outfit outfit{skin, skin, skin, skin.darker(0.15), {}, {}, skin};
    switch (creature.build) {
    // The belly patch follows the body shape in the list and lies wholly within it, so the fur
    // shows as a border around it.
    case Beast: outfit.chest = {{"O 0 -13 20 21", skin}, {"O 4 -10 12 14", cloth}}; break;
    case Imp: outfit.back = {{WING, cloth}, {TAIL, skin}}; [[fallthrough]];
    case Savage: outfit.chest = {{"M-11 -30 L-6 -32 L13 -9 L8 -6 Z", cloth.darker(0.3)}, {LOINCLOTH, cloth}}; break;
    case Soldier:
        outfit.boots = cloth;
        outfit.chest = {{LOINCLOTH, cloth.darker(0.4)}, {BREASTPLATE, cloth}, {SASH, LEATHER}, {PAULDRONS, cloth}};
        outfit.back = {{CAPE, 0x7c2830}};
        break;
    // The wings are darker than the gown, which has the same cloth colour, so that the two stay
    // distinct.
    case Winged: outfit.back = {{WING, cloth.darker(0.3)}}; [[fallthrough]];
    case Robed:
        // Legs and boots take the cloth colour too, so what shows beneath the hem blends with the
        // robe. The hands keep the skin colour.
        outfit.trunk = outfit.sleeves = outfit.legs = outfit.boots = cloth;
        outfit.chest = {{SKIRT, cloth}, {"M3 -30 L5 20 M-21 16 Q0 19 19 16", GOLD, Inked}, {SASH, GOLD}};
        break;
    case Bones:
        outfit.chest = {{"M-10 -25 L0 -24 L0 -22 L-10 -22 Z M4 -24 L12 -25 L12 -22 L4 -22 Z M-10 -19 L0 -18 L0 -16 "
                         "L-9 -16 Z M4 -18 L12 -19 L11 -16 L4 -16 Z M-9 -13 L0 -12 L11 -13 L12 -7 L-11 -7 Z",
                         INK, Flat},
                        {LOINCLOTH, cloth}};
        break;
    case Stone:
        outfit.chest = {{"M-19 -33 L18 -34 L22 -16 L14 4 L-14 5 L-22 -14 Z", skin},
                        {"M-12 -28 L-6 -19 L-11 -9 M16 -10 L9 -6 L8 1", skin.darker(0.5), Inked},
                        {"M4 -24 L10 -17 L4 -10 L-2 -17 Z", cloth},
                        {"M-28 -26 L-23 -38 L-10 -35 L-10 -24 Z M12 -36 L24 -37 L27 -26 L14 -24 Z", skin}};
        break;
    // drawCreature sends these two to drawWhole, which needs no outfit; the cases complete the
    // switch.
    case Whole:
    case Tree: break;
    }
    return outfit;
}

// Borrows single frames of the rig's fighting actions, so the six stances stay in step with
// changes to that table. Rest is the default Pose, and Breath differs from it only slightly: the
// arm goes from 35 to 41, the blade from 24 to 27 and the head sinks by 2.
Pose poseOf(Stance stance)
{
    Pose pose;
    switch (stance) {
    case Stance::Rest: break;
    case Stance::Breath: pose = {.arm = 41, .blade = 27, .nod = 2}; break;
    // The qualification is needed: this function's own name hides the rig's two-argument poseOf
    // from an unqualified call.
    case Stance::WindUp: pose = pack::poseOf(ACTION_ATTACK1, 3); break;
    case Stance::Strike: pose = pack::poseOf(ACTION_ATTACK2, 5); break;
    case Stance::Hurt: pose = pack::poseOf(ACTION_DEAD, 2); break;
    case Stance::Fallen: pose = pack::poseOf(ACTION_DEAD, 4); break;
    }
    // The rig's poses also move the hips sideways, by as much as 17. Dropping that keeps each
    // stance on the origin, and leaves travel to whoever places the frames.
    pose.x = 0;
    return pose;
}

// Shared by both routes, so a tint or wash looks the same on a head and on a whole glyph.
// Creatures face left, hence a glyph marked Turned is mirrored. The wash is red when hurt and dark
// when fallen.
GlyphStyle glyphStyle(const Creature& creature, Stance stance)
{
    return {.tint = creature.tint.faded(creature.tintShare),
            .wash = stance == Stance::Hurt     ? SCARLET.faded(0.35)
                    : stance == Stance::Fallen ? INK.faded(0.35)
                                               : NONE,
            .outlineWidth = 1.2,
            .mirrored = (creature.traits & Turned) != 0};
}

// Must run before the glyph is drawn, so that the flame shows only around its edges. For the rig's
// head, 54 high, the flame is raised by 16.2. Mirroring it in Breath makes it flicker as Rest and
// Breath alternate, and a fallen creature no longer burns.
void drawTraitsBehind(Canvas& canvas, const Creature& creature, Stance stance, const Rect& head)
{
    if ((creature.traits & Ablaze) && stance != Stance::Fallen)
        drawGlyph(canvas, "🔥", head.inset(-3).moved(0, -head.height * 0.3), {.mirrored = stance == Stance::Breath});
}

// Must run after the glyph, as the crown overlaps it. On the rig, the head's top is at -30 while
// the crown spans -45 to -21.
void drawCrown(Canvas& canvas, const Creature& creature, Point place)
{
    if (creature.traits & Crowned)
        drawGlyph(canvas, "👑", Rect::around(place, 30, 24), {.outlineWidth = 1});
}

void drawOnRig(Canvas& canvas, const Creature& creature, Stance stance)
{
    const Pose pose = poseOf(stance);
    // The rig faces right, so the whole puppet is mirrored to face left.
    canvas.scale(-1, 1);
    drawBody(canvas, outfitOf(creature), pose, [&] {
        // A second flip cancels the first within the head's frame. The glyph then appears as the
        // font has it, and only glyphStyle decides whether it is mirrored.
        canvas.scale(-1, 1);
        const Rect head = Rect::around({0, -3}, 56, 54);
        drawTraitsBehind(canvas, creature, stance, head);
        drawGlyph(canvas, creature.glyph, head, glyphStyle(creature, stance));
        drawCrown(canvas, creature, {0, -33});
    });
    // Comes after the body so that the hand and what it holds lie on top. It gets the same pose,
    // and the skin colour that outfitOf gave the hands, so the fist matches the arm.
    drawHeld(canvas, pose, creature.skin, [&] {
        if (creature.traits & Thief)
            drawGlyph(canvas, "💰", Rect::around({3, 13}, 32, 32), {.outlineWidth = 1, .mirrored = true});
        if (creature.sword > 0) {
            // Monsters carry their swords at 72 percent: sword 5 reaches 48 from the hand, which
            // becomes about 34.6 rig units before the creature's own scale.
            const auto smaller = canvas.place({0, 0}, 0.72);
            drawSword(canvas, creature.sword);
        }
    });
}

void drawWhole(Canvas& canvas, const Creature& creature, Stance stance)
{
    struct Squash
    {
        double degrees, width, height;
    };
    // Indexed by the value of Stance, so the rows must keep that enum's order. Wind-up and strike
    // tilt in opposite directions, and the fallen row halves the height while widening by a tenth.
    constexpr Squash SQUASHES[] = {{0, 1, 1},         {0, 1.02, 0.97},  {11, 0.95, 1.02},
                                   {-13, 1.06, 0.94}, {18, 0.96, 0.92}, {6, 1.1, 0.5}};
    const Squash& squash = SQUASHES[static_cast<int>(stance)];
    // Turning and scaling about the origin keeps the feet planted. With the rotation set first,
    // the squash acts along the creature's own axes instead of skewing it.
    canvas.rotate(squash.degrees);
    canvas.scale(squash.width, squash.height);

    const Rect body{-48, -UNIT_HEIGHT, 96, UNIT_HEIGHT};
    drawTraitsBehind(canvas, creature, stance, body.inset(14).moved(8, 10));
    GlyphStyle style = glyphStyle(creature, stance);
    style.standing = true;
    drawGlyph(canvas, creature.glyph, body, style);
    drawCrown(canvas, creature, {-14, -104});
    if (creature.build == Tree) {
        // A tree glyph has no face, so eyes and a jagged mouth are painted over it. They are drawn
        // in the squashed frame and therefore move with the trunk.
        draw(canvas,
             {{"M-19 -62 L-5 -55 Q-16 -47 -19 -62 Z M15 -62 L1 -55 Q12 -47 15 -62 Z", GOLD},
              {"M-16 -42 L-10 -45 L-6 -41 L-2 -45 L2 -41 L6 -45 L12 -42 L6 -33 L-2 -36 L-10 -33 Z", INK, Flat}});
    }
}

// drawCreature and portraitOf both decide by this, so a portrait is framed for the route by which
// the creature was drawn.
bool isWhole(const Creature& creature)
{
    return creature.build == Whole || creature.build == Tree;
}

} // namespace

std::span<const Creature> creatures()
{
    return CREATURES;
}

void drawCreature(Canvas& canvas, const Creature& creature, Stance stance)
{
    // A height of 184 gives a scale of 1.84. All later numbers here are in units of the 100-unit
    // drawing.
    const auto saved = canvas.place({0, 0}, creature.height / UNIT_HEIGHT);
    canvas.shadow({0, -1}, 34, 6, 0.45);
    // The visible area ends 5 units below the ground. With the rig's deepest drop of 15, a skirt's
    // hem would hang about 14 below it.
    canvas.rect({-200, -200, 400, 205}).clip(); // a long robe would sink into the ground
    (isWhole(creature) ? drawWhole : drawOnRig)(canvas, creature, stance);
}

// The square is centred on the face: the rig's head centre is 71 above the ground, against 70
// here, while a whole glyph gets a larger square centred at 62. For a rigged creature 150 tall the
// unit is 1.5, which gives a side of 117 centred on (-4.5, -105).
Rect portraitOf(const Creature& creature)
{
    const double unit = creature.height / UNIT_HEIGHT;
    const double side = (isWhole(creature) ? 96 : 78) * unit;
    return Rect::around({-3 * unit, (isWhole(creature) ? -62 : -70) * unit}, side, side);
}

} // namespace pack
