/*
 * Paints a land in perspective: a horizon, the ground with a road or a clearing, things growing on
 * it, and motes in the air. The LANDS table supplies colours and growths, and scatter turns them
 * into spots on the ground plane, which are projected by dividing by their depth. All chance comes
 * from dice seeded by the view, so equal options give an equal picture. A walk only changes the
 * view's advance, which brings the spots nearer while their seeds, and so their looks, stay the
 * same.
 */
#include "StandIn/Assets/Drawing/Materials.h"
#include "StandIn/Assets/Painters/Painters.h"
#include "StandIn/Assets/Scenery/Horizons.h"
#include "StandIn/Assets/Scenery/Props.h"

#include <algorithm>

namespace pack {
namespace {

// The ground is a plane seen in perspective. At depth 1, the screen's lower edge, a unit is a pixel.
constexpr double EYE_HEIGHT = SCREEN.height - HORIZON;
// Less than 1, because a tree whose foot is already below the screen's lower edge still reaches
// into the picture.
constexpr double NEAREST = 0.7;
constexpr double FARTHEST = 13;
constexpr double HALF_WIDTH = 5200;
constexpr double ROAD_HALF_WIDTH = 250;
/// Fighters stand nearer than this.
constexpr double CLEARING_DEPTH = 5.5;
/// The land is laid out in bands this deep. A walk crosses one, so it loops when all bands are alike.
constexpr double BAND = 1.5;

struct Growth
{
    Prop draw;
    Color color;
    double height;
    int perBand;
};

// The order of the growths matters: a growth's position in the list goes into its seed, so
// inserting one moves the things listed after it.
struct Land
{
    std::string_view name;
    void (*drawHorizon)(Canvas&, Color haze, Dice&);
    Color haze;
    Color ground;
    Color road;
    Color motes;
    std::vector<Growth> growths;
};

// clang-format off
const Land LANDS[] = {
    {"forest", drawForestHorizon, 0xbcdcb4, 0x5c9a3c, 0xc4a468, {0xfff6b0, 0.5}, {
        {drawOak, 0x4a9438, 760, 11}, {drawFir, 0x2f7446, 820, 7}, {drawBush, 0x569c3a, 150, 9},
        {drawRock, 0x8f9488, 90, 4}, {drawTuft, 0x7cb648, 44, 44}, {drawFlowers, CREAM, 42, 14}}},
    {"graveyard", drawGraveyardHorizon, 0x55687e, 0x283c3e, 0x5a5a66, {0xa8ffc8, 0.6}, {
        {drawDeadTree, 0x17121f, 840, 8}, {drawGrave, 0x8a90a2, 190, 18}, {drawBrazier, POISON, 300, 2},
        {drawRock, 0x4c5262, 70, 5}, {drawTuft, 0x3f5c54, 50, 36}}},
    {"desert", drawDesertHorizon, 0xf3d59c, 0xdba65c, 0xb98450, NONE, {
        {drawColumn, 0xe3c796, 620, 6}, {drawPalm, 0x5f9a3c, 760, 4}, {drawRock, 0xb57a4c, 150, 7},
        {drawTuft, 0xa39040, 44, 12}}},
    {"snow", drawSnowHorizon, 0xc4daf0, 0xdfebf8, 0x9dbcdc, WHITE, {
        {drawSnowyFir, 0x275a5c, 780, 15}, {drawCrystals, 0x62b8ee, 170, 5}, {drawRock, 0xa9c0dc, 100, 7}}},
    {"volcano", drawVolcanoHorizon, 0x93381f, 0x2e1c1e, 0x5e4038, {0xffa040, 0.9}, {
        {drawSpire, 0x2a1a20, 600, 8}, {drawDeadTree, 0x140a0c, 520, 3}, {drawLavaPool, FIRE, 420, 9},
        {drawRock, 0x43302f, 90, 14}}},
    {"arena", drawArenaHorizon, 0xd8bc8c, 0xc79c5e, 0xe2c088, NONE, {
        {drawRock, 0xb08c5c, 20, 16}}},
    {"castle", drawCastleHorizon, 0x4c4070, 0x2a2640, 0x57507a, {0xc8a8ff, 0.6}, {
        {drawColumn, 0x7a7498, 900, 2}, {drawCrystals, 0x9a62e0, 130, 3}, {drawRock, 0x4a4566, 50, 10}}},
    {"dusk", drawDuskHorizon, 0xb8707a, 0x2f3a3c, 0x8a6258, {0xffd890, 0.7}, {
        {drawFir, 0x1f3038, 640, 6}, {drawBush, 0x24383a, 130, 8}, {drawRock, 0x55485a, 80, 4},
        {drawTuft, 0x44523f, 50, 44}}},
};
// clang-format on

struct View
{
    const Land& land;
    unsigned seed;
    bool hasRoad;
    bool isWalking;
    double advance;
};

struct Spot
{
    double across;
    double depth;
    unsigned seed;

