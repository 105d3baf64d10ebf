/*
 * Draws the village's five buildings, each around its own origin, out of shared walls, roofs,
 * props and emoji. The drawing functions are private to the file and are reached through the
 * BUILDINGS table, which ties each to a name and a place in the square. The caller moves the
 * canvas to that place first. Inside each function later shapes cover earlier ones, so walls come
 * before roofs, and gables before the signs on them.
 */
#include "StandIn/Assets/Scenery/Buildings.h"

#include "StandIn/Assets/Drawing/Glyph.h"
#include "StandIn/Assets/Scenery/Masonry.h"

namespace pack {
namespace {

void drawSign(Canvas& canvas, Point centre, const std::string& emoji)
{
    // Brass over a wider ink stroke leaves a ring with one unit of ink on either side.
    canvas.circle(centre, 12).fill(WOOD).stroke(INK, 4).stroke(BRASS, 2);
    drawGlyph(canvas, emoji, Rect::around(centre, 17, 17));
}

void drawChimney(Canvas& canvas, const Rect& stack)
{
    // The puffs drift 0, 3.5 and 14 units to the right, as if the wind were stronger higher up,
    // and grow and fade as they rise.
    for (int puff = 0; puff < 3; ++puff)
        canvas.circle({stack.centre().x + puff * puff * 3.5, stack.y - 6 - puff * 6}, 4.5 + puff * 1.5)
            .fill(WHITE.faded(0.6 - 0.15 * puff));
    fillStones(canvas.rect(stack), 0x9a7468, 6);
    fillShaded(canvas.rect({stack.x - 2, stack.y - 2, stack.width + 4, 5}, 1), GREY);
}

void drawGate(Canvas& canvas)
{
    constexpr Color WALL = 0xbdb6aa;
    drawBattlements(canvas, {-38, -32, 76, 92}, WALL.darker(0.08), 7);
    // The view is painted after both strokes and covers their inner halves, so the stone surround
    // shows only outside the opening.
    canvas.arch({-23, 2, 46, 58}).stroke(INK, 10).stroke(WALL.lighter(0.3), 7).within([&](const Rect& opening) {
        canvas.rect(opening).fill(Paint::vertical(10, 60, {0x9ad2e6, 0xf0f3cf, 0x6aa84a, 0x6aa84a}));
        canvas.path("M-1 38 L3 38 L20 60 L-20 60 Z").fill(Color(0xd8bf8c));
        // The bars end at y = 24 while the opening goes down to 60, so the grating hangs raised.
        canvas.path("M-16 0 L-16 24 M-8 0 L-8 24 M0 0 L0 24 M8 0 L8 24 M16 0 L16 24 M-23 11 L23 11 M-23 19 L23 19")
            .stroke(IRON, 2);
    });
    drawSign(canvas, {0, -13}, "⚔");
    // The towers span 31 to 63 on each side and cover the wall's ends at 38. Their flags are not
    // mirrored, so both fly the same way.
    for (const double x : {-47, 47}) {
        fillStones(canvas.rect({x - 16, -30, 32, 93}, 2), WALL, 7);
        const auto saved = canvas.place({x, 0});
        canvas.path("M0 -62 L0 -77 L13 -73 L0 -69").fill(RED).stroke(INK, 1);
        fillShingles(canvas.path("M-21 -28 Q-7 -44 0 -66 Q7 -44 21 -28 Q0 -23 -21 -28 Z"), 0x4674b4, 5);
        drawWindow(canvas, {-4, -17, 8, 14});
        drawBanner(canvas, {-8, 9, 16, 32}, RED);
    }
}

void drawStore(Canvas& canvas)
{
    drawTimberFrame(canvas, {-50, -16, 104, 78}, 4);
    fillShingles(canvas.path("M-60 -10 Q-46 -30 -40 -56 L44 -56 Q50 -30 64 -10 Z"), 0x3f9478, 7);
    fillShaded(canvas.path("M-16 -20 L-16 -40 L2 -58 L20 -40 L20 -20 Z"), 0xf2e2bd);
    canvas.path("M-21 -37 L2 -61 L25 -37").stroke(INK, 7).stroke(Color(0x2f7460), 4.5);
    drawSign(canvas, {2, -35}, "💰");

    canvas.rect({-42, 8, 88, 36}).fill(Paint::vertical(8, 44, {INK, BROWN}));
    // Five goods in steps of 16.5 run from -39 to 43 and fit the opening, which ends at 46. The
    // planks drawn next start at 42 and cover the last unit of their feet.
    double x = -39;
    for (const char* goods : {"🍎", "🛡", "🧪", "🍞", "🗡"}) {
        drawGlyph(canvas, goods, {x, 26, 16, 17}, {.standing = true});
        x += 16.5;
    }
    fillPlanks(canvas.rect({-46, 42, 96, 21}), 0xa87a44, 8);
    // The awning widens downwards: its stripes are 12 wide at the top, from -46 to 50, and 14.5 at
    // the bottom, from -56 to 60. Each ellipse comes before its stripe, so only its lower half
    // hangs out as a scallop.
    for (int stripe = 0; stripe < 8; ++stripe) {
        const double top = -46 + 12 * stripe;
        const double bottom = -56 + 14.5 * stripe;
        const Color color = stripe % 2 ? CREAM : RED.lighter(0.08);
        canvas.ellipse({bottom + 7.25, 17}, 7.25, 6).fill(color.darker(0.18)).stroke(INK.faded(0.6), 1);
        canvas.polygon({{top, -3}, {top + 12, -3}, {bottom + 14.5, 17}, {bottom, 17}})
            .fill(color)
            .stroke(INK.faded(0.5), 0.8);
    }
    drawCrate(canvas, {64, 65}, 20);
    drawBarrel(canvas, {64, 45}, 19);
}

void drawSmithy(Canvas& canvas)
{
    // The chimney comes first so that the roof covers its foot.
    drawChimney(canvas, {-52, -58, 22, 60});
    fillStones(canvas.rect({-60, -4, 116, 68}), 0x958a80, 8);
    fillShingles(canvas.path("M-70 4 Q-52 -16 -44 -42 L42 -42 Q50 -16 66 4 Z"), 0x566078, 7);
    fillPlanks(canvas.path("M-20 6 L14 -44 L48 6 Z"), 0x9a6634, 7);
    canvas.path("M-25 8 L14 -48 L53 8").stroke(INK, 8).stroke(Color(0x69748e), 5.5);
    drawSign(canvas, {14, -12}, "⚒");

    canvas.arch({-12, 14, 52, 50})
        .stroke(INK, 9)
        .stroke(STONE.lighter(0.2), 6)
        .fill(Paint::vertical(14, 64, {INK, 0x8a2a12}))
        .within([&](const Rect&) {
            // Both flames stand on y = 64, the floor of the arch; the taller is drawn in front.
            drawFlame(canvas, {6, 64}, 26, 0.3);
            drawFlame(canvas, {20, 64}, 36, 0);
        });
    drawWindow(canvas, {-48, 16, 16, 20});
    drawAnvil(canvas, {-38, 69}, 27);
    drawBarrel(canvas, {58, 68}, 24);
}

void drawWorkshop(Canvas& canvas)
{
    constexpr Color ROOF = 0x7a52b8;
    constexpr Color GLASS = 0x6fe0e8;
    // The annex comes before the tower, whose wall covers its right side.
    drawTimberFrame(canvas, {-78, 30, 60, 48}, 3);
    fillShingles(canvas.path("M-87 34 Q-74 18 -68 -2 L-16 -2 L-16 34 Z"), ROOF.darker(0.12), 7);
    drawWindow(canvas, {-55, 46, 14, 20}, GLASS);

    fillStones(canvas.path("M-24 -18 L42 -18 L48 77 Q9 85 -30 77 Z"), 0xaaa4b8, 8);
    fillShingles(canvas.path("M-42 -12 Q-12 -36 -2 -72 Q6 -96 36 -86 Q20 -82 22 -66 Q30 -34 60 -12 Q9 2 -42 -12 Z"),
                 ROOF, 7);
    canvas.path("M-20 -32 Q9 -23 39 -32").stroke(INK, 6).stroke(GOLD, 4);
    canvas.star({39, -78}, 5, 8, 3.6).fill(GOLD).stroke(INK, 1);
    drawSign(canvas, {9, 17}, "🔮");
    drawWindow(canvas, {-19, 10, 9, 17}, GLASS);
    drawWindow(canvas, {29, 10, 9, 17}, GLASS);
    // The tower's foot bulges to y = 81 at x = 9, exactly where the door has its middle and its
    // lower edge (39 + 42). Moving one means moving the other.
    drawDoor(canvas, {-5, 39, 28, 42}, 0x5a4690);

    fillShaded(canvas.path("M58 80 L62 58 L57 53 L81 53 L76 58 L80 80 Z"), STONE);
    drawCrystal(canvas, {69, 32}, 32, GLASS);
}

void drawInn(Canvas& canvas)
{
    drawChimney(canvas, {34, -64, 15, 36});
    fillStones(canvas.rect({-58, 18, 120, 50}), 0xb5a48c, 8);
    // The upper storey juts out 6 units on either side and covers the top of the stone wall.
    drawTimberFrame(canvas, {-64, -22, 132, 44}, 5);
    fillShingles(canvas.path("M-75 -16 Q-58 -34 -50 -58 L54 -58 Q62 -34 79 -16 Z"), 0xbf5238, 7);
    fillShaded(canvas.path("M-18 -20 L-18 -44 L2 -62 L22 -44 L22 -20 Z"), 0xf2e2bd);
    canvas.path("M-24 -40 L2 -65 L28 -40").stroke(INK, 7).stroke(Color(0x9c3c2a), 4.5);
    drawSign(canvas, {2, -38}, "🍺");
    // Four blooms, 4 units apart, fill the width of each window just below its sill.
    for (const double x : {-31, -5, 21}) {
        drawWindow(canvas, {x, -8, 14, 20});
        for (int bloom = 0; bloom < 4; ++bloom)
            canvas.circle({x + 1 + 4 * bloom, 14}, 2.6).fill(bloom % 2 ? GREEN : Color(0xf06a8a));
    }
    drawDoor(canvas, {-12, 30, 28, 38});
    drawWindow(canvas, {-45, 33, 18, 22});
    drawWindow(canvas, {31, 33, 18, 22});
    drawBarrel(canvas, {-64, 71}, 24);
}

} // namespace

// The names are keys: a layer's "place" selects by them, and the village compares with "workshop"
// to place a shadow.
const std::array<Building, 5> BUILDINGS = {{
    {"gate", {505, 122}, drawGate},
    {"store", {628, 140}, drawStore},
    {"smithy", {366, 165}, drawSmithy},
    {"workshop", {153, 218}, drawWorkshop},
    {"inn", {685, 288}, drawInn},
}};

} // namespace pack
