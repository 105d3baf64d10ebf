/*
 * Paints one of five portraits from a table, picked by the layer's place option. Each is plain
 * data: colours, a few choices and lists of path pieces for shared drawing routines. paintKeeper
 * maps the portrait's own units, with the origin in the middle of the face, to the layer, and the
 * other routines rely on that mapping. Pieces go on from back to front, the held thing and the
 * hands last, so the order of calls decides what hides what.
 */
#include "StandIn/Assets/Drawing/Glyph.h"
#include "StandIn/Assets/Painters/Painters.h"
#include "StandIn/Assets/Scenery/Masonry.h"

namespace pack {
namespace {

// A keeper is drawn from the waist up around the middle of the face, and is cut off at the bottom.
constexpr Rect EXTENT{-128, -150, 256, 380};
constexpr double OUTLINE = 2.6;

/// A piece of clothing or hair. Symmetric ones are given as their right half, from the middle line and back to it.
struct Part
{
    // Path data in the portrait's units, y down. A half must stay at x 0 or more: its mirror image
    // runs the other way round, so where the two overlapped, the windings would cancel and leave a
    // hole.
    const char* path;
    Color color;
    bool isHalf = true;
};

using Parts = std::vector<Part>;

struct Keeper
{
    std::string_view name;
    Color skin;
    Color eyes;
    Color hair;
    Color clothes;
    double build; ///< the body's width
    bool hasLashes;
    const char* held;
    // Drawn first and without the build's stretch, so long hair keeps the head's width.
    Parts behind;
    Parts onBody;
    Parts onHead;
};

constexpr const char* APRON = "M0 112 L34 112 L40 72 L50 76 L46 118 Q50 170 62 240 L0 240";
constexpr const char* BELT = "M0 188 L64 186 L66 204 L0 206";
constexpr const char* BUCKLE = "M0 184 L13 184 L13 210 L0 210";
constexpr const char* MOUSTACHE = "M0 24 Q14 16 26 27 Q34 33 43 26 Q38 46 18 40 Q6 38 0 32";
constexpr const char* FRINGE = "M0 -68 Q62 -68 61 0 Q58 22 52 30 Q52 -2 42 -20 Q16 -22 0 -44";

// clang-format off
const Keeper KEEPERS[] = {
    {"smithy", 0xe2a070, 0x5a3a20, 0xa8481f, 0x8a8478, 1.2, false, "🔨", {},
     {{APRON, 0x6a4024}, {BELT, WOOD}, {BUCKLE, BRASS}},
     {{"M0 50 Q18 50 24 36 Q46 30 54 2 Q68 56 40 84 L36 76 Q26 104 12 106 L0 120", 0xa8481f}, {MOUSTACHE, 0xc05a28},
      {"M0 -68 Q56 -68 58 -22 Q30 -34 0 -34", RED}, {"M0 -44 Q32 -44 57 -32 L59 -20 Q30 -32 0 -32", 0x8a2a22},
      {"M56 -28 Q76 -40 84 -26 Q72 -22 60 -24 Q78 -16 76 0 Q62 -6 56 -22 Z", RED, false}}},
    {"workshop", 0xfbdcc4, 0x2c9a96, 0xd8d4f0, 0x5c3c9c, 0.92, true, "🔮",
     {{"M0 -60 Q70 -60 68 20 Q66 70 86 118 Q66 112 62 134 L0 120", 0xb8b2dc}},
     {{"M0 100 L22 66 Q62 72 84 112 Q44 136 0 112", 0x3e2872}, {BELT, BRASS}, {"M0 94 L11 108 L0 124", ICE}},
     {{FRINGE, 0xd8d4f0},
      {"M0 -66 Q70 -68 112 -40 Q70 -26 0 -34", 0x4a2e86},
      {"M-52 -52 Q-30 -84 -14 -122 Q6 -156 62 -132 Q30 -130 30 -108 Q36 -80 52 -52 Q0 -40 -52 -52 Z", 0x6644b0, false},
      {"M0 -60 Q26 -60 44 -67 L52 -52 Q26 -45 0 -45", GOLD}}},
    {"gate", 0xf0bc94, 0x3a62a0, 0x5a4030, 0x8c98a8, 1.08, false, "🛡",
     {{"M-100 240 L-100 -84 L-92 -84 L-92 240 Z", BROWN, false},
      {"M-96 -142 Q-78 -104 -90 -80 L-102 -80 Q-114 -104 -96 -142 Z", STEEL, false}},
     {{"M0 88 L26 70 L46 76 L52 240 L0 240", BLUE}, {"M0 112 L7 134 L26 142 L7 150 L0 174", GOLD}, {BELT, WOOD}, {BUCKLE, BRASS}},
     {{MOUSTACHE, 0x5a4030},
      {"M-6 -72 Q-14 -122 30 -122 Q66 -118 72 -80 Q46 -100 10 -72 Z", RED, false},
      {"M0 -78 Q60 -76 62 -20 L62 26 L48 36 L48 -22 L0 -26", STEEL},
      {"M0 -42 Q36 -42 66 -32 L68 -20 Q36 -29 0 -29", BRASS}, {"M0 -80 L6 -78 L5 -20 L0 -12", BRASS}}},
    {"store", 0xf3c49c, 0x4c7a34, 0x6a4424, 0xeee0c0, 1.1, false, "💰",
     {{"M0 -60 Q68 -56 64 10 Q62 30 48 34 L0 30", 0x6a4424}},
     {{"M18 68 L56 78 Q54 150 68 240 L22 240 Q28 150 18 68 Z", 0x2f8466}, {BELT, RED}, {"M0 82 L20 72 L20 98 L0 88", RED}},
     {{"M0 27 Q12 19 24 27 Q34 32 36 20 Q42 38 22 37 Q8 36 0 31", 0x6a4424}, {FRINGE, 0x6a4424},
      {"M30 -64 Q44 -124 98 -122 Q88 -76 30 -64 Z", GOLD, false},
      {"M-58 -36 Q-92 -56 -54 -82 Q0 -108 52 -82 Q80 -60 58 -36 Z", 0x2f8466, false},
      {"M0 -52 Q34 -52 59 -44 L58 -30 Q32 -39 0 -39", BRASS}}},
    {"inn", 0xfad2b0, 0x7a4a22, 0x9a5228, 0xb8483c, 0.96, true, "🍺",
     {{"M0 -62 Q70 -60 66 14 Q64 44 44 54 L0 50", 0x80421f}, {"M0 -106 Q32 -104 30 -66 L0 -60", 0x9a5228}},
     {{APRON, CREAM}, {BELT, 0xe6d2a8}, {"M0 92 L20 64 L42 74 Q34 106 0 92", WHITE}},
     {{FRINGE, 0x9a5228}, {"M0 -76 Q50 -76 62 -34 L54 -34 Q40 -60 0 -60", CREAM},
      {"M54 28 Q64 34 56 44 Q48 36 54 28 Z", GOLD}}},
};
// clang-format on

void onBothSides(Canvas& canvas, const std::function<void()>& draw)
{
    // The guard undoes the flip at the end of the scope. The callback runs twice, the second time
    // with x negated, so it must draw the right side only.
    const auto saved = canvas.save();
    draw();
    canvas.scale(-1, 1);
    draw();
}

// Joins a half and its mirror image into one path before filling, so that both are shaded and
// outlined as a single shape. A corner at (62, 0) is added again at (-62, 0).
void drawPart(Canvas& canvas, const Part& part)
{
    canvas.path(part.path);
    if (part.isHalf) {
        // The copy must be taken before the flip: cairo returns points in the current units, so a
        // later copy would land on the first half again. It has to be freed by its own function,
        // hence the deleter.
        const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> half(cairo_copy_path(canvas.context()),
                                                                                cairo_path_destroy);
        // The end of this guard restores the units but not the path, which cairo keeps outside the
        // saved state.
        const auto saved = canvas.save();
        canvas.scale(-1, 1);
        cairo_append_path(canvas.context(), half.get());
    }
    fillShaded(canvas, part.color, OUTLINE);
}

void drawParts(Canvas& canvas, const Parts& parts)
{
    for (const Part& part : parts)
        drawPart(canvas, part);
}

void drawBody(Canvas& canvas, const Keeper& keeper)
{
    const auto saved = canvas.save();
    // Only x is stretched: at a build of 1.2 the hem reaches 86.4 to either side instead of 72,
    // while the heights still fit the head.
    canvas.scale(keeper.build, 1);
    drawPart(canvas, {"M0 66 L24 66 Q62 72 66 100 L62 170 L72 240 L0 240", keeper.clothes});
    drawPart(canvas, {"M0 40 L19 40 L22 68 Q14 86 0 88", keeper.skin.darker(0.12)});
    drawParts(canvas, keeper.onBody);
    // The arms come after onBody so that they lie over the edges of an apron or belt.
    drawPart(canvas,
             {"M52 78 Q84 82 92 130 Q102 170 88 186 Q66 196 42 184 L46 158 L64 158 Q52 120 52 78 Z", keeper.clothes});
}

void drawHands(Canvas& canvas, const Keeper& keeper)
{
    // Drawn before the stretch, so the glyph stays square. It spans x -42 to 42, and the hands
    // follow so that they lie over its edges.
    drawGlyph(canvas, keeper.held, Rect::around({0, 156}, 84, 84), {.outlineWidth = 2});
    const auto saved = canvas.save();
    canvas.scale(keeper.build, 1);
    drawPart(canvas, {"M48 160 Q40 150 32 154 L34 160 Q20 162 22 174 Q26 190 46 184 Q52 172 48 160 Z", keeper.skin});
}

void drawFace(Canvas& canvas, const Keeper& keeper)
{
    drawPart(canvas, {"M50 -4 Q66 -10 64 8 Q62 22 48 22 Z", keeper.skin});
    drawPart(canvas, {"M0 -58 Q54 -58 54 0 Q54 34 30 50 Q16 59 0 60", keeper.skin});
    const double eyeHeight = keeper.hasLashes ? 12 : 9;
    onBothSides(canvas, [&] {
        canvas.ellipse({35, 24}, 11, 6.5).fill(Color(0xf0605a, 0.28));
        canvas.ellipse({24, 4}, 11, eyeHeight).fill(WHITE).within([&](const Rect&) {
            canvas.ellipse({23, 4}, 7.5, eyeHeight)
                .fill(Paint::vertical(-8, 14, {keeper.eyes.darker(0.6), keeper.eyes.lighter(0.2)}));
            canvas.ellipse({23, 4}, 3.6, 5).fill(INK);
        });
        canvas.path(keeper.hasLashes ? "M12 0 Q16 -10 27 -8 Q34 -6 36 1 L41 -4" : "M12 2 Q15 -6 25 -5 Q33 -4 36 3")
            .stroke(INK, 3);
        canvas.path("M13 -15 Q24 -21 36 -14").stroke(keeper.hair.darker(0.3), keeper.hasLashes ? 2.4 : 5.5);
    });
    // Kept out of onBothSides because the light comes from one side: both highlights sit 3 to the
    // left of the pupils at -23 and 23. Mirrored, they would be at -20 and 20.
    for (const double x : {-26, 20})
        canvas.circle({x, 0}, 2.8).fill(WHITE);
    canvas.path(keeper.hasLashes ? "M-2 22 Q0 25 3 22" : "M-7 19 Q0 28 7 19").stroke(keeper.skin.darker(0.4), 2.2);
    canvas.path("M-12 36 Q0 40 12 36 Q8 48 0 48 Q-8 48 -12 36 Z").fill(Color(0xb8443c)).stroke(WOOD, 1.8);
}

} // namespace

void paintKeeper(Canvas& canvas, const Layer& layer)
{
    const Keeper& keeper = layer.choice("place", KEEPERS);
    canvas.rect(layer.box()).clip();
    // The width alone sets the scale: a layer 512 wide gets a scale of 2, with the middle of the
    // face at (256, 300). The clothes run to y 240 and the extent ends at 230, so at 256 to 380
    // the clip hides their lower edge.
    const auto saved = canvas.place({layer.width / 2, 0}, layer.width / EXTENT.width);
    canvas.translate(0, -EXTENT.y);
    drawParts(canvas, keeper.behind);
    drawBody(canvas, keeper);
    drawFace(canvas, keeper);
    drawParts(canvas, keeper.onHead);
    drawHands(canvas, keeper);
}

} // namespace pack
