/*
 * Draws single plants, stones, ruins and fires, each standing on the origin with negative y
 * pointing up. Oak and bush share the foliage helper, the two firs share the conifer, and the dead
 * tree grows by recursion; stonework and flames come from the masonry functions. Shapes are
 * painted from back to front, usually after a ground shadow. Variation comes from the caller's
 * dice, so adding, dropping or reordering a roll changes whatever is drawn later with the same
 * dice. Some props leave the canvas turned or scaled, so a caller has to save and restore its
 * state around each.
 */
#include "StandIn/Assets/Scenery/Props.h"

#include "StandIn/Assets/Scenery/Masonry.h"

namespace pack {
namespace {

constexpr Color SNOW = 0xf4f9ff;

/// Three coats of round tufts, each smaller, lighter and nearer to the sun.
void drawFoliage(Canvas& canvas, Rect crown, Color color, Dice& dice)
{
    constexpr int TUFTS = 11;
    for (const Color shade : {color.darker(0.38), color, color.mixed(0xe4f07a, 0.3)}) {
        const Point centre = crown.centre();
        canvas.ellipse(centre, crown.width * 0.36, crown.height * 0.34).fill(shade);
        for (int i = 0; i < TUFTS; ++i) {
            // A tuft moves at most 0.6 of a step from its even place, so the tufts keep their
            // order around the crown and none passes its neighbour.
            const double angle = TURN * (i + dice.roll(0, 0.6)) / TUFTS;
            const Point at{centre.x + crown.width * 0.35 * std::cos(angle),
                           centre.y + crown.height * 0.32 * std::sin(angle)};
            canvas.circle(at, crown.width * dice.roll(0.11, 0.18)).fill(shade);
        }
        // Takes 7% off the left but 21% off the right, and 2% off the top but 30% off the bottom,
        // so each coat shifts up and to the left. An 84 wide crown from -42 to 42 becomes one from
        // about -36 to 24.
        crown = {crown.x + crown.width * 0.07, crown.y + crown.height * 0.02, crown.width * 0.72, crown.height * 0.68};
    }
}

void drawConifer(Canvas& canvas, Color color, Color cover, Dice& dice)
{
    canvas.shadow({4, 0}, 30, 5, 0.3);
    canvas.rect({-3, -16, 6, 16}).fill(WOOD);
    // Tiers go from the bottom up, each overlapping the one below. The last sits at -79 with a
    // scale of 0.44, which puts its tip near -98.
    for (int tier = 0; tier < 5; ++tier) {
        const auto saved = canvas.place({dice.roll(-1, 1), -11.0 - 17 * tier}, 1 - 0.14 * tier);
        canvas.path("M0 -44 Q10 -16 29 -1 L17 -2 L13 3 L4 0 L-3 4 L-10 0 L-18 2 L-19 -2 L-29 -1 Q-10 -16 0 -44 Z")
            .fill(Paint::horizontal(-24, 24, {color.lighter(0.12), color, color.darker(0.45)}));
        // BLUE is faded to the cover's own alpha before mixing, so that a faint cover does not
        // turn solid on its shaded side.
        canvas.path("M0 -44 Q7 -23 19 -10 Q11 -7 7 -13 Q1 -5 -6 -11 Q-13 -4 -24 -5 Q-9 -19 0 -44 Z")
            .fill(Paint::horizontal(-14, 20, {cover, cover.mixed(BLUE.faded(cover.alpha), 0.3)}));
    }
}

// Draws one piece of wood, then two smaller copies of itself on its end, until no forks are left.
// Every level doubles the pieces: 5 forks make 1 + 2 + 4 + 8 + 16 + 32 = 63. A negative count
// would never reach the stop.
void drawBranch(Canvas& canvas, Color color, Dice& dice, int forks)
{
    canvas.path("M-5 1 Q1 -16 -3.4 -36 L3.4 -36 Q7 -16 5 1 Z").fill(color);
    if (forks == 0)
        return;
    for (const double side : {-1, 1}) {
        const double scale = dice.roll(0.55, 0.74);
        // Starts at -34 although the piece ends at -36, so the joints overlap. The saved state
        // belongs to one side, so the second branch does not grow from the first.
        const auto saved = canvas.place({0, -34}, scale, side * dice.roll(14, 46));
        drawBranch(canvas, color, dice, forks - 1);
    }
}

} // namespace

void drawOak(Canvas& canvas, Color color, Dice& dice)
{
    canvas.shadow({5, 0}, 38, 6, 0.32);
    canvas.path("M-11 1 Q-4 -5 -4 -26 Q-6 -38 -16 -48 L0 -42 L15 -50 Q5 -38 5 -26 Q5 -5 12 1 Z")
        .fill(Paint::horizontal(-6, 6, {BROWN, WOOD}));
    // The crown reaches down to -35 and so covers the forked top of the trunk at -50.
    drawFoliage(canvas, {-42, -101, 84, 66}, color, dice);
}

void drawFir(Canvas& canvas, Color color, Dice& dice)
{
    drawConifer(canvas, color, HOLY.faded(0.1), dice);
}

void drawSnowyFir(Canvas& canvas, Color color, Dice& dice)
{
    drawConifer(canvas, color, SNOW, dice);
}

void drawDeadTree(Canvas& canvas, Color color, Dice& dice)
{
    canvas.shadow({0, 0}, 20, 3, 0.35);
    canvas.path("M-12 1 Q-4 -3 -3 -14 L5 -14 Q6 -3 13 1 Z").fill(color);
    drawBranch(canvas, color, dice, 5);
}

void drawPalm(Canvas& canvas, Color color, Dice& dice)
{
    canvas.shadow({8, 0}, 26, 4, 0.25);
    canvas.path("M-5 1 Q-6 -44 7 -78 L11 -77 Q1 -42 4 1 Z")
        .fill(Paint::horizontal(-5, 9, {0xa47a48, BROWN.darker(0.3)}));
    for (const double side : {-1, 1}) {
        for (int leaf = 0; leaf < 4; ++leaf) {
            // The four leaves of a side start from 30, 4, -22 and -48, each moved by up to 7. The
            // turn takes the sign of the side and the scale below mirrors the leaf, so both halves
            // droop alike. Earlier leaves are darker and lie behind.
            const auto saved = canvas.place({9, -78}, 1, side * (30 - 26 * leaf + dice.roll(-7, 7)));
            canvas.scale(side, 1);
            canvas.path("M0 0 Q20 -17 38 7 L30 2 L28 5 L22 -1 L19 3 L13 -2 L10 2 Z")
                .fill(color.darker(0.4 - 0.13 * leaf));
        }
    }
}

void drawBush(Canvas& canvas, Color color, Dice& dice)
{
    canvas.shadow({4, 0}, 60, 12, 0.32);
    drawFoliage(canvas, {-55, -62, 110, 62}, color, dice);
}

void drawTuft(Canvas& canvas, Color color, Dice& dice)
{
    for (int blade = -3; blade <= 3; ++blade) {
        const auto saved = canvas.place({blade * 7.0, 0}, dice.roll(0.55, 1), blade * 9.0);
        // For negative odd blades the remainder is -1, which still counts as true, so the two
        // shades alternate across the whole tuft.
        canvas.path("M-7 0 Q-7 -50 10 -95 Q3 -45 8 0 Z").fill(blade % 2 ? color : color.darker(0.2));
    }
}

void drawFlowers(Canvas& canvas, Color color, Dice& dice)
{
    drawTuft(canvas, GREEN, dice);
    for (const double x : {-36, 2, 36}) {
        const Point at{x, dice.roll(-85, -45)};
        // The wide stroke in the same colour thickens the star into petals.
        canvas.star(at, 5, 13, 6).fill(color).stroke(color, 9);
        canvas.circle(at, 6).fill(ORANGE);
    }
}

void drawRock(Canvas& canvas, Color color, Dice& dice)
{
    canvas.shadow({5, 0}, 60, 11, 0.35);
    // The horizontal ranges of left, peak and right do not overlap, so the corners keep their
    // order for any roll and the outline cannot fold over itself.
    const Point peak{dice.roll(-14, 14), dice.roll(-70, -48)};
    const Point left{dice.roll(-46, -30), dice.roll(-48, -30)};
    const Point right{dice.roll(28, 44), dice.roll(-50, -28)};
    // The ridge is the inner corner shared by the lit top and the dark right side; what neither
    // covers keeps the base colour.
    const Point ridge{peak.x + 6, peak.y * 0.5};
    canvas.polygon({{-52, 0}, left, peak, right, {52, 0}, {10, 5}}).fill(color);
    canvas.polygon({left, peak, right, ridge}).fill(color.lighter(0.28));
    canvas.polygon({ridge, right, {52, 0}, {10, 5}}).fill(color.darker(0.32));
}

void drawSpire(Canvas& canvas, Color color, Dice& dice)
{
    canvas.shadow({0, 0}, 38, 6, 0.4);
    // These points are pairs, not positions: x is the offset along the ground and y the scale. The
    // full-size spike comes last and stands in front.
    for (const Point spike : {Point{-15, 0.55}, Point{17, 0.68}, Point{0, 1}}) {
        const auto saved = canvas.place({spike.x, 0}, spike.y);
        const Point tip{dice.roll(-9, 9), -100};
        canvas.polygon({{-18, 0}, {-13, -40}, {-8, -47}, tip, {10, -58}, {18, 0}, {2, 3}}).fill(color);
        // The fire colour grows stronger towards the foot, as if lit from below.
        canvas.polygon({{-18, 0}, {-13, -40}, {-8, -47}, tip, {-1, -44}, {2, 3}})
            .fill(Paint::vertical(-100, 0, {color.lighter(0.1), color.mixed(FIRE, 0.12), color.mixed(FIRE, 0.55)}));
    }
}

void drawCrystals(Canvas& canvas, Color color, Dice& dice)
{
    canvas.shadow({0, 0}, 50, 9, 0.2);
    for (const double lean : {-32, 28, -3}) {
        // The more a crystal leans, the smaller it is: -32 gives a scale of 0.53 to 0.68, -3 gives
        // 0.82 to 0.97. Its foot moves by half the lean, so the crystals fan out.
        const auto saved = canvas.place({lean / 2, 0}, dice.roll(0.85, 1) - std::abs(lean) / 100, lean);
        canvas.path("M-10 2 L-15 -72 L0 -100 L15 -72 L10 2 Z").fill(color);
        canvas.path("M-10 2 L-15 -72 L0 -100 L-1 -68 L0 2 Z").fill(color.lighter(0.6));
    }
}

void drawGrave(Canvas& canvas, Color color, Dice& dice)
{
    canvas.shadow({4, 0}, 50, 10, 0.45);
    // Comes after the shadow, which therefore stays level. The turn is still in force when the
    // function returns.
    canvas.rotate(dice.roll(-9, 9));
    if (dice.roll() < 0.4) {
        fillShaded(canvas.path(
                       "M-9 0 L-9 -58 L-30 -58 L-30 -76 L-9 -76 L-9 -100 L9 -100 L9 -76 L30 -76 L30 -58 L9 -58 L9 0 Z"),
                   color, 2);
    } else {
        fillShaded(canvas.arch({-27, -78, 54, 78}), color, 2);
        canvas.path("M-13 -50 L13 -50 M-16 -39 L16 -39 M-10 -28 L10 -28").stroke(color.darker(0.45), 3);
    }
    fillShaded(canvas.rect({-33, -9, 66, 11}, 2), color.darker(0.2), 2);
}

void drawColumn(Canvas& canvas, Color color, Dice& dice)
{
    canvas.shadow({5, 0}, 24, 4, 0.35);
    const bool isWhole = dice.roll() < 0.5;
    // A broken column takes one more roll than a whole one. Its top slants from 6 above this
    // height to 6 below it, and the grooves begin at 7 below, clear of the break.
    const double top = isWhole ? -92 : dice.roll(-66, -30);
    canvas.polygon(
        {{-9, -6}, {-8, top}, {-2, isWhole ? top : top - 6}, {2, top + 1}, {8, isWhole ? top : top + 6}, {9, -6}});
    fillShaded(canvas, color, 0.5);
    for (const double x : {-4.5, 0.0, 4.5})
        canvas.line({{x, -9}, {x, top + 7}}).stroke(color.darker(0.25), 0.8);
    fillShaded(canvas.rect({-13, -7, 26, 8}, 1), color, 0.5);
    if (isWhole)
        fillShaded(canvas.path("M-8 -90 L-13 -96 L-13 -101 L13 -101 L13 -96 L8 -90 Z"), color, 0.5);
}

void drawBrazier(Canvas& canvas, Color color, Dice& dice)
{
    canvas.shadow({0, 0}, 22, 4, 0.4);
    fillShaded(canvas.path("M-13 0 Q-3 -8 -3 -44 L3 -44 Q3 -8 13 0 Z"), IRON, 1);
    // One roll picks a frozen moment of the flicker. The bowl is drawn afterwards to cover the
    // flame's foot.
    drawFlame(canvas, {0, -50}, 28, dice.roll(), color);
    fillShaded(canvas.path("M-17 -54 L17 -54 Q13 -41 0 -41 Q-13 -41 -17 -54 Z"), IRON, 1);
}

void drawLavaPool(Canvas& canvas, Color color, Dice& dice)
{
    // Flattens the round drawing into a puddle seen from the side, glow and gradient included. The
    // scale is not undone here.
    canvas.scale(1, dice.roll(0.16, 0.24));
    canvas.glow({}, 64, color.faded(0.7));
    canvas.path("M-48 0 Q-40 -26 -14 -18 Q10 -34 26 -14 Q56 -8 42 12 Q24 30 0 18 Q-34 28 -48 0 Z")
        .fill(Paint::radial({}, 50, {HOLY, GOLD, color, color.darker(0.3)}));
}

} // namespace pack
