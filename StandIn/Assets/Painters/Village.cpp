/*
 * Paints the village square as one picture, from the sky down to the plants nearest the viewer,
 * and can also paint one of its buildings alone. The square is laid out in SCREEN units and scaled
 * to the layer once, at the start. One Dice with a fixed seed passes through the scenery functions
 * in turn, so each roll affects whatever is drawn after it. Only the fountain depends on the
 * layer's cycle.
 */
#include "StandIn/Assets/Drawing/Glyph.h"
#include "StandIn/Assets/Drawing/Materials.h"
#include "StandIn/Assets/Painters/Painters.h"
#include "StandIn/Assets/Scenery/Buildings.h"
#include "StandIn/Assets/Scenery/Horizons.h"
#include "StandIn/Assets/Scenery/Masonry.h"
#include "StandIn/Assets/Scenery/Props.h"

#include <algorithm>

namespace pack {
namespace {

// Where the wall ends and the lawn begins. The wall is drawn 2 units further, to 180, and the lawn
// then covers that strip, so no gap can show.
constexpr double WALL_FOOT = 178;
constexpr Color GRASS = 0x69a640;
constexpr Color LEAVES = 0x4a9438;

// Props are drawn with their foot at the origin and a nominal height of 100, which is why height
// is divided by 100 to get the scale: 120 gives 1.2.
struct Plant
{
    Prop draw;
    Point foot;
    double height;
    Color color = LEAVES;
};

constexpr Plant BEHIND_BUILDINGS[] = {
    {drawFir, {22, 206}, 120, 0x2f7446},  {drawOak, {74, 212}, 112},  {drawOak, {262, 208}, 100, 0xe08aa4},
    {drawFir, {726, 200}, 104, 0x2f7446}, {drawOak, {776, 226}, 128}, {drawBush, {220, 200}, 34},
    {drawBush, {288, 228}, 28},           {drawBush, {26, 268}, 44},  {drawBush, {776, 290}, 44},
};

constexpr Plant BEFORE_BUILDINGS[] = {
    {drawBush, {66, 306}, 30},  {drawRock, {108, 392}, 30, STONE}, {drawOak, {22, 424}, 150},
    {drawBush, {74, 432}, 56},  {drawBush, {772, 372}, 40},        {drawBush, {790, 436}, 70},
    {drawBush, {724, 440}, 44},
};

void drawPlants(Canvas& canvas, const auto& plants, Dice& dice)
{
    for (const Plant& plant : plants) {
        // Held for one turn of the loop, so that each plant is placed from the square's origin and
        // not from the plant before.
        const auto saved = canvas.place(plant.foot, plant.height / 100);
        plant.draw(canvas, plant.color, dice);
    }
}

void drawOutskirts(Canvas& canvas, Dice& dice)
{
    constexpr Color HAZE = 0xcfe4cf;
    canvas.rect(SCREEN).fill(Paint::vertical(0, 130, {0x4a98d6, 0x9ad2e6, 0xf0f3cf}));
    drawClouds(canvas, 70, WHITE, dice);
    drawMountains(canvas, 140, 115, 0x7a9fc0, WHITE.faded(0.8), HAZE, dice);
    drawHills(canvas, 150, 56, 0x5c9a70, HAZE, dice);
    // The firs stand at y = 150 and the wall drawn next starts at 130, so it hides their feet and
    // leaves the tops.
    for (double x = 0; x < SCREEN.width; x += dice.roll(10, 26)) {
        const auto saved = canvas.place({x, 150}, dice.roll(0.3, 0.5));
        drawFir(canvas, 0x4c8a66, dice);
    }
    drawBattlements(canvas, {-6, 130, 812, WALL_FOOT - 128}, 0xb5aea2, 7);
}

void drawLawn(Canvas& canvas, Dice& dice)
{
    const Rect lawn{0, WALL_FOOT, SCREEN.width, SCREEN.height - WALL_FOOT};
    canvas.rect(lawn).fill(Paint::vertical(lawn.y, lawn.bottom(), {GRASS.lighter(0.12), GRASS, GRASS.darker(0.25)}));
    // Fills the same rectangle again with a shadow at the foot of the wall, gone after 16 units.
    canvas.fill(Paint::vertical(lawn.y, lawn.y + 16, {INK.faded(0.3), INK.faded(0)}));
    for (int i = 0; i < 420; ++i) {
        const Point at{dice.roll(0, lawn.width), dice.roll(lawn.y + 8, lawn.bottom())};
        // Plants grow towards the viewer: the scale is 0.062 at y = 186 and 0.1 at y = 300.
        const auto saved = canvas.place(at, at.y / 3000);
        // Every fifth one is flowers, 84 of the 420. There i runs 0, 5, 10, so its parity
        // alternates gold and cream.
        if (i % 5)
            drawTuft(canvas, GRASS.lighter(0.1), dice);
        else
            drawFlowers(canvas, i % 2 ? CREAM : GOLD, dice);
    }
}

void drawPavement(Canvas& canvas, Dice& dice)
{
    constexpr Color COBBLE = 0xcdb994;
    canvas.path(
        "M484 180 L526 180 Q536 212 578 204 L690 204 Q680 228 610 244 Q570 280 606 344 L730 354 Q722 388 640 400 "
        "Q560 430 540 490 L250 490 Q250 420 190 390 Q128 350 138 296 L190 296 Q250 300 282 268 Q306 248 322 226 "
        "L430 226 Q478 222 484 180 Z");
    // The wider stroke goes first and the fill last, leaving a dark and a light border outside the
    // path. The fill itself stays visible as the joints between the stones.
    canvas.stroke(GRASS.darker(0.3).faded(0.5), 10).stroke(COBBLE.darker(0.15), 5).fill(COBBLE.darker(0.28));
    canvas.within([&](const Rect& bounds) {
        // Courses get taller towards the viewer, 5 units at y = 210 and 10 at y = 420. The step is
        // a share of y, so the path must stay below y = 0 for the loop to advance.
        for (double y = bounds.y; y < bounds.bottom(); y += y / 42) {
            const double course = y / 42;
            // Each course starts up to 20 units further left, which keeps the joints from lining
            // up. The stone's own length moves x on.
            for (double x = bounds.x - dice.roll(0, 20); x < bounds.right();) {
                const double length = course * dice.roll(1.5, 2.6);
                const Color color = COBBLE.mixed(STONE, dice.roll(0, 0.6));
                canvas.rect(Rect{x, y, length, course}.inset(0.55), course / 2.4)
                    .fill(color.lighter(dice.roll(0, 0.2)));
                x += length;
            }
        }
    });
}

void drawLamp(Canvas& canvas, Point foot)
{
    const auto saved = canvas.place(foot, foot.y / 330);
    canvas.shadow({3, 0}, 12, 4);
    fillShaded(canvas.path("M-6 0 L-2 -10 L-1.6 -52 L1.6 -52 L2 -10 L6 0 Z"), IRON, 1);
    canvas.path("M-5 -52 L-8 -67 L8 -67 L5 -52 Z").fill(HOLY).stroke(INK, 1.6);
    fillShaded(canvas.path("M-11 -67 L0 -76 L11 -67 Z"), IRON, 1);
    canvas.glow({0, -60}, 28, LAMPLIGHT.faded(0.4));
}

/// The only thing in the square that moves. It stays within 240 x 112 around (400, 360).
void drawFountain(Canvas& canvas, double cycle)
{
    constexpr Color MARBLE = 0xcfcabf;
    constexpr Color WATER = 0x4fb0dc;
    const auto saved = canvas.place({400, 374});
    canvas.shadow({6, 14}, 92, 26, 0.4);
    fillStones(canvas.path("M-74 0 L-74 13 C-70 42 70 42 74 13 L74 0 Z"), MARBLE.darker(0.12), 8);
    fillShaded(canvas.ellipse({}, 74, 22), MARBLE.lighter(0.2));
    canvas.ellipse({}, 64, 17)
        .fill(Paint::vertical(-17, 17, {WATER.darker(0.35), WATER, WATER.lighter(0.25)}))
        .stroke(GREY, 1);
    // As cycle goes from 0 to 1 each ring ends where the next one began, and the outermost has
    // faded to nothing, so the loop has no jump.
    for (int ring = 0; ring < 3; ++ring) {
        const double spread = (ring + cycle) / 3;
        canvas.ellipse({}, 16 + 46 * spread, 4 + 12 * spread).stroke(WHITE.faded(0.7 * (1 - spread)), 1.2);
    }
    fillShaded(canvas.path("M-12 2 Q-4 -8 -5 -22 Q-24 -24 -27 -33 L27 -33 Q24 -24 5 -22 Q4 -8 12 2 Q0 6 -12 2 Z"),
               MARBLE);
    canvas.ellipse({0, -33}, 26, 5).fill(WATER.lighter(0.2)).stroke(MARBLE.lighter(0.3), 2);
    fillShaded(canvas.path("M-4 -33 L-2 -48 L2 -48 L4 -33 Z"), MARBLE, 1);

    constexpr int DROPS = 9;
    for (const double reach : {-50, -34, -18, 18, 34, 50}) {
        for (int drop = 0; drop < DROPS; ++drop) {
            // The path of a drop: at t = 0 it leaves the spout at y = -48, and at t = 1 it is back
            // in the basin. For a reach of 50 that is about y = 1.7, for 18 it is y = 7.
            const auto along = [&](double t) {
                return Point{reach * t, -48 - 82 * t + (140 - std::abs(reach) / 6) * t * t};
            };
            // Twice per cycle the drops move on by one ninth of the path, each into the place of
            // the next, so the wrap cannot be seen.
            const double t = (drop + std::fmod(2 * cycle, 1)) / DROPS;
            canvas.line({along(t), along(t + 0.05)}).stroke(WATER.faded(0.5), 3.4).stroke(WHITE.faded(0.85), 1.6);
        }
    }
}

} // namespace

void paintVillage(Canvas& canvas, const Layer& layer)
{
    canvas.scale(layer.width / SCREEN.width, layer.height / SCREEN.height);
    canvas.rect(SCREEN).clip();
    // The fixed seed gives the same scenery on every repaint. The fountain takes no dice, so its
    // movement cannot disturb the plants drawn after it.
    Dice dice(7);
    drawOutskirts(canvas, dice);
    drawLawn(canvas, dice);
    drawPavement(canvas, dice);
    drawPlants(canvas, BEHIND_BUILDINGS, dice);
    for (const Building& building : BUILDINGS) {
        const auto saved = canvas.place(building.centre);
        // The workshop's walls reach lower than the others, so its shadow lies lower too.
        canvas.shadow({8, building.name == "workshop" ? 78.0 : 65.0}, 92, 14, 0.4);
        building.draw(canvas);
    }
    drawLamp(canvas, {268, 322});
    drawLamp(canvas, {556, 316});
    drawGlyph(canvas, "🐈", {574, 356, 28, 28}, {.outlineWidth = 0.8});
    drawGlyph(canvas, "🐓", {196, 346, 26, 26}, {.outlineWidth = 0.8, .mirrored = true});
    drawFountain(canvas, layer.cycle());
    drawPlants(canvas, BEFORE_BUILDINGS, dice);
    shadeEdges(canvas, SCREEN, 0, 50, INK.faded(0.3));
}

void paintBuilding(Canvas& canvas, const Layer& layer)
{
    constexpr double NATURAL_SIZE = 200;
    const Building& building = layer.choice("place", BUILDINGS);
    // Buildings stay within about 90 of their origin, so 200 leaves a small margin. A box of 300 x
    // 400 gives a scale of 1.5.
    const auto saved = canvas.place(layer.box().centre(), std::min(layer.width, layer.height) / NATURAL_SIZE);
    if (const auto halo = layer.color("halo")) {
        constexpr int STAMPS = 12;
        // The halo is the building itself, stamped 12 times around a circle, 30 degrees apart. The
        // faint wide ring goes first and the full narrow one over it; the building drawn at the
        // end covers the middle, so just the edges show.
        for (const double radius : {6, 3}) {
            const auto drawRing = [&] {
                for (int i = 0; i < STAMPS; ++i) {
                    const auto moved =
                        canvas.place({radius * std::cos(TURN * i / STAMPS), radius * std::sin(TURN * i / STAMPS)});
                    building.draw(canvas);
                }
            };
            canvas.group(radius > 3 ? 0.4 : 1, drawRing, *halo);
        }
    }
    building.draw(canvas);
}

} // namespace pack
