/*
 * Turns a picture's list of layers into an image. Each layer names a painter, which is looked up
 * in a table together with the options it accepts. paintLayer works out the layer's box and moves
 * the canvas so that the painter can draw from (0, 0), and paint ties errors to the layer's
 * origin.
 */
#include "StandIn/Assets/Painters/Painters.h"

#include <algorithm>

namespace pack {
namespace {

struct Painter
{
    std::string_view name;
    void (*paint)(Canvas&, const Layer&);
    const char* options;
};

// The space at the end is needed, as a painter's own options are appended directly.
constexpr const char* COMMON_OPTIONS = "at size rect inset repeat alpha rotate scale mirror ";

constexpr Painter PAINTERS[] = {
    {"panel", paintPanel, "style color rim border radius font head"},
    {"button", paintButton, "color font glyph icon radius pressed"},
    {"tab", paintTab, "color font pressed"},
    {"bar", paintBar, "color radius empty"},
    {"slot", paintSlot, "color rim hollow"},
    {"digits", paintDigits, "color outline"},
    {"emblem", paintEmblem, "shape color rim glyph font"},

    {"figure", paintFigure, "look action view"},
    {"sword", paintSword, "sheet action"},
    {"creature", paintCreature, "look action view"},
    {"burst", paintBurst, "style color"},
    {"trinket", paintTrinket, "shape color trim"},
    {"landscape", paintLandscape, "land seed road walk light"},
    {"village", paintVillage, ""},
    {"building", paintBuilding, "place halo"},
    {"room", paintRoom, "place"},
    {"keeper", paintKeeper, "place"},

    {"text", paintText, "font color outline stroke left right serif wrap title"},
    {"glyph", paintGlyph, "tint wash outline stroke standing"},
    {"box", paintBox, "color to line stroke radius"},
    {"shape", paintShape, "path color to line stroke"},
    {"hole", paintHole, "radius rim"},
    {"glow", paintGlow, "color"},
};

const Painter& painterOf(const Layer& layer)
{
    const auto* painter = std::ranges::find(PAINTERS, layer.painter, &Painter::name);
    if (painter == std::end(PAINTERS))
        throw SourceError(layer.origin, "there is no painter '" + layer.painter + "'");
    layer.allowOnly(std::string(COMMON_OPTIONS) + painter->options);
    return *painter;
}

/// Manifests count y upwards, as the screens do; the result is the canvas's, y down.
Rect boxOf(const Layer& layer, const Asset& picture)
{
    Rect box;
    if (layer.has("rect")) {
        const auto rect = layer.numbers("rect", 4);
        box = {rect[0], rect[1], rect[2], rect[3]};
    } else {
        const Point size = layer.point("size", {double(picture.width), double(picture.height)});
        box = Rect::around(layer.point("at", {picture.width / 2.0, picture.height / 2.0}), size.x, size.y);
    }
    // Flips the box: in a picture 100 high, a rect at y 10 with height 20 ends at 30 and so gets y
    // 70.
    box.y = picture.height - box.bottom();
    return box.inset(layer.number("inset", 0));
}

// Takes its own copy of the layer, because the box's size is written into it for the painter.
void paintLayer(Canvas& canvas, Layer layer, const Asset& picture)
{
    const Painter& painter = painterOf(layer);
    const Rect box = boxOf(layer, picture);
    layer.width = box.width;
    layer.height = box.height;
    const double opacity = layer.number("alpha", 1);
    const double scale = layer.number("scale", 1);
    // Comes after the checks on name and options, so a hidden layer's mistakes are still reported.
    // A scale of 0 would also give cairo a matrix it can't invert.
    if (opacity <= 0 || scale <= 0)
        return;

    const auto repeat = layer.has("repeat") ? layer.numbers("repeat", 3) : std::vector<double>{1, 0, 0};
    for (int i = 0; i < repeat[0]; ++i) {
        // The repeat option holds a count and a step, y upwards: with 3, 40, 10 the third copy is
        // 80 to the right and 20 higher.
        const Point centre = box.moved(i * repeat[1], -i * repeat[2]).centre();
        // Placed by its centre, so that scaling, turning and mirroring leave the centre where it
        // is. The translation below then moves the origin to the box's corner.
        const auto saved = canvas.place(centre, scale, layer.number("rotate", 0));
        if (layer.flag("mirror"))
            canvas.scale(-1, 1);
        canvas.translate(-box.width / 2, -box.height / 2);
        if (opacity < 1)
            canvas.group(opacity, [&] { painter.paint(canvas, layer); });
        else
            painter.paint(canvas, layer);
    }
    // A cairo context keeps its first error and ignores later drawing, so one check after the
    // painting is enough. The exception is a logic_error, which paint catches to add the origin.
    if (const cairo_status_t status = cairo_status(canvas.context()))
        throw std::invalid_argument(cairo_status_to_string(status));
}

} // namespace

Image paint(const Asset& picture)
{
    Image image(picture.width, picture.height);
    Canvas canvas(image);
    for (const Layer& layer : picture.layers) {
        try {
            paintLayer(canvas, layer, picture);
        } catch (const std::logic_error& error) {
            throw SourceError(layer.origin, error.what());
        }
    }
    return image;
}

} // namespace pack
