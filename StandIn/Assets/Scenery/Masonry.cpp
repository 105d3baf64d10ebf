/*
 * Draws walls, wooden things, flames and other furnishings, each built from a few filled and
 * stroked paths. The fill helpers work on whatever shape the canvas currently holds: they lay a
 * texture within it, then finish adds side light and an outline on top. The draw functions set up
 * a shape, hand it to a fill helper and paint details over it, so the order of calls decides what
 * covers what. Small objects are drawn at a fixed size around the origin and scaled to the wanted
 * height by place.
 */
#include "StandIn/Assets/Scenery/Masonry.h"

#include "StandIn/Assets/Drawing/Dice.h"

namespace pack {
namespace {

// Runs after the texture, so the shade falls across all stones or planks together instead of on
// each one. It needs the outer shape to be the canvas's current one again, for the bounds as well
// as for the fill and the stroke.
void finish(Canvas& shape, Color color, double outline = 1.4)
{
    const Rect bounds = shape.bounds();
    shape.fill(Paint::horizontal(bounds.x, bounds.right(),
                                 {HOLY.faded(0.14), HOLY.faded(0), Color(0x1a0c28, 0.12), Color(0x1a0c28, 0.36)}));
    shape.stroke(color.darker(0.78), outline);
}

// One roll gives both direction and strength: -0.05 darkens by 0.05, 0.05 lightens by 0.05. The
// range reaches a little further towards dark.
Color varied(Color color, Dice& dice)
{
    const double change = dice.roll(-0.13, 0.1);
    return change < 0 ? color.darker(-change) : color.lighter(change);
}

} // namespace

void fillShaded(Canvas& shape, Color color, double outline)
{
    finish(shape.fill(color), color, outline);
}

void fillStones(Canvas& shape, Color color, double course)
{
    // The dark base stays visible between the inset stones as mortar.
    shape.fill(color.darker(0.4)).within([&](const Rect& bounds) {
        Dice dice(3);
        // Rows rise from the bottom, so a cut-off row ends up at the top. With bounds from 0 to
        // 100 and a course of 30, rows start at 70, 40, 10 and -20. The course must be above zero,
        // or the loop never ends.
        for (double y = bounds.bottom() - course; y > bounds.y - course; y -= course) {
            // Each row starts up to one course left of the edge. A stone is at least 1.3 courses
            // long, so the first one still reaches into the shape, and the joints of neighbouring
            // rows seldom line up.
            for (double x = bounds.x - dice.roll(0, course); x < bounds.right();) {
                const double length = course * dice.roll(1.3, 2.3);
                shape.rect(Rect{x, y, length, course}.inset(0.25 + course / 36), course / 5).fill(varied(color, dice));
                x += length;
            }
        }
    });
    finish(shape, color);
}

void fillShingles(Canvas& shape, Color color, double course)
{
    shape.fill(color).within([&](const Rect& bounds) {
        Dice dice(4);
        int row = 0;
        // Each shingle is two courses tall but rows are one course apart, so every row covers the
        // upper half of the row below. Going from the bottom up is what leaves the rounded lower
        // ends showing.
        for (double y = bounds.bottom(); y > bounds.y; y -= course) {
            // Odd rows, the first included, are shifted left by 0.65 courses, half a shingle.
            for (double x = bounds.x - ++row % 2 * course * 0.65; x < bounds.right(); x += course * 1.3) {
                shape.rect({x, y - 2 * course, course * 1.3, 2 * course}, course * 0.55)
                    .fill(varied(color, dice))
                    .stroke(color.darker(0.45), 0.8);
            }
        }
    });
    finish(shape, color);
}

void fillPlanks(Canvas& shape, Color color, double width)
{
    // Needs no base coat, because the planks cover the full bounds without gaps.
    shape.within([&](const Rect& bounds) {
        Dice dice(5);
        for (double x = bounds.x; x < bounds.right(); x += width)
            shape.rect({x, bounds.y, width, bounds.height})
                .fill(varied(color, dice))
                .stroke(color.darker(0.5), 0.6 + width / 30);
    });
    finish(shape, color);
}

// Needs at least one bay, since the wall's width is divided by their number. The braces rise from
// the lower corners to the top of the first post inwards; with a single bay they cross.
void drawTimberFrame(Canvas& canvas, const Rect& wall, int bays)
{
    fillShaded(canvas.rect(wall), 0xf2e2bd);
    const double bay = wall.width / bays;
    for (int i = 0; i < bays; ++i)
        canvas.rect({wall.x + i * bay, wall.y, bay, wall.height}).stroke(TIMBER, 3);
    canvas.line({{wall.x, wall.bottom()}, {wall.x + bay, wall.y}}).stroke(TIMBER, 2.4);
    canvas.line({{wall.right(), wall.bottom()}, {wall.right() - bay, wall.y}}).stroke(TIMBER, 2.4);
    // Laid last, this shadow darkens the beams as well as the plaster along the top 16 units.
    canvas.rect(wall).fill(Paint::vertical(wall.y, wall.y + 16, {INK.faded(0.45), INK.faded(0)}));
}

// The top edge is split into an odd number of equal parts, so it begins and ends with a tooth. A
// wall 100 wide with a course of 10 gets 3 + 1 = 4 teeth and 3 gaps, each about 14.3 wide, with
// the gaps 12 deep.
void drawBattlements(Canvas& canvas, const Rect& wall, Color color, double course)
{
    const int teeth = static_cast<int>(wall.width / (3 * course)) + 1;
    const double tooth = wall.width / (2 * teeth - 1);
    std::vector<Point> outline{{wall.right(), wall.bottom()}, {wall.x, wall.bottom()}};
    for (int i = 0; i < 2 * teeth - 1; ++i) {
        const double y = wall.y + i % 2 * course * 1.2;
        outline.insert(outline.end(), {{wall.x + i * tooth, y}, {wall.x + (i + 1) * tooth, y}});
    }
    fillStones(canvas.polygon(outline), color, course);
}

void drawWindow(Canvas& canvas, const Rect& rect, Color light)
{
    const Point centre = rect.centre();
    const double frame = 1 + rect.width / 14;
    canvas.arch(rect).fill(Paint::vertical(rect.y, rect.bottom(), {light, light.lighter(0.65)})).stroke(WOOD, frame);
    canvas.line({{centre.x, rect.y}, {centre.x, rect.bottom()}}).stroke(WOOD, frame * 0.6);
    canvas.line({{rect.x, centre.y}, {rect.right(), centre.y}}).stroke(WOOD, frame * 0.6);
    canvas.rect({rect.x - frame, rect.bottom(), rect.width + 2 * frame, frame * 1.3}).fill(TIMBER);
    // The glow comes last so that it also falls on the frame and the sill.
    canvas.glow(centre, rect.height * 1.2, light.faded(0.22));
}

void drawDoor(Canvas& canvas, const Rect& rect, Color color)
{
    // The arch remains the current shape after this stroke, and fillPlanks then fills it, hiding
    // the inner half of the dark line.
    canvas.arch(rect).stroke(INK.faded(0.6), 4);
    fillPlanks(canvas, color, rect.width / 4);
    for (const double share : {0.4, 0.8})
        canvas.rect({rect.x, rect.y + rect.height * share, rect.width, rect.height / 18}).fill(IRON);
    canvas.circle({rect.x + rect.width * 0.76, rect.y + rect.height * 0.62}, rect.width / 13).fill(GOLD);
}

void drawFlame(Canvas& canvas, Point foot, double height, double time, Color color)
{
    const auto saved = canvas.place(foot, height / 100);
    canvas.glow({0, -40}, 170 + 10 * std::sin(TURN * time), color.faded(0.42));
    double phase = TURN * time;
    // Three tongues from outside to inside. The lean and the scale are never undone within the
    // loop, so each tongue sits inside the bent space of the one before: 100, 66 and about 44
    // units tall before stretching.
    for (const Color shade : {color.darker(0.1), color.mixed(GOLD, 0.55), color.lighter(0.85)}) {
        // Shears sideways in proportion to height and stretches upwards, so the foot at the origin
        // stays put while the tip sways by up to 12 units. The sines use whole multiples of the
        // phase, which is why whole times look alike.
        const cairo_matrix_t lean{1, 0, 0.12 * std::sin(phase), 1 + 0.09 * std::sin(2 * phase), 0, 0};
        cairo_transform(canvas.context(), &lean);
        canvas
            .path("M0 0 C-38 0 -38 -36 -24 -62 Q-20 -48 -13 -46 Q-16 -78 4 -100 Q4 -74 17 -56 Q22 -60 23 -70 "
                  "C40 -36 38 0 0 0 Z")
            .fill(shade);
        canvas.scale(0.68, 0.66);
        phase += 2;
    }
}

void drawTorch(Canvas& canvas, Point at, double height, double time, Color color)
{
    const auto saved = canvas.place(at, height / 100);
    fillShaded(canvas.path("M-7 0 L7 0 L4 48 L-4 48 Z"), BROWN, 2);
    drawFlame(canvas, {0, -4}, 54, time, color);
    // Drawn after the flame, to hide its foot and the top of the handle.
    fillShaded(canvas.path("M-16 -8 L16 -8 L9 8 L-9 8 Z"), IRON, 2);
}

void drawBanner(Canvas& canvas, const Rect& rect, Color color, double sway)
{
    const double middle = rect.centre().x;
    canvas.polygon({{rect.x, rect.y},
                    {rect.right(), rect.y},
                    {rect.right() + sway, rect.bottom()},
                    {middle + sway, rect.bottom() - rect.width * 0.4},
                    {rect.x + sway, rect.bottom()}});
    fillShaded(canvas, color, 1);
    // The star hangs 0.38 of the way down and so moves with 0.4 of the sway, while the top edge
    // stays fixed.
    canvas.star({middle + sway * 0.4, rect.y + rect.height * 0.38}, 4, rect.width * 0.36, rect.width * 0.13).fill(GOLD);
    canvas.line({{rect.x - 2, rect.y}, {rect.right() + 2, rect.y}}).stroke(BRASS, 1 + rect.width / 12);
}

void drawBarrel(Canvas& canvas, Point foot, double height)
{
    const auto saved = canvas.place(foot, height / 40);
    canvas.shadow({3, 0}, 22, 5);
    fillPlanks(canvas.path("M-12 -38 Q-20 -19 -12 -1 Q0 3 12 -1 Q20 -19 12 -38 Z"), 0x9a6634, 6);
    canvas.path("M-15 -29 Q0 -25 15 -29 M-15 -10 Q0 -6 15 -10").stroke(IRON, 2.6);
    fillShaded(canvas.ellipse({0, -38}, 12, 3), 0xb5824a, 1);
}

void drawCrate(Canvas& canvas, Point foot, double height)
{
    const auto saved = canvas.place(foot, height / 40);
    canvas.shadow({3, 0}, 28, 5);
    fillPlanks(canvas.rect({-20, -40, 40, 40}), 0xa87a44, 8);
    // The same path is stroked twice; the narrower light stroke leaves a dark rim of 1 on both
    // sides.
    canvas.path("M-17 -37 L17 -37 L17 -3 L-17 -3 Z M-17 -3 L17 -37").stroke(WOOD, 6).stroke(Color(0xbb8d52), 4);
}

void drawAnvil(Canvas& canvas, Point foot, double height)
{
    const auto saved = canvas.place(foot, height / 50);
    canvas.shadow({2, 0}, 30, 6);
    fillPlanks(canvas.path("M-16 -22 L16 -22 L19 -1 Q0 4 -19 -1 Z"), BROWN, 6);
    fillShaded(canvas.path("M-38 -48 L26 -50 L26 -41 Q10 -40 9 -33 Q9 -28 17 -26 L17 -22 L-17 -22 L-17 -26 "
                           "Q-9 -28 -9 -33 Q-10 -38 -18 -39 Q-31 -40 -38 -48 Z"),
               0x6a7182, 1.1);
    canvas.path("M-32 -47 L24 -48.4").stroke(STEEL.lighter(0.5), 1.4);
}

// Unlike the props that stand on a foot, this one is centred on its point. The lighter left and
// darker right facets leave a triangle at the top in the plain colour.
void drawCrystal(Canvas& canvas, Point centre, double height, Color color)
{
    const auto saved = canvas.place(centre, height / 40);
    canvas.glow({}, 46, color.faded(0.5));
    canvas.path("M0 -20 L10 -7 L8 10 L0 20 L-8 10 L-10 -7 Z").fill(color).stroke(color.darker(0.6), 1);
    canvas.path("M0 -20 L-2 -4 L0 20 L-8 10 L-10 -7 Z").fill(color.lighter(0.55));
    canvas.path("M-2 -4 L10 -7 L8 10 L0 20 Z").fill(color.darker(0.2));
}

} // namespace pack
