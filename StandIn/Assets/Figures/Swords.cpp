/*
 * Draws swords by number, each put together from a shared blade outline, a guard and the measures
 * and colours in one table row. The origin is the hand and the blade points up. drawSword paints
 * the blade with its glow first and covers its root with grip, pommel, guard and jewel. drawSmear
 * adds the trail of a swing, scaled by swordReach so that it meets the tip. Numbers count from 1
 * and index the table unchecked, so they must lie between 1 and its size.
 */
#include "StandIn/Assets/Figures/Swords.h"

#include "Data/SwordTable.h"

namespace pack {
namespace {

/// Drawn 20 wide and 100 long, and stretched to each sword's measures.
struct Blade
{
    // A closed shape with its root at y 0 and its tip near -100. It is stroked for the glow and
    // filled with the metal.
    std::string_view outline;
    // Open lines over the metal, stroked but never filled.
    std::string_view ridge;
};

constexpr Blade STRAIGHT{"M-10 0 L-10 -84 L0 -100 L10 -84 L10 0 Z", "M0 -4 L0 -86"};
constexpr Blade TAPERED{"M-10 0 L-6 -86 L0 -100 L6 -86 L10 0 Z", "M0 -4 L0 -84"};
constexpr Blade LEAF{"M-7 0 Q-4 -25 -10 -58 Q-12 -80 0 -100 Q12 -80 10 -58 Q4 -25 7 0 Z", "M0 -4 L0 -86"};
// The nominal width of 20 sets the scale and is no limit: this tip lies at x -18, so the
// Scimitar's width of 11 puts it 9.9 to the side.
constexpr Blade CURVED{"M-6 0 Q-2 -50 -11 -72 L-18 -100 Q22 -72 7 0 Z", "M2 -6 Q7 -58 -8 -86"};
// The O entry in the ridge adds an ellipse, here a hole near the tip. It is stretched with the
// rest: at width 15 and length 40 its radii 2 and 3 become 1.5 and 1.2.
constexpr Blade CLEAVER{"M-6 0 L-8 -100 L12 -94 Q15 -55 11 -14 L4 -10 L4 0 Z", "M7 -18 Q10 -55 7 -88 O -1 -84 2 3"};
constexpr Blade SLAB{"M-10 0 L-10 -100 L2 -98 L10 -84 L10 -52 L7 -48 L10 -44 L10 0 Z", "M-2 -8 L-2 -88"};
constexpr Blade WAVY{"M-8 0 Q-15 -14 -7 -28 Q-1 -40 -8 -54 Q-14 -68 -5 -80 L2 -100 Q12 -84 6 -70 Q3 -60 9 -48 "
                     "Q15 -36 7 -22 Q3 -10 8 0 Z",
                     "M0 -4 Q-5 -14 0 -26 Q6 -38 0 -52 Q-5 -66 1 -82"};
constexpr Blade SAW{"M-7 0 L-8 -84 L-3 -100 L12 -82 L5 -76 L13 -64 L5 -58 L13 -46 L5 -40 L13 -28 L5 -22 L12 -10 L6 0 Z",
                    "M-2 -6 L-2 -84"};
constexpr Blade FANG{"M-10 0 Q-4 -56 -17 -100 Q16 -66 10 0 Z", "M-8 -14 L8 -17 M-7 -28 L7 -33"};
constexpr Blade KHOPESH{"M-5 0 L-5 -38 Q20 -62 -10 -88 L-8 -100 Q42 -66 5 -32 L5 0 Z", "M4 -40 Q24 -62 0 -88"};
constexpr Blade CRYSTAL{"M-6 0 L-12 -22 L-7 -28 L-11 -62 L0 -100 L11 -70 L7 -48 L12 -38 L6 0 Z",
                        "M0 -4 L-2 -34 L2 -62 L0 -90 M-2 -34 L7 -44 M2 -62 L-7 -60"};
constexpr Blade BOLT{"M-6 0 L-12 -38 L-2 -35 L-11 -70 L-2 -66 L0 -100 L12 -54 L4 -57 L13 -22 L4 -25 L6 0 Z",
                     "M0 -4 L-3 -26"};
constexpr Blade FLAME{"M-7 0 Q-15 -18 -13 -38 L-7 -30 Q-14 -52 -10 -70 L-5 -60 Q-7 -82 2 -100 Q4 -84 10 -72 "
                      "Q14 -58 9 -46 L14 -52 Q16 -22 7 0 Z",
                      "M0 -4 Q-4 -24 1 -42 Q5 -58 1 -74"};
constexpr Blade WINGED{"M-7 0 L-13 -14 L-7 -22 L-8 -68 L-13 -74 L0 -100 L13 -74 L8 -68 L7 -22 L13 -14 L7 0 Z",
                       "M0 -6 L0 -66 M0 -68 L-3 -75 L0 -84 L3 -75 Z"};
constexpr Blade BOUGH{"M-5 0 L-6 -36 L-17 -58 L-12 -61 L-4 -50 L-6 -96 L3 -100 L5 -74 L14 -86 L18 -81 L6 -60 L6 0 Z",
                      "M0 -8 L1 -30 M0 -44 L0 -72"};
constexpr Blade FISH{"M-3 0 Q-9 -22 -10 -42 L-17 -44 L-11 -62 Q-9 -88 0 -100 Q14 -80 10 -48 L15 -38 L8 -36 L3 0 Z",
                     "O 1 -84 2 2 M-7 -72 Q0 -66 8 -73 M1 -10 L2 -58"};

// Guards are in hand units and are not stretched, so they look equally large on short and long
// swords. Each spans the height of 8 at which the blade begins, and so hides its root.
constexpr std::string_view BAR = "M-10 -9.5 L10 -9.5 Q12.5 -7.5 10 -5 L-10 -5 Q-12.5 -7.5 -10 -9.5 Z";
constexpr std::string_view DISC = "O 0 -7.5 7.5 3.2";
constexpr std::string_view HORNS = "M0 -4.5 Q-14 -4 -13 -17 Q-8 -9 0 -11 Q8 -9 13 -17 Q14 -4 0 -4.5 Z";
constexpr std::string_view DROOP = "M0 -12 Q-12 -12 -13 -1 Q-7 -6 0 -5 Q7 -6 13 -1 Q12 -12 0 -12 Z";
constexpr std::string_view WINGS = "M0 -4 L-10 -5 L-9 -8 L-14 -10 L-12 -12 L-16 -18 L0 -12 L16 -18 L12 -12 L14 -10 "
                                   "L9 -8 L10 -5 Z";
constexpr std::string_view STAR = "M0 -21 L3 -15 L9 -18 L7 -12 L13 -10 L7 -7 L8 -2 L0 -5 L-8 -2 L-7 -7 L-13 -10 "
                                  "L-7 -12 L-9 -18 L-3 -15 Z";

constexpr Color OAK = 0xcf9c5c;
constexpr Color IRON = 0x77808c;
constexpr Color JET = 0x413a52;
constexpr Color FROST = 0x9fe0fa;
constexpr Color VENOM = 0x62c24a;
constexpr Color AMETHYST = 0xa55ce8;
constexpr Color SUN = 0xffe468;

// The distance from the hand's centre to the start of the blade. It leaves room for the fist and
// the guard, and counts towards swordReach.
constexpr double BLADE_ROOT = 8;

struct Sword
{
    Blade blade;
    // Width and length are the measures to which the 20 by 100 outline is stretched. Length
    // excludes the part between hand and blade.
    double width;
    double length;
    Color metal;
    std::string_view guard;
    // Colours both the guard and the pommel.
    Color fittings;
    // NONE leaves the jewel out.
    Color jewel = NONE;
    // Colours the glow, the ridge and the smear. With NONE, the ridge is a darker metal and the
    // smear is white.
    Color aura = NONE;
};

/// In order of sword number, with the item's English name.
constexpr Sword SWORDS[] = {
    {STRAIGHT, 8, 40, OAK, BAR, LEATHER},                       // Wooden Sword
    {TAPERED, 9, 36, SILVER, BAR, IRON},                        // Short Sword
    {STRAIGHT, 12, 46, SILVER, DROOP, 0xc08a48},                // Broadsword
    {CURVED, 11, 48, SILVER, DISC, GOLD},                       // Scimitar
    {CLEAVER, 15, 40, 0xa9a69a, DISC, LEATHER},                 // Goblin Cleaver
    {STRAIGHT, 9, 54, 0xe2eaf2, BAR, GOLD, AZURE},              // Knight's Sword
    {FANG, 13, 48, 0x8d7a6c, DROOP, LEATHER},                   // Bearclaw
    {LEAF, 12, 50, BONE, HORNS, BONE},                          // Bone Sword
    {SLAB, 15, 50, 0x98a08c, BAR, 0x6c7464, 0x58e8c8},          // Golem Slab
    {CLEAVER, 16, 54, IRON, HORNS, BONE, SCARLET},              // Orc Chopper
    {TAPERED, 5, 60, 0xe2eaf2, DROOP, GOLD},                    // Rapier
    {FANG, 12, 54, 0xb4dc9a, HORNS, 0x3f8a4a, SUN},             // Lizard Fang
    {STRAIGHT, 11, 64, SILVER, HORNS, IRON},                    // Claymore
    {FANG, 15, 58, 0xe8cf9a, HORNS, JET, SCARLET},              // Horn Blade
    {SLAB, 12, 58, 0x8e94b4, WINGS, JET, WHITE},                // Gravekeeper
    {SAW, 14, 60, BONE, DROOP, 0xb8a888, SCARLET},              // Spine Saw
    {LEAF, 13, 56, 0xf2905a, HORNS, JET, SUN, FIRE},            // Ember Blade
    {TAPERED, 13, 58, FROST, DROOP, AZURE, WHITE, FROST},       // Frost Blade
    {WAVY, 11, 58, 0x9ad86a, DROOP, 0x5a3a7c, VENOM},           // Viper
    {SAW, 14, 62, 0x6f56a8, WINGS, JET, 0x7cf8d8, AMETHYST},    // Soul Eater
    {WAVY, 14, 62, 0x4aa890, STAR, 0x2f6a54, SUN},              // Basilisk Gaze
    {SLAB, 16, 62, 0x6a3a34, HORNS, SCARLET, SUN, FIRE},        // Magma Edge
    {CRYSTAL, 17, 64, 0x7cc4f4, BAR, WHITE, AZURE, FROST},      // Glacier
    {WINGED, 12, 64, 0x6672dc, STAR, GOLD, WHITE, SUN},         // Astral Sword
    {FANG, 9, 62, 0xc8683c, HORNS, 0x7a3424, AMETHYST},         // Stinger
    {KHOPESH, 13, 58, 0xe8b860, DISC, 0x2f9cb8},                // Falcon Khopesh
    {WINGED, 15, 66, 0xaab8c4, HORNS, 0x3f8a4a, SCARLET},       // Drake Slayer
    {LEAF, 15, 64, SUN, WINGS, 0x2f9cb8, SCARLET, SUN},         // Sword of Ra
    {STRAIGHT, 12, 58, 0xa87856, WINGS, 0x7a7468, IRON},        // Sleeping Sword
    {BOLT, 16, 64, 0xfff08c, DROOP, AZURE, WHITE, SUN},         // Thunderbolt
    {WINGED, 11, 60, 0xf0faff, STAR, FROST, AZURE, FROST},      // Snowflake
    {CURVED, 14, 64, 0xcfd8ff, HORNS, 0x4a4c9c, SUN, 0xb4a8ff}, // Winter Moon
    {TAPERED, 11, 66, 0xc4f2f4, DISC, WHITE, NONE, WHITE},      // Icicle
    {CLEAVER, 16, 66, 0x86a8d8, WINGS, SILVER, AZURE, FROST},   // Frost General
    {FISH, 19, 58, 0x6c9cc8, HORNS, 0x4a78a8},                  // Frozen Tuna
    {KHOPESH, 15, 64, 0x54d0c4, WINGS, GOLD, AZURE, SUN},       // Pharaoh's Relic
    {CURVED, 13, 62, 0x6c5c5c, DISC, FIRE, NONE, FIRE},         // Cinder
    {SAW, 16, 64, 0xc8382c, HORNS, JET, SUN, SCARLET},          // Hellfang
    {BOUGH, 15, 64, 0x7a4a2c, DISC, FIRE, NONE, FIRE},          // Blazing Bough
    {CRYSTAL, 15, 66, JET, DROOP, IRON, AMETHYST, AMETHYST},    // Obsidian
    {SLAB, 21, 66, 0x5c8c88, BAR, JET, 0x58e8c8},               // Adamant Slab
    {WINGED, 14, 66, 0xe2eaf2, WINGS, SCARLET, GOLD, SCARLET},  // Dragon Knight
    {FLAME, 15, 66, 0xffa83c, WINGS, GOLD, SCARLET, SUN},       // Phoenix
    {FLAME, 18, 68, 0xb02428, STAR, JET, FIRE, FIRE},           // Dragon Lord
    {STRAIGHT, 13, 66, 0xf4faff, WINGS, GOLD, AZURE, 0x8cd8ff}, // Hero's Sword
    {LEAF, 18, 64, GOLD, STAR, 0xb85c22, 0xfdeec4, SUN},        // King of Beasts
};
// Catches a sword added to only one of the two tables. It compares counts alone, so the order has
// to be kept by hand.
static_assert(std::size(SWORDS) == std::size(SWORD_TABLE));

void drawBlade(Canvas& canvas, const Sword& sword)
{
    const auto root = canvas.place({0, -BLADE_ROOT});
    // Adds a path under the stretch and returns with the stretch undone. Cairo keeps the path's
    // points as already transformed, so the shape stays stretched while the caller's stroke has an
    // even width. Under the Broadsword's scales of 0.6 and 0.46, a line would otherwise be thicker
    // in one direction than in the other.
    const auto stretched = [&](std::string_view path) -> Canvas& {
        const auto saved = canvas.save();
        canvas.scale(sword.width / 20, sword.length / 100);
        return canvas.path(std::string(path));
    };
    // Faint strokes of falling width overlap most at the edge, which makes a soft glow. With an
    // opaque aura, one layer gives 16 percent cover at the outside and four give about 50 beside
    // the blade. This precedes the metal, which hides the inner halves.
    for (const double width : {9.0, 7.0, 5.0, 3.5})
        stretched(sword.blade.outline).stroke(sword.aura.faded(0.16), width);
    shade(stretched(sword.blade.outline), sword.metal);
    // A glowing sword gets a ridge brighter than its aura, while a plain one gets a dark groove.
    stretched(sword.blade.ridge).stroke(sword.aura.alpha > 0 ? sword.aura.lighter(0.3) : sword.metal.darker(0.4), 1.2);
}

} // namespace

// Has no case for 0 as "no sword"; callers test for that first, as drawOnRig does.
void drawSword(Canvas& canvas, int number)
{
    const Sword& sword = SWORDS[number - 1];
    drawBlade(canvas, sword);
    // The guard comes last of the three, so that it covers both the top of the grip and the root
    // of the blade.
    draw(canvas, {{"M-2.2 -6 L2.2 -6 L2.2 7 L-2.2 7 Z", 0x6a4028},
                  {"O 0 8.5 3.2 3.2", sword.fittings},
                  {sword.guard, sword.fittings}});
    // Sits on the guard, and is therefore drawn after it.
    if (sword.jewel.alpha > 0)
        draw(canvas, {"O 0 -9.5 2.9 3.2", sword.jewel});
}

void drawSmear(Canvas& canvas, int number)
{
    const Sword& sword = SWORDS[number - 1];
    // The arc is drawn for a reach of 100, so this scale puts its outer end at the tip: the first
    // sword reaches 8 + 40 = 48, and the arc shrinks to 0.48.
    const auto arc = canvas.place({0, 0}, swordReach(number) / 100);
    const Color color = sword.aura.alpha > 0 ? sword.aura : WHITE;
    // Both shapes share the outer edge. The first is a broad, faint band that reaches in to -48 at
    // the blade; the second is a brighter streak that ends at -82, so the trail is strongest where
    // the tip passed.
    draw(canvas, {"M0 -100 Q-50 -100 -82 -56 Q-42 -72 0 -48 Z", color.faded(0.35), Flat});
    draw(canvas, {"M0 -100 Q-50 -100 -82 -56 Q-46 -88 0 -82 Z", color.lighter(0.6).faded(0.7), Flat});
}

// Measured from the hand to the tip, before any scaling by the caller. Number 44, the longest,
// gives 8 + 68 = 76.
double swordReach(int number)
{
    return BLADE_ROOT + SWORDS[number - 1].length;
}

} // namespace pack
