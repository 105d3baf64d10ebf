/*
 * Paints the backdrops of the landscapes, one function for each, from the sky forward to whatever
 * stands nearest the horizon. Clouds, mountains and hills are general pieces that the village uses
 * as well; sky, sun, stars, keep, pyramids and crowd serve only here. The caller's haze colour is
 * blended into the foot of the land, so that distant shapes melt into the horizon. Positions come
 * from the caller's Dice, so adding, dropping or moving a roll changes everything drawn after it.
 */
#include "StandIn/Assets/Scenery/Horizons.h"

#include "StandIn/Assets/Scenery/Masonry.h"

namespace pack {
namespace {

void drawSky(Canvas& canvas, const std::vector<Color>& colors)
{
    canvas.rect(SCREEN).fill(Paint::vertical(0, HORIZON - 20, colors));
}

void drawSun(Canvas& canvas, Point centre, double radius, Color color)
{
    canvas.glow(centre, radius * 6, color.faded(0.4));
    // The disc is nearly white whatever the colour, which shows mainly in the glow around it.
    canvas.circle(centre, radius).fill(color.mixed(WHITE, 0.85));
}

void drawStars(Canvas& canvas, Dice& dice)
{
    for (int i = 0; i < 90; ++i) {
        // Braces evaluate from left to right, so x is rolled before y with every compiler.
        // Function arguments would not promise that.
        const Point at{dice.roll(0, SCREEN.width), dice.roll(0, 150)};
        // Stars fade towards the horizon, from 0.9 at the top to about 0.02 at y = 150. A lower
        // limit for y beyond 153 would make this negative.
        canvas.circle(at, dice.roll(0.4, 1.3)).fill(WHITE.faded(0.9 - at.y / 170));
    }
}

/// A castle on its rock, seen against the light.
void drawKeep(Canvas& canvas, Point foot, double scale, Color color, Color haze, Color windows)
{
    const auto saved = canvas.place(foot, scale);
    // The parts share one gradient in the keep's own coordinates, so they merge into a single
    // silhouette that dissolves into haze at the foot.
    const Paint paint = Paint::vertical(-110, 10, {color, color, color.mixed(haze, 0.7)});
    canvas.path("M-170 10 Q-110 -8 -84 -36 L84 -38 Q104 -10 180 10 Z").fill(paint);
    canvas.rect({-70, -68, 140, 40}).fill(paint);
    for (double x = -68; x < 68; x += 9)
        canvas.rect({x, -72, 5, 6}).fill(paint);
    // Each entry is the middle of a tower and the y of its top.
    constexpr Point TOWERS[] = {{-70, -84}, {-38, -108}, {-14, -98}, {6, -142}, {34, -116}, {68, -88}};
    for (const auto& [x, top] : TOWERS) {
        // Every tower ends at y = -30, inside the hall, whatever its height: a top of -142 gives
        // 112.
        canvas.rect({x - 10, top, 20, -top - 30}).fill(paint);
        canvas.polygon({{x - 14, top + 1}, {x - 5, top - 14}, {x, top - 34}, {x + 5, top - 14}, {x + 14, top + 1}})
            .fill(paint);
        canvas.arch({x - 2, top + 9, 4, 9}).fill(windows);
        canvas.glow({x, top + 13}, 12, windows.faded(0.4));
    }
    // The flag belongs to the tallest tower, whose spire ends at -142 - 34 = -176.
    canvas.path("M6 -174 L6 -188 L20 -184 L6 -180").fill(color).stroke(color, 1);
    canvas.arch({-7, -56, 14, 20}).fill(windows.faded(0.8));
}

void drawPyramid(Canvas& canvas, double x, double height, Color haze)
{
    const Point tip{x, HORIZON - height};
    canvas.polygon({tip, {x + height * 1.2, HORIZON}, {x - height * 1.2, HORIZON}})
        .fill(Paint::vertical(tip.y, HORIZON, {0xf0c27c, haze}));
    // The shaded side lies over the right part of the first triangle. At a height of 150 the base
    // reaches 180 to either side and the edge between light and shade meets the ground 45 right of
    // the tip.
    canvas.polygon({tip, {x + height * 1.2, HORIZON}, {x + height * 0.3, HORIZON}})
        .fill(Paint::vertical(tip.y, HORIZON + 20, {0xa8683f, haze.darker(0.15)}));
}

void drawCrowd(Canvas& canvas, double y, double dimness, Dice& dice)
{
    constexpr Color CLOTHES[] = {RED, BLUE, GREEN, PARCHMENT, PURPLE, ORANGE, TEAL};
    canvas.rect({0, y - 6, SCREEN.width, 20}).fill(Color(0x8a6c4c).darker(dimness));
    for (double x = 0; x < SCREEN.width; x += dice.roll(9, 16)) {
        const double head = y - dice.roll(3, 7);
        // The cast drops the fraction, so 3.9 picks entry 3. Taking the bound from the array lets
        // colours be added without a change here.
        const Color clothes = CLOTHES[static_cast<int>(dice.roll(0, std::size(CLOTHES)))];
        canvas.arch({x - 5, head + 3, 10, 14}).fill(clothes.mixed(BROWN, 0.3).darker(dimness));
        canvas.circle({x, head}, 3.6).fill(Color(0xeab98c).darker(dimness + dice.roll(0, 0.3)));
    }
}

} // namespace

void drawClouds(Canvas& canvas, double lowest, Color color, Dice& dice)
{
    for (double x = dice.roll(-40, 60); x < SCREEN.width; x += dice.roll(130, 230)) {
        const Point at{x, dice.roll(lowest * 0.3, lowest)};
        const auto saved = canvas.place(at, dice.roll(0.6, 1.3));
        canvas
            .path("M-76 0 Q-70 -12 -50 -10 Q-46 -28 -24 -22 Q-12 -44 12 -32 Q30 -36 36 -18 Q56 -22 62 -8 Q78 -8 84 0 Z")
            .fill(Paint::vertical(-36, 2, {color, color.faded(0.8), color.faded(0.15)}));
    }
}

void drawMountains(Canvas& canvas, double foot, double height, Color color, Color cap, Color haze, Dice& dice)
{
    // Starting left of the screen and going on for one height past its right edge lets peaks be
    // cut off at both sides. The spacing follows the height, so low ranges have more peaks.
    for (double x = dice.roll(-60, 0); x < SCREEN.width + height; x += height * dice.roll(0.8, 1.5)) {
        // The outline is 100 high, so a height of 140 gives peaks of 84 to 140. The extra scale
        // below widens them without making them taller.
        const auto saved = canvas.place({x, foot}, height * dice.roll(0.6, 1) / 100);
        canvas.scale(dice.roll(1, 1.4), 1);
        canvas.path("M-120 0 L-66 -48 L-50 -52 L-22 -84 L0 -100 L20 -78 L34 -74 L70 -36 L125 0 Z").fill(color);
        // Cap, shaded side and haze are drawn larger than the mountain and rely on being confined
        // to its outline. The haze comes last, to cover the other two at the foot.
        canvas.within([&](const Rect& bounds) {
            canvas.path("M-60 -110 L60 -110 L46 -58 L28 -64 L18 -50 L4 -66 L-12 -54 L-20 -66 L-44 -56 Z").fill(cap);
            canvas.path("M0 -100 L-5 -76 L9 -56 L1 -34 L24 0 L130 0 L60 -100 Z").fill(Color(0x20204c, 0.24));
            canvas.rect(bounds).fill(Paint::vertical(-85, 0, {haze.faded(0), haze}));
        });
    }
}

void drawHills(Canvas& canvas, double foot, double height, Color color, Color haze, Dice& dice)
{
    const double phase = dice.roll(0, 100);
    // The two bottom corners come first, right then left, so that the ridge added from left to
    // right closes the polygon without crossing itself.
    std::vector<Point> outline{{SCREEN.width, foot + 2}, {0, foot + 2}};
    // The factor stays between 0.6 - 0.4 and 0.6 + 0.4, so a height of 60 gives a ridge 12 to 60
    // above the foot. Two waves of different length keep the hills from looking regular, and one
    // phase shifts both.
    for (double x = 0; x <= SCREEN.width; x += 5)
        outline.push_back(
            {x, foot - height * (0.6 + 0.28 * std::sin(x / 95 + phase) + 0.12 * std::sin(x / 41 + 3 * phase))});
    canvas.polygon(outline).fill(Paint::vertical(foot - height, foot + 6, {color, haze}));
}

void drawForestHorizon(Canvas& canvas, Color haze, Dice& dice)
{
    drawSky(canvas, {0x4a98d6, 0x9ad2e6, 0xf0f3cf});
    drawSun(canvas, {dice.roll(200, 330), 56}, 20, HOLY.faded(0.8));
    drawClouds(canvas, 110, WHITE, dice);
    drawMountains(canvas, HORIZON, 140, 0x6f9db4, WHITE.faded(0.6), haze, dice);
    drawHills(canvas, HORIZON, 60, 0x5c9a70, haze, dice);
}

void drawGraveyardHorizon(Canvas& canvas, Color haze, Dice& dice)
{
    drawSky(canvas, {0x120f2c, 0x2e2a58, haze});
    drawStars(canvas, dice);
    // Moon and keep share this roll, so the keep stands in front of the disc wherever it lands.
    const double x = dice.roll(380, 520);
    drawSun(canvas, {x - 30, 88}, 44, Color(0x9fd8c8, 0.95));
    drawClouds(canvas, 140, Color(0x55527e, 0.7), dice);
    drawHills(canvas, HORIZON, 70, 0x2c2c50, haze, dice);
    drawKeep(canvas, {x, HORIZON - 4}, 0.85, 0x191732, haze, POISON);
}

void drawDesertHorizon(Canvas& canvas, Color haze, Dice& dice)
{
    drawSky(canvas, {0x3f8fb5, 0xb4ccc0, 0xfbd99a});
    drawSun(canvas, {dice.roll(160, 300), 70}, 28, GOLD);
    drawClouds(canvas, 90, CREAM.faded(0.45), dice);
    // One roll moves the group as a whole. The big pyramid is drawn after the right one and before
    // the left, and overlaps both at its edges.
    const double x = dice.roll(400, 540);
    drawPyramid(canvas, x + 170, 90, haze);
    drawPyramid(canvas, x, 150, haze);
    drawPyramid(canvas, x - 230, 66, haze);
    drawHills(canvas, HORIZON, 34, 0xdfa660, haze, dice);
}

void drawSnowHorizon(Canvas& canvas, Color haze, Dice& dice)
{
    drawSky(canvas, {0x1f3a72, 0x5488bd, haze});
    drawStars(canvas, dice);
    const double phase = dice.roll(0, TURN);
    // The aurora is built of columns 2 wide, each with its own gradient, since both its height and
    // its strength change with x. The height swings by 24 around y = 74, the opacity between 0.26
    // and 0.46.
    for (double x = 0; x < SCREEN.width; x += 2) {
        const double y = 74 + 24 * std::sin(x / 90 + phase);
        const Color aurora(0x7dffc8, 0.36 + 0.1 * std::sin(x / 9) * std::sin(x / 31));
        canvas.rect({x, y - 72, 2, 90})
            .fill(Paint::vertical(y - 72, y + 18,
                                  {PURPLE.faded(0), aurora.faded(0.2), aurora.faded(0.5), aurora, aurora.faded(0)}));
    }
    drawMountains(canvas, HORIZON, 180, 0x7096c4, WHITE, haze, dice);
    drawHills(canvas, HORIZON, 40, 0xe6f0fb, haze, dice);
}

void drawVolcanoHorizon(Canvas& canvas, Color haze, Dice& dice)
{
    drawSky(canvas, {0x1c0a12, 0x5a1a1a, haze.mixed(FIRE, 0.4)});
    drawClouds(canvas, 110, Color(0x1c0e12, 0.7), dice);
    drawMountains(canvas, HORIZON, 110, 0x3a1a1e, NONE, haze, dice);
    // From here on the origin is the middle of the volcano's foot. The glow goes first so that the
    // cone hides its lower part.
    const auto saved = canvas.place({dice.roll(340, 500), HORIZON});
    canvas.glow({0, -160}, 190, FIRE.faded(0.75));
    canvas.path("M-250 2 Q-90 -50 -36 -156 L-14 -150 L6 -156 L34 -152 Q96 -46 260 2 Z")
        .fill(Paint::vertical(-156, 4, {0x24121a, 0x36181c, haze}));
    // The same streams are stroked twice, wide and faint for the heat around them, then narrow and
    // bright.
    canvas
        .path("M-30 -153 L28 -151 M-14 -150 Q-14 -118 -34 -98 Q-40 -66 -78 -34 M10 -152 Q22 -120 16 -96 Q40 -62 44 -16 "
              "M18 -100 Q-4 -70 0 -44")
        .stroke(FIRE.faded(0.25), 12)
        .stroke(Paint::vertical(-156, -10, {HOLY, FIRE, FIRE.faded(0.2)}), 4.5);
}

void drawArenaHorizon(Canvas& canvas, Color haze, Dice& dice)
{
    drawSky(canvas, {0x4a98d6, 0xcfe6ea, haze});
    drawClouds(canvas, 50, WHITE, dice);
    constexpr Color SANDSTONE = 0xd0b084;
    drawBattlements(canvas, {-10, 34, 820, 70}, SANDSTONE, 9);
    for (double x = 10; x < SCREEN.width; x += 50)
        canvas.arch({x, 54, 30, 44}).fill(Color(0x5a4434)).stroke(SANDSTONE.lighter(0.2), 3);
    // Rows go from back to front, from y = 102 to 158, and get lighter as the dimness falls from
    // 0.32 to 0.08. The strip under each row covers the feet of the one behind.
    for (int row = 0; row < 5; ++row)
        drawCrowd(canvas, 102 + 14 * row, 0.32 - 0.06 * row, dice);
    fillStones(canvas.rect({-10, 168, 820, HORIZON - 160}), SANDSTONE, 13);
    fillShaded(canvas.rect({-10, 164, 820, 9}), SANDSTONE.lighter(0.2));
    for (int i = 0; i < 5; ++i) {
        canvas.arch({54.0 + 160 * i, 186, 52, 58}).stroke(SANDSTONE.lighter(0.25), 9).fill(INK);
        // Four bars divide the 52 wide gate into five gaps, as 52 / 5 = 10.4. Starting at 53
        // instead of 54 roughly centres each bar on its division.
        for (int bar = 1; bar < 5; ++bar)
            canvas.rect({53.0 + 160 * i + 10.4 * bar, 190, 2.5, 54}).fill(IRON);
        drawBanner(canvas, {143.0 + 160 * i, 170, 34, 58}, i % 2 ? BLUE : RED);
    }
    // Continues the row of banners at the left edge, in blue because the first of the loop is red.
    drawBanner(canvas, {-17, 170, 34, 58}, BLUE);
}

void drawCastleHorizon(Canvas& canvas, Color haze, Dice& dice)
{
    constexpr Color WALL = 0x45405f;
    fillStones(canvas.rect(SCREEN.inset(-4)), WALL, 22);
    canvas.rect(SCREEN).fill(Paint::vertical(0, HORIZON, {INK.faded(0.75), haze.faded(0.1)}));
    for (const double x : {70, 210, 546, 686})
        drawWindow(canvas, {x, 60, 44, 110}, 0x4658b8);
    // Arch within arch: the halls never end.
    for (int depth = 0; depth < 9; ++depth) {
        // Each arch is 0.8 times the size of the one before and stands on the same floor line. The
        // square of depth over 64 reaches 1 at the ninth arch, so the count and the divisor must
        // change together.
        const auto saved = canvas.place({400, HORIZON + 4}, std::pow(0.8, depth));
        canvas.arch({-84, -196, 168, 196})
            .fill(Color(0x1a1230).mixed(0xd9a8ff, depth * depth / 64.0))
            .stroke(WALL.mixed(0xd9a8ff, 0.1 + depth / 10.0), 12);
    }
    canvas.glow({400, HORIZON - 20}, 170, PURPLE.faded(0.7));
    for (const double x : {162, 290, 510, 638})
        drawTorch(canvas, {x, 140}, 56, dice.roll(), ICE);
}

void drawDuskHorizon(Canvas& canvas, Color haze, Dice& dice)
{
    drawSky(canvas, {0x1f1d4a, 0x5c3a72, 0xd2676a, 0xffc274});
    drawStars(canvas, dice);
    drawSun(canvas, {330, 178}, 34, LAMPLIGHT);
    drawClouds(canvas, 130, Color(0xf5a08a, 0.5), dice);
    drawMountains(canvas, HORIZON, 80, 0x6c4470, NONE, haze, dice);
    // The keep stands between the mountains and the hills, which are drawn last to cover its foot.
    drawKeep(canvas, {230, HORIZON - 2}, 1.05, 0x2c1f44, haze, GOLD);
    drawHills(canvas, HORIZON, 22, 0x5a3c60, haze, dice);
}

} // namespace pack