    // A spot at across 1000 and depth 2 appears 500 pixels right of the middle, half the eye
    // height below the horizon. The depth must be above zero, which scatter ensures through
    // NEAREST.
    Point onScreen() const { return {SCREEN.width / 2 + across / depth, HORIZON + EYE_HEIGHT / depth}; }
    /// Things fade in at the far end of a walk.
    double opacity() const { return std::clamp((FARTHEST - depth) / BAND, 0.0, 1.0); }
};

/// Places between `inner` and `outer` on both sides, more of them near the middle.
std::vector<Spot> scatter(const View& view, unsigned kind, int perBand, double inner, double outer)
{
    std::vector<Spot> spots;
    // One band more than FARTHEST needs, ten in all. The last one starts at 13.5 and moves in to
    // 12 as a walk advances by 1; without it the far end would run empty.
    for (int band = 0; band * BAND < FARTHEST + BAND; ++band) {
        // On a walk the band is left out of the seed, so all bands are alike and the picture after
        // one band matches the first. Otherwise each band differs. The factors keep the streams
        // apart as long as there are fewer than 100 kinds and 100 bands.
        Dice dice(view.seed * 10'000 + kind * 100 + (view.isWalking ? 0 : band));
        for (int i = 0; i < perBand; ++i) {
            const double side = (i + (view.isWalking ? 0 : band)) % 2 ? 1 : -1;
            const double share = (i + dice.roll()) / perBand;
            // Each place has its own slice of the width, which avoids clumps, and the power draws
            // them inwards: a share of 0.5 becomes 0.33.
            const Spot spot{side * std::lerp(inner, outer, std::pow(share, 1.6)),
                            (band + dice.roll() - view.advance) * BAND, static_cast<unsigned>(dice.roll(0, 1e6))};
            // Spots are dropped only after all their rolls, so one leaving the range doesn't shift
            // the others.
            if (spot.depth > NEAREST && spot.depth < FARTHEST)
                spots.push_back(spot);
        }
    }
    return spots;
}

void drawGround(Canvas& canvas, const View& view)
{
    const Land& land = view.land;
    const auto inDepth = [&](Color color) {
        return Paint::vertical(
            HORIZON, SCREEN.height,
            {land.haze, color.mixed(land.haze, 0.25), color, color, color.darker(0.12), color.darker(0.25)});
    };
    canvas.rect({0, HORIZON, SCREEN.width, EYE_HEIGHT}).fill(inDepth(land.ground));
    if (view.hasRoad) {
        std::vector<Point> edge;
        // The far left edge comes first, then the near end, then the right edge outwards, as left
        // points are inserted in front and right ones appended. The wobble makes one full turn per
        // band, so it loops with the walk. Going on to depth 60 brings the road close to the
        // horizon.
        for (double depth = 0.9; depth < 60; depth *= 1.02) {
            const double phase = TURN * (depth / BAND + view.advance);
            const double wobble = depth < FARTHEST ? 16 : 0;
            edge.push_back(Spot{ROAD_HALF_WIDTH + wobble * std::sin(phase), depth}.onScreen());
            edge.insert(edge.begin(), Spot{-ROAD_HALF_WIDTH + wobble * std::cos(phase), depth}.onScreen());
        }
        canvas.line(edge).stroke(land.road.faded(0.2), 3).fill(inDepth(land.road));
    } else {
        const auto saved = canvas.place({SCREEN.width / 2, 360});
        canvas.scale(440, 104);
        canvas.circle({}, 1).fill(
            Paint::radial({}, 1, {land.road, land.road, land.road.faded(0.85), land.road.faded(0)}));
    }

    for (const Spot& spot : scatter(view, 0, 50, 60, 1800)) {
        const double size = Dice(spot.seed).roll(8, 60) / spot.depth;
        const Color color = spot.seed % 2 ? WHITE.faded(0.07) : INK.faded(0.09);
        canvas.ellipse(spot.onScreen(), size, size * 0.4 / std::sqrt(spot.depth)).fill(color.faded(spot.opacity()));
    }
}

void drawGrowth(Canvas& canvas, const View& view, const Growth& growth, const Spot& spot)
{
    // Seeded by the spot, so a plant keeps its shape and size from frame to frame as it comes
    // nearer.
    Dice dice(spot.seed);
    // Props are scaled as drawings 100 units high: a height of 760 at depth 5, with a roll of 1,
    // gives 1.52, or 152 pixels.
    const double scale = growth.height * dice.roll(0.75, 1.1) / 100 / spot.depth;
    const Point foot = spot.onScreen();
    const double offCentre = std::abs(foot.x - SCREEN.width / 2);
    const bool isInTheWay = !view.hasRoad && spot.depth < CLEARING_DEPTH && offCentre < 340 + 8 * scale;
    if (isInTheWay || offCentre - 65 * scale > SCREEN.width / 2)
        return;

    const auto saved = canvas.place(foot, scale);
    canvas.rect({-70, -120, 140, 140}).clip();
    const Color color = growth.color.darker(dice.roll(0, 0.15));
    // No haze up to depth 2, then more with distance, to 11 / 13 or about 0.85 at the far end.
    const double haze = std::clamp((spot.depth - 2) / FARTHEST, 0.0, 1.0);
    canvas.group(
        spot.opacity(), [&] { growth.draw(canvas, color, dice); }, view.land.haze.faded(haze * 0.9));
}

void drawGrowths(Canvas& canvas, const View& view)
{
    // Sorted across all kinds, so nearer things cover farther ones. A multimap, since two spots
    // may share a depth.
    std::multimap<double, std::pair<const Growth*, Spot>, std::greater<>> farthestFirst;
    unsigned kind = 0;
    for (const Growth& growth : view.land.growths) {
        // Taller things start farther out so that they don't hang over the road: a height of 760
        // begins at 592 from the middle.
        const double inner = ROAD_HALF_WIDTH + growth.height * 0.45;
        const double outer = growth.height < 100 ? HALF_WIDTH / 2 : HALF_WIDTH;
        for (const Spot& spot : scatter(view, ++kind, growth.perBand, inner, outer))
            farthestFirst.emplace(spot.depth, std::pair(&growth, spot));
    }
    for (const auto& [depth, entry] : farthestFirst)
        drawGrowth(canvas, view, *entry.first, entry.second);
}

void drawMotes(Canvas& canvas, const View& view)
{
    for (const Spot& spot : scatter(view, 99, 14, 0, 1500)) {
        const Point at{spot.onScreen().x, spot.onScreen().y - Dice(spot.seed).roll(40, 900) / spot.depth};
        const Color color = view.land.motes.faded(spot.opacity());
        canvas.glow(at, 20 / spot.depth, color.faded(0.5));
        canvas.circle(at, 4 / spot.depth).fill(color);
    }
}

} // namespace

void paintLandscape(Canvas& canvas, const Layer& layer)
{
    const bool isWalking = layer.flag("walk");
    const View view{layer.choice("land", LANDS), static_cast<unsigned>(layer.number("seed", 1)),
                    isWalking || layer.flag("road"), isWalking, isWalking ? layer.cycle() : 0};
    canvas.scale(layer.width / SCREEN.width, layer.height / SCREEN.height);
    canvas.rect(SCREEN).clip();

    Dice dice(view.seed);
    view.land.drawHorizon(canvas, view.land.haze, dice);
    drawGround(canvas, view);
    drawGrowths(canvas, view);
    // The light falls on the land but not on the motes, which are drawn afterwards and keep their
    // own colours.
    if (const auto light = layer.color("light"))
        canvas.light(*light);
    drawMotes(canvas, view);
    shadeEdges(canvas, SCREEN, 0, 70, INK.faded(0.4));
}

} // namespace pack
