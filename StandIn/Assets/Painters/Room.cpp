/*
 * Paints one of five interiors in fixed scene coordinates, which paintRoom scales to the layer and
 * clips. Each room has a function that builds it from back to front: wall, floor and beams, then
 * shelves, fires and furniture from shared helpers. The time passed down moves flames, sparks,
 * lanterns and banners, while the chance in the sparks comes from a fixed seed. A shade towards
 * the edges is laid over the finished room.
 */
#include "StandIn/Assets/Drawing/Glyph.h"
#include "StandIn/Assets/Drawing/Materials.h"
#include "StandIn/Assets/Painters/Painters.h"
#include "StandIn/Assets/Scenery/Horizons.h"
#include "StandIn/Assets/Scenery/Masonry.h"
#include "StandIn/Assets/Scenery/Props.h"

namespace pack {
namespace {

// The keeper stands at the left and the talk box covers the floor, so a room shows its best at the upper right.
constexpr double FLOOR = 290;
// Reaches 4 beyond the scene at the left, top and right, where the clip hides its edges, and ends
// exactly at FLOOR.
constexpr Rect WALL{-4, -4, 808, FLOOR + 4};

using Goods = std::initializer_list<const char*>;

void drawFloor(Canvas& canvas, Color color)
{
    const Rect floor{0, FLOOR, SCREEN.width, SCREEN.height - FLOOR};
    canvas.rect(floor).fill(Paint::vertical(FLOOR, SCREEN.height, {color.darker(0.45), color, color.darker(0.2)}));
    // The joints spread towards the viewer: one that starts 200 right of the middle at the wall
    // ends 440 right of it.
    for (double x = -400; x <= 400; x += 40)
        canvas.line({{400 + x, FLOOR}, {400 + x * 2.2, SCREEN.height}}).stroke(INK.faded(0.35), 2);
    // Each distance is 1.9 times the last, 12, 22.8, 43.3 and so on, so the boards seem longer the
    // nearer they are.
    for (double y = 12; y < floor.height; y *= 1.9)
        canvas.rect({0, FLOOR + y, SCREEN.width, 1.5}).fill(INK.faded(0.2));
}

void drawBeams(Canvas& canvas, std::initializer_list<double> posts)
{
    for (const double x : posts) {
        // The braces start at y 20 so that the ceiling beam, drawn last and reaching down to 28,
        // covers their upper ends.
        canvas.line({{x - 50, 20}, {x, 74}, {x + 50, 20}}).stroke(INK, 15).stroke(TIMBER, 12);
        fillPlanks(canvas.rect({x - 12, 0, 24, FLOOR + 4}), TIMBER, 12);
    }
    drawWood(canvas, {-10, -10, 820, 38}, 0, TIMBER);
}

// Sets the glyphs in a row from the left. The y of the point is the line they stand on, not their
// top.
void drawGoods(Canvas& canvas, Point left, double size, Goods goods)
{
    for (const char* emoji : goods) {
        drawGlyph(canvas, emoji, {left.x, left.y - size, size, size},
                  {.wash = WOOD.faded(0.12), .outlineWidth = 1.2, .standing = true});
        left.x += size + 6;
    }
}

void drawShelf(Canvas& canvas, Point left, Goods goods)
{
    constexpr double SIZE = 38;
    // Seven goods make a board 322 wide: 44 for each and 14 more, which leaves 10 free at both
    // ends since the last gap isn't used.
    const Rect board{left.x, left.y, goods.size() * (SIZE + 6) + 14, 9};
    canvas.rect({board.x + 3, board.bottom(), board.width, 18})
        .fill(Paint::vertical(board.bottom(), board.bottom() + 18, {INK.faded(0.5), INK.faded(0)}));
    // The goods reach 1 below the board's upper edge, and the board is drawn after them to cover
    // their feet.
    drawGoods(canvas, {left.x + 10, left.y + 1}, SIZE, goods);
    fillShaded(canvas.rect(board, 2), 0x9a6634);
}

void drawCounter(Canvas& canvas, const Rect& front, Goods goods)
{
    canvas.shadow({front.centre().x, front.bottom()}, front.width * 0.6, 16);
    fillPlanks(canvas.rect(front), BROWN, 26);
    // Here the top comes before the goods, unlike on a shelf: they stand 3 below its upper edge
    // and so appear to be on it, not behind it.
    fillShaded(canvas.rect({front.x - 10, front.y - 10, front.width + 20, 16}, 4), 0xb5824a, 2);
    drawGoods(canvas, {front.x + 12, front.y - 7}, 42, goods);
}

void drawHearth(Canvas& canvas, const Rect& mouth, Color stone, double time)
{
    const Rect body{mouth.x - 30, mouth.y - 30, mouth.width + 60, mouth.height + 34};
    // The chimney runs up to y 0, so this must be called in the scene's own coordinates, not in a
    // moved canvas.
    fillStones(
        canvas.polygon({{body.x + 40, 0}, {body.right() - 40, 0}, {body.right() - 10, body.y}, {body.x + 10, body.y}}),
        stone.darker(0.15), 18);
    fillStones(canvas.rect(body), stone, 20);
    fillShaded(canvas.rect({body.x - 8, body.y - 8, body.width + 16, 14}, 3), TIMBER, 2);
    const Point foot{mouth.centre().x, mouth.bottom() - 6};
    canvas.arch(mouth).stroke(INK, 14).stroke(stone.lighter(0.2), 10).fill(INK).within([&](const Rect&) {
        // The middle flame is drawn last, in front of the others, and is the tallest. The shift of
        // a third keeps them from flickering in step.
        for (const double side : {-1, 1, 0})
            drawFlame(canvas, {foot.x + side * mouth.width / 4, foot.y}, mouth.height * (side == 0 ? 0.74 : 0.48),
                      2 * time + side / 3);
        canvas.line({{foot.x - 44, foot.y + 3}, {foot.x + 30, foot.y - 5}}).stroke(INK, 13).stroke(WOOD, 9);
        canvas.line({{foot.x + 44, foot.y + 3}, {foot.x - 20, foot.y - 5}}).stroke(INK, 13).stroke(TIMBER, 9);
    });
    canvas.glow(foot, 330, FIRE.faded(0.26 + 0.04 * std::sin(2 * TURN * time)));
}

void drawLantern(Canvas& canvas, double x, double length, double time)
{
    // The lantern turns about its hook, so flame and glow swing along. The cosine goes from 5 at
    // time 0 to -5 at time 1 and is at rest at both ends, so time can run back without a jerk.
    const auto saved = canvas.place({x, 24}, 1, 5 * std::cos(TURN * time / 2));
    canvas.line({{0, 0}, {0, length}}).stroke(INK, 2.5);
    canvas.translate(0, length);
    canvas.path("M-13 10 L13 10 L10 42 L-10 42 Z").fill(LAMPLIGHT.faded(0.7)).stroke(INK, 3);
    drawFlame(canvas, {0, 39}, 22, 2 * time);
    fillShaded(canvas.path("M-18 11 L0 -3 L18 11 Z M-13 41 L13 41 L13 46 L-13 46 Z"), IRON);
    canvas.glow({0, 26}, 190, LAMPLIGHT.faded(0.3));
}

/// Sparks or bubbles on their way up.
void drawRising(Canvas& canvas, const Rect& area, double radius, Color color, double time)
{
    // The fixed seed gives the same sparks in each frame. The number and order of the rolls must
    // not depend on the time, or they would jump about.
    Dice dice(9);
    for (int i = 0; i < 16; ++i) {
        // Wraps round at the top: a roll of 0.9 at time 0.5 gives 1.1 and so 0.1. Sparks fade to
        // nothing as the height nears 1, which hides the jump.
        const double height = std::fmod(dice.roll() + time * 0.4, 1);
        const Point at{dice.roll(area.x, area.right()) + 8 * std::sin(7 * height + i),
                       area.bottom() - area.height * height};
        canvas.glow(at, radius * 4, color.faded(0.5 * (1 - height)));
        canvas.circle(at, radius * dice.roll(0.5, 1)).fill(color.lighter(0.5).faded(1 - height));
    }
}

void drawSmithy(Canvas& canvas, double time)
{
    fillStones(canvas.rect(WALL), 0x665a56, 26);
    drawFloor(canvas, 0x5c504a);
    drawBeams(canvas, {40, 770});
    drawWindow(canvas, {96, 84, 64, 100}, 0x8fc4ee);
    fillPlanks(canvas.rect({250, 84, 170, 104}, 4), TIMBER, 22);
    drawGoods(canvas, {260, 134}, 44, {"🗡", "🛡", "🪓"});
    drawGoods(canvas, {260, 182}, 44, {"🔨", "⛏", "⚔"});
    drawHearth(canvas, {520, 160, 150, 136}, 0x8a746a, time);
    drawRising(canvas, {545, 130, 100, 140}, 2.4, GOLD, time);
    drawBarrel(canvas, {744, 322}, 88);
    drawCrate(canvas, {90, 316}, 70);
    drawAnvil(canvas, {424, 336}, 112);
    canvas.line({{386, 224}, {456, 221}}).stroke(FIRE, 7).stroke(HOLY, 2.5);
    // Brightens from 0.45 to 0.65 as the time goes from 0 to 1.
    canvas.glow({420, 222}, 70, FIRE.faded(0.45 + 0.2 * time));
}

void drawWorkshop(Canvas& canvas, double time)
{
    constexpr Color BREW = 0x5cf0b0;
    fillStones(canvas.rect(WALL), 0x504872, 26);
    drawFloor(canvas, 0x453c62);
    drawBeams(canvas, {30, 780});
    drawWindow(canvas, {436, 52, 96, 132}, 0x4658b8);
    drawGlyph(canvas, "🌙", {490, 76, 30, 32});
    drawShelf(canvas, {70, 120}, {"📕", "📗", "🕯", "💀", "📜", "🧪", "🍄"});
    drawShelf(canvas, {70, 196}, {"🏺", "🌿", "📘", "⏳", "🧪", "📚", "🦉"});
    drawShelf(canvas, {574, 130}, {"⚗", "🧪", "📚", "🕯"});
    drawCounter(canvas, {630, 250, 130, 70}, {"📖", "🔮"});
    drawCrystal(canvas, {604, 192 + 8 * std::cos(TURN * time / 2)}, 50, 0xc88cff);

    // From here to the end of the function coordinates count from the ground under the cauldron,
    // so things placed in the room's own must come before this.
    const auto saved = canvas.place({484, 330});
    canvas.ellipse({0, -4}, 120, 24).stroke(BREW.faded(0.2), 9).stroke(BREW.faded(0.4 + 0.4 * time), 2);
    for (const double x : {-36, 0, 36})
        drawFlame(canvas, {x, 0}, 44, 2 * time + x / 100, PURPLE.lighter(0.2));
    fillShaded(canvas.path("M-56 -98 C-92 -50 -56 -16 0 -16 C56 -16 92 -50 56 -98 Z"), IRON.darker(0.2), 2);
    canvas.ellipse({0, -98}, 60, 14)
        .fill(Paint::radial({0, -98}, 60, {WHITE, BREW, TEAL}))
        .stroke(INK, 10)
        .stroke(IRON, 7);
    canvas.glow({0, -110}, 220, BREW.faded(0.3));
    drawRising(canvas, {-42, -220, 84, 120}, 6, BREW, time);
}

void drawGate(Canvas& canvas, double time)
{
    fillStones(canvas.rect(WALL), 0x8e887e, 28);
    drawFloor(canvas, 0x94866e);
    canvas.arch({380, 44, 250, FLOOR - 42}).stroke(INK, 38).stroke(STONE.lighter(0.2), 32).within([&](const Rect&) {
        Dice dice(5);
        drawForestHorizon(canvas, 0xbcdcb4, dice);
        canvas.rect({0, HORIZON, 800, 60}).fill(Paint::vertical(HORIZON, FLOOR, {0xa8d094, 0x5c9a3c}));
        canvas.path("M512 236 Q480 256 440 294 L580 294 Q520 258 518 236 Z").fill(Color(0xd8bf8c));
        // Listed from far to near, so that later trees cover earlier ones. The lower the foot, the
        // larger the tree: 0.55 at y 250 and 1.23 at y 280.
        for (const Point foot : {Point{446, 250}, Point{570, 254}, Point{400, 274}, Point{616, 280}}) {
            const auto saved = canvas.place(foot, (foot.y - 226) / 44);
            drawOak(canvas, 0x4a9438, dice);
        }
        for (double x = 393; x < 630; x += 28)
            fillShaded(canvas.polygon({{x - 4, 30}, {x + 4, 30}, {x + 4, 116}, {x, 130}, {x - 4, 116}}), IRON);
        for (const double y : {68, 100})
            fillShaded(canvas.rect({370, y, 270, 8}), IRON);
    });
    // Daylight on the floor, as wide at the top as the gateway, so the two have to be moved
    // together.
    canvas.path("M380 292 L630 292 L760 480 L240 480 Z")
        .fill(Paint::vertical(FLOOR, 480, {HOLY.faded(0.45), HOLY.faded(0)}));
    const double sway = 5 * std::cos(TURN * time / 2);
    drawBanner(canvas, {60, 50, 64, 160}, RED, sway);
    drawBanner(canvas, {220, 50, 64, 160}, BLUE, sway);
    drawBanner(canvas, {716, 84, 56, 130}, RED, -sway);
    drawTorch(canvas, {328, 170}, 90, 2 * time);
    drawTorch(canvas, {682, 170}, 90, 2 * time + 0.4);
    drawCrate(canvas, {760, 318}, 70);
    drawBarrel(canvas, {694, 322}, 72);
    drawBarrel(canvas, {50, 320}, 80);
}

void drawPlasteredRoom(Canvas& canvas, Color plaster)
{
    drawParchment(canvas, WALL, 0, plaster);
    // Ends 2 below FLOOR, so the floor has to be drawn afterwards to cover the overlap.
    fillPlanks(canvas.rect({-4, 216, 808, FLOOR - 214}), TIMBER, 30);
    fillShaded(canvas.rect({-4, 210, 808, 9}), BROWN);
    drawFloor(canvas, 0x8a5c34);
}

void drawStore(Canvas& canvas, double time)
{
    drawPlasteredRoom(canvas, 0x9aa878);
    drawBeams(canvas, {30, 330});
    drawWindow(canvas, {130, 76, 90, 112}, 0x8fc4ee);
    fillPlanks(canvas.rect({420, 54, 346, 236}, 4), WOOD, 34);
    drawShelf(canvas, {432, 116}, {"🗡", "🛡", "🏹", "👑", "🪓", "🥾", "🧤"});
    drawShelf(canvas, {432, 178}, {"🧪", "🍯", "📜", "💍", "🏺", "🗝", "🎒"});
    drawCounter(canvas, {396, 256, 350, 80}, {"⚖", "💰", "📖"});
    // Stands on the counter drawn before: 249 is its front's y of 256 less the 7 that drawCounter
    // uses.
    drawGoods(canvas, {640, 249}, 40, {"🧺", "🍎"});
    drawCrate(canvas, {84, 322}, 76);
    drawBarrel(canvas, {330, 322}, 78);
    drawLantern(canvas, 384, 62, time);
}

void drawInn(Canvas& canvas, double time)
{
    drawPlasteredRoom(canvas, 0xc9a472);
    drawBeams(canvas, {30, 470});
    drawWindow(canvas, {90, 78, 80, 108}, 0x8fc4ee);
    drawShelf(canvas, {240, 150}, {"🍷", "🧀", "🍯", "🫖"});
    drawHearth(canvas, {580, 180, 130, 116}, 0xa08c78, time);
    // These stand on the hearth's mantel, whose top is at 142: the mouth's y of 180 less 30 for
    // the stones and 8 for the ledge. Moving the hearth means moving them too.
    drawGoods(canvas, {572, 143}, 42, {"🕯", "🕰", "🏺"});
    canvas.ellipse({620, 330}, 130, 22).fill(RED.darker(0.25)).stroke(BRASS, 3);
    drawGlyph(canvas, "🐈", {716, 270, 60, 60}, {.outlineWidth = 1.2});
    drawCounter(canvas, {300, 256, 200, 80}, {"🍞", "🍺", "🍗", "🍲"});
    drawBarrel(canvas, {64, 324}, 88);
    drawLantern(canvas, 212, 46, time);
}

struct Room
{
    std::string_view name;
    void (*draw)(Canvas&, double time);
};

// The names are the same five as in the table of keepers, so one place value fits both painters.
constexpr Room ROOMS[] = {
    {"smithy", drawSmithy}, {"workshop", drawWorkshop}, {"gate", drawGate}, {"store", drawStore}, {"inn", drawInn},
};

} // namespace

void paintRoom(Canvas& canvas, const Layer& layer)
{
    canvas.scale(layer.width / SCREEN.width, layer.height / SCREEN.height);
    canvas.rect(SCREEN).clip();
    layer.choice("place", ROOMS).draw(canvas, layer.progress());
    // Centred right of the middle and above it, so the shade is weakest there and deepest towards
    // the lower left.
    canvas.rect(SCREEN).fill(Paint::radial({480, 200}, 560, {INK.faded(0), INK.faded(0.1), INK.faded(0.6)}));
}

} // namespace pack
