/*
 * Paints one frame of a burst effect. paintBurst turns the frame number into a time, puts the
 * origin in the middle of the box and calls the style function that STYLES lists under the layer's
 * name for it. Several styles share scatter for motes flying outwards or raise for motes drifting
 * up. A style keeps nothing between frames: the dice start from the same number each time, so a
 * mote follows one path through the whole burst.
 */
#include "StandIn/Assets/Drawing/Cartoon.h"
#include "StandIn/Assets/Drawing/Dice.h"
#include "StandIn/Assets/Painters/Painters.h"

// Every style draws around the origin within a radius of 50, at a time from just above 0 to 1.

namespace pack {
namespace {

constexpr std::string_view SPARK = "M0 -10 Q1 -1 10 0 Q1 1 0 10 Q-1 1 -10 0 Q-1 -1 0 -10 Z";
constexpr std::string_view SHARD = "M0 -14 L4.5 -3 L0 9 L-4.5 -3 Z";
constexpr std::string_view TONGUE = "M0 10 C-12 9 -9 -3 -4 -7 Q-3 -3 -1 -4 Q-3 -11 3 -17 Q3 -9 7 -4 C11 3 8 10 0 10 Z";

void drawMote(Canvas& canvas, std::string_view path, Color color)
{
    canvas.path(std::string(path)).fill(color).stroke(color.darker(0.5), 0.8);
    // The same path at half size and one unit lower makes the pale core.
    const auto core = canvas.place({0, 1}, 0.5);
    canvas.path(std::string(path)).fill(color.lighter(0.8));
}

/// Motes that fly outwards, pointing the way they go.
void scatter(Canvas& canvas, std::string_view path, Color color, double time, int count, double size)
{
    // Seeding with the count repeats the rolls in every frame. Equal counts also give equal
    // patterns, so the two slashes of a blast differ only by their turn.
    Dice dice(count);
    for (int i = 0; i < count; ++i) {
        // Five motes get sectors of 72 degrees, and the roll moves each by at most 0.6 of that, so
        // neighbours stay at least 28.8 degrees apart.
        const auto ray = canvas.place({0, 0}, 1, 360.0 * (i + dice.roll(0, 0.6)) / count);
        // The root makes motes start fast and slow down: at time 0.25 they are already halfway.
        const double distance = dice.roll(24, 39) * std::sqrt(time);
        const auto mote = canvas.place({0, -distance}, size * dice.roll(0.7, 1.1) * (1.25 - 0.7 * time));
        drawMote(canvas, path, color);
    }
}

/// Motes that drift upwards.
void raise(Canvas& canvas, std::string_view path, Color color, double time, double size)
{
    constexpr int COUNT = 9;
    Dice dice(3);
    for (int i = 0; i < COUNT; ++i) {
        // The columns come in the order 0, 4, 8, 3, 7, 2, 6, 1, 5, each once, so motes painted one
        // after the other do not crowd together.
        const Point place{(i * 4 % COUNT - 4) * 7.0, dice.roll(8, 30) - time * dice.roll(22, 48)};
        // The sine makes a mote swell from about half size to full size at time 0.5 and shrink
        // back by the end.
        const auto mote = canvas.place(place, size * dice.roll(0.6, 1.2) * std::sin(TURN * (0.08 + 0.34 * time)));
        drawMote(canvas, path, color);
    }
}

void slash(Canvas& canvas, Color color, double time)
{
    {
        // The block ends the turn and the scaling before the sparks are scattered.
        const auto cut = canvas.place({0, 0}, 0.6 + 0.4 * time, 20 * time);
        canvas.path("M-30 -40 Q22 -18 28 42 Q4 -6 -30 -40 Z").stroke(color.faded(0.5), 4).fill(WHITE);
    }
    scatter(canvas, SPARK, color, time, 5, 0.7);
}

void blast(Canvas& canvas, Color color, double time)
{
    const double radius = 22 + 25 * time;
    canvas.star({0, 0}, 10, radius, radius * 0.45).fill(Paint::radial({0, 0}, radius, {WHITE, GOLD, color}));
    for (const double degrees : {0.0, 80.0}) {
        const auto turned = canvas.place({0, 0}, 1, degrees);
        slash(canvas, color, time);
    }
}

void flames(Canvas& canvas, Color color, double time)
{
    raise(canvas, TONGUE, color, time, 1.5);
}

void bubbles(Canvas& canvas, Color color, double time)
{
    raise(canvas, "O 0 0 8 8", color, time, 1.1);
}

void shards(Canvas& canvas, Color color, double time)
{
    scatter(canvas, SHARD, color, time, 9, 1.2);
}

void sparks(Canvas& canvas, Color color, double time)
{
    raise(canvas, SPARK, color, time, 1.2);
}

void rays(Canvas& canvas, Color color, double time)
{
    {
        const auto turning = canvas.place({0, 0}, 0.55 + 0.45 * time, 30 * time);
        canvas.star({0, 0}, 12, 50, 13).fill(Paint::radial({0, 0}, 50, {WHITE, color, color.faded(0.3)}));
    }
    scatter(canvas, SPARK, color, time, 8, 0.6);
}

void stars(Canvas& canvas, Color color, double time)
{
    constexpr int COUNT = 4;
    canvas.ellipse({0, -24}, 34, 10).stroke(color.faded(0.6), 2);
    for (int i = 0; i < COUNT; ++i) {
        // Over one burst each star moves a quarter turn, to where the next one began, so the
        // frames can repeat without a jump. That is why this style does not fade.
        const double angle = TURN * (i + time) / COUNT;
        const double radius = 10 + 2.5 * std::sin(angle);
        shade(canvas.star({34 * std::cos(angle), 10 * std::sin(angle) - 24}, 5, radius, radius / 2), color);
    }
}

void smoke(Canvas& canvas, Color color, double time)
{
    Dice dice(7);
    for (int i = 0; i < 9; ++i) {
        const double distance = dice.roll(14, 30) * std::sqrt(time);
        const Point centre{distance * std::cos(i * 0.7), distance * std::sin(i * 0.7) * 0.7};
        const double radius = dice.roll(11, 17) * (0.6 + 0.4 * time);
        canvas.circle(centre, radius)
            .fill(Paint::vertical(centre.y - radius, centre.y + radius, {color.lighter(0.3), color}));
    }
    scatter(canvas, SHARD, STEEL, time, 7, 0.6);
}

struct Style
{
    std::string_view name;
    void (*draw)(Canvas&, Color, double time);
    double glow;
    bool fades = true;
};

constexpr Style STYLES[] = {
    {"slash", slash, 0.3},     {"blast", blast, 0.5},      {"flames", flames, 0.5},
    {"bubbles", bubbles, 0.4}, {"shards", shards, 0.5},    {"rays", rays, 0.6},
    {"sparks", sparks, 0.4},   {"stars", stars, 0, false}, {"smoke", smoke, 0},
};

} // namespace

void paintBurst(Canvas& canvas, const Layer& layer)
{
    const Style& style = layer.choice("style", STYLES);
    const Color color = layer.color("color", GOLD);
    // Five frames give 0.2, 0.4 and so on to 1, never 0. The 1.0 also keeps the division from
    // being done in integers.
    const double time = (layer.frame + 1.0) / layer.frames;
    const auto saved = canvas.place(layer.box().centre(), std::min(layer.width, layer.height) / 106);
    // Opacity stays full until about time 0.65, then falls to 0.4 in the last frame.
    canvas.group(style.fades ? std::min(1.0, 2.1 - 1.7 * time) : 1, [&] {
        canvas.glow({0, 0}, 48, color.faded(style.glow));
        style.draw(canvas, color, time);
    });
}

} // namespace pack
