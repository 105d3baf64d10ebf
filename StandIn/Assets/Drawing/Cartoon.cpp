/*
 * Turns a list of pieces into drawing calls: each piece's path becomes the canvas's current shape
 * and is then finished by its kind. Pieces are drawn in list order, so later ones cover earlier
 * ones.
 */
#include "StandIn/Assets/Drawing/Cartoon.h"

#include <algorithm>

namespace pack {
namespace {

constexpr double PEN = 1.3;
constexpr Color RIM_SHADOW = 0x2c1c3c;

} // namespace

void shade(Canvas& canvas, Color color)
{
    cairo_t* cairo = canvas.context();
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(cairo, &left, &top, &right, &bottom);
    // Small shapes get a thinner rim: 10 by 40 gives 1.6, and from a shorter side of 18.75 on it
    // stays at 3.
    const double rim = std::min(3.0, 0.16 * std::min(right - left, bottom - top));
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(cairo_copy_path(cairo), cairo_path_destroy);
    const auto traceAgain = [&] {
        cairo_new_path(cairo);
        cairo_append_path(cairo, path.get());
    };

    canvas.fill(color.mixed(RIM_SHADOW, 0.3));
    {
        // The same shape again, moved towards the light, leaves a rim of shadow.
        const auto saved = canvas.save();
        // Clipping comes before the move, so the clip stays on the original outline while the
        // retraced path shifts.
        canvas.clip().translate(rim, -rim);
        traceAgain();
        canvas.fill(Paint::vertical(top, bottom + 1, {color.lighter(0.28), color, color}));
    }
    traceAgain();
    canvas.stroke(INK.mixed(color, 0.15), PEN);
}

void draw(Canvas& canvas, const Piece& piece)
{
    canvas.path(std::string(piece.path));
    switch (piece.finish) {
    case Shaded: shade(canvas, piece.color); break;
    case Flat: canvas.fill(piece.color); break;
    case Inked: canvas.stroke(piece.color, PEN); break;
    }
}

void draw(Canvas& canvas, const Cartoon& cartoon)
{
    for (const Piece& piece : cartoon)
        draw(canvas, piece);
}

} // namespace pack
