/*
 * Wraps cairo so that drawing goes straight into the pixels of an Image, without a copy. The shape
 * methods replace cairo's current path, while fill, stroke and clip leave it in place, so several
 * of them can follow one shape. Cairo's save and restore cover the clip, operator, source and
 * transformation but not the path. That is why a shape built under a temporary scale survives, and
 * why `within` keeps its own copy. The target image must outlive the canvas and keep its pixel
 * buffer.
 */
#include "StandIn/Assets/Drawing/Canvas.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace pack {
namespace {

// The surface borrows the pixels, so the image must stay alive and unresized while cairo refers to
// it. The const is cast away because cairo takes a writable pointer, even for a surface that
// serves as a source.
auto surfaceOver(const Image& image)
{
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data()));
    return std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4),
        cairo_surface_destroy);
}

void addPathSegment(cairo_t* context, char command, std::istream& data)
{
    const auto next = [&] {
        Point point;
        data >> point.x >> point.y;
        return point;
    };
    // One point is read before the command is looked at, so the caller must handle Z, which has
    // none.
    const Point first = next();
    if (command == 'M') {
        cairo_move_to(context, first.x, first.y);
    } else if (command == 'L') {
        cairo_line_to(context, first.x, first.y);
    } else if (command == 'Q') {
        Point start;
        cairo_get_current_point(context, &start.x, &start.y);
        const Point end = next();
        // Cairo has only cubic curves, so the quadratic control point is split in two, each two
        // thirds of the way from an end to it. From (0, 0) with "Q3 6 6 0" the controls become (2,
        // 4) and (4, 4).
        cairo_curve_to(context, (start.x + 2 * first.x) / 3, (start.y + 2 * first.y) / 3, (end.x + 2 * first.x) / 3,
                       (end.y + 2 * first.y) / 3, end.x, end.y);
    } else if (command == 'C') {
        const Point second = next();
        const Point end = next();
        cairo_curve_to(context, first.x, first.y, second.x, second.y, end.x, end.y);
    } else if (command == 'O') {
        const Point radius = next();
        cairo_save(context);
        cairo_translate(context, first.x, first.y);
        cairo_scale(context, radius.x, radius.y);
        // Without a new sub-path, cairo would join the arc to the previous point with a line.
        cairo_new_sub_path(context);
        cairo_arc(context, 0, 0, 1, 0, TURN);
        cairo_close_path(context);
        cairo_restore(context);
    } else {
        // An unknown letter, or numbers before any command, fails the stream, which makes `path`
        // throw.
        data.setstate(std::ios::failbit);
    }
}

} // namespace

Paint::Paint(Color color) : Paint(cairo_pattern_create_rgba(color.red, color.green, color.blue, color.alpha), {}) {}

// Takes ownership of the pattern; copies of the Paint share it. Three colours land at 0, 0.5 and
// 1. The lower limit of 1 on the divisor puts a single colour at 0 instead of dividing by zero.
Paint::Paint(cairo_pattern_t* pattern, const std::vector<Color>& colors) : m_pattern(pattern, cairo_pattern_destroy)
{
    double index = 0;
    for (const Color& color : colors) {
        cairo_pattern_add_color_stop_rgba(pattern, index++ / std::max(1.0, colors.size() - 1.0), color.red, color.green,
                                          color.blue, color.alpha);
    }
}

Paint Paint::linear(Point from, Point to, const std::vector<Color>& colors)
{
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), colors};
}

Paint Paint::vertical(double top, double bottom, const std::vector<Color>& colors)
{
    return linear({0, top}, {0, bottom}, colors);
}

Paint Paint::horizontal(double left, double right, const std::vector<Color>& colors)
{
    return linear({left, 0}, {right, 0}, colors);
}

Paint Paint::radial(Point centre, double radius, const std::vector<Color>& colors)
{
    return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), colors};
}

// The temporary surface is released at once, but the context holds its own reference to it.
Canvas::Canvas(Image& target) : m_context(cairo_create(surfaceOver(target).get()), cairo_destroy)
{
    cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
}

Canvas& Canvas::rect(const Rect& rect, double radius)
{
    cairo_new_path(context());
    // A radius over half the shorter side would make the corners overlap: a 100 by 20 rectangle
    // asked for 30 gets 10. Zero or negative radii, which callers reach by subtracting insets,
    // give square corners.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    if (radius <= 0) {
        cairo_rectangle(context(), rect.x, rect.y, rect.width, rect.height);
        return *this;
    }
    // The corners of the inset rectangle are the centres of the four arcs; cairo adds the straight
    // sides between them.
    const Rect core = rect.inset(radius);
    cairo_arc(context(), core.right(), core.bottom(), radius, 0, TURN / 4);
    cairo_arc(context(), core.x, core.bottom(), radius, TURN / 4, TURN / 2);
    cairo_arc(context(), core.x, core.y, radius, TURN / 2, TURN * 3 / 4);
    cairo_arc(context(), core.right(), core.y, radius, TURN * 3 / 4, TURN);
    cairo_close_path(context());
    return *this;
}

Canvas& Canvas::ellipse(Point centre, double radiusX, double radiusY)
{
    cairo_new_path(context());
    // Leaves an empty path, so a chained fill draws nothing, and keeps a zero scale, which cairo
    // treats as an error, away from the context.
    if (radiusX <= 0 || radiusY <= 0)
        return *this;
    // The scale is undone on return, before any stroke, so the pen keeps an even width around the
    // ellipse.
    const auto saved = place(centre);
    scale(radiusX, radiusY);
    cairo_arc(context(), 0, 0, 1, 0, TURN);
    cairo_close_path(context());
    return *this;
}

Canvas& Canvas::line(const std::vector<Point>& points)
{
    cairo_new_path(context());
    for (const Point& point : points)
        cairo_line_to(context(), point.x, point.y);
    return *this;
}

Canvas& Canvas::polygon(const std::vector<Point>& points)
{
    cairo_close_path(line(points).context());
    return *this;
}

Canvas& Canvas::star(Point centre, int rays, double outerRadius, double innerRadius)
{
    std::vector<Point> points;
    for (int i = 0; i < 2 * rays; ++i) {
        const double radius = i % 2 ? innerRadius : outerRadius;
        // Outer and inner points alternate at equal angles: five rays give ten points, 36 degrees
        // apart. Sine for x and minus cosine for y put angle 0 at the top.
        const double angle = TURN * i / (2 * rays);
        points.push_back({centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)});
    }
    return polygon(points);
}

Canvas& Canvas::arch(const Rect& rect)
{
    // Starts with the bottom edge, right to left. The arc then brings in the left side and closing
    // the path adds the right one.
    line({{rect.right(), rect.bottom()}, {rect.x, rect.bottom()}});
    cairo_arc(context(), rect.centre().x, rect.y + rect.width / 2, rect.width / 2, TURN / 2, TURN);
    cairo_close_path(context());
    return *this;
}

Canvas& Canvas::path(const std::string& data)
{
    cairo_new_path(context());
    std::string spaced = data;
    std::ranges::replace(spaced, ',', ' ');
    std::istringstream stream(spaced);
    char command = 0;
    // The end is tested again after skipping white space, so trailing blanks or empty data end the
    // loop instead of counting as a segment without numbers.
    while (!stream.eof() && !(stream >> std::ws).eof()) {
        if (std::isalpha(stream.peek()))
            stream >> command;
        else if (command == 'M' || command == 'Z')
            command = 'L';
        if (command == 'Z')
            cairo_close_path(context());
        else
            addPathSegment(context(), command, stream);
        if (stream.fail())
            throw std::invalid_argument("cannot read the path " + data);
    }
    return *this;
}

Canvas& Canvas::fill(const Paint& paint)
{
    cairo_set_source(context(), paint.pattern());
    cairo_fill_preserve(context());
    return *this;
}

Canvas& Canvas::stroke(const Paint& paint, double width)
{
    cairo_set_source(context(), paint.pattern());
    cairo_set_line_width(context(), width);
    cairo_stroke_preserve(context());
    return *this;
}

Canvas& Canvas::erase()
{
    // The colour passed to fill has no effect under CLEAR; the former operator returns when
    // `saved` goes.
    const auto saved = save();
    cairo_set_operator(context(), CAIRO_OPERATOR_CLEAR);
    return fill(BLACK);
}

// Narrows the clip already in force. Only restoring a saved state widens it again, so call `save`
// first if the clip must end.
Canvas& Canvas::clip()
{
    cairo_clip_preserve(context());
    return *this;
}

// `draw` may replace the path, hence the copy. The copy is added back before the saved state
// returns, so `draw` must leave the transformation as it found it.
Canvas& Canvas::within(const std::function<void(const Rect& bounds)>& draw)
{
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> shape(cairo_copy_path(context()),
                                                                             cairo_path_destroy);
    const auto saved = save();
    draw(clip().bounds());
    cairo_new_path(context());
    cairo_append_path(context(), shape.get());
    return *this;
}

Rect Canvas::bounds() const
{
    Point from;
    Point to;
    cairo_path_extents(context(), &from.x, &from.y, &to.x, &to.y);
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

void Canvas::glow(Point centre, double radius, Color color)
{
    const auto saved = save();
    cairo_set_operator(context(), CAIRO_OPERATOR_ADD);
    circle(centre, radius)
        .fill(Paint::radial(centre, radius,
                            {color, color.faded(0.5), color.faded(0.2), color.faded(0.05), color.faded(0)}));
}

void Canvas::shadow(Point centre, double radiusX, double radiusY, double opacity)
{
    if (radiusX <= 0 || radiusY <= 0)
        return;
    // The gradient is drawn on a unit circle and stretched with it, which makes it elliptical.
    const auto saved = place(centre);
    scale(radiusX, radiusY);
    circle({}, 1).fill(Paint::radial({}, 1, {BLACK.faded(opacity), BLACK.faded(opacity * 0.8), NONE}));
}

void Canvas::image(const Image& image, const Rect& where, double opacity)
{
    if (where.width <= 0 || where.height <= 0)
        return;
    // The source is part of the saved state, so the borrowed pixels are let go on return. The
    // image needs at least one pixel, as its size is a divisor below.
    const auto saved = place({where.x, where.y});
    scale(where.width / image.width, where.height / image.height);
    cairo_set_source_surface(context(), surfaceOver(image).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context()),
                             where.width > image.width ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(context(), opacity);
}

void Canvas::light(Color color)
{
    const auto saved = save();
    cairo_set_operator(context(), CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source(context(), Paint(color).pattern());
    cairo_paint(context());
}

void Canvas::group(double opacity, const std::function<void()>& draw, Color wash)
{
    // Drawing goes to a separate layer, so overlapping shapes don't show through each other when
    // the whole is faded. ATOP confines the wash to what was drawn, and popping the group brings
    // the old operator back.
    cairo_push_group(context());
    draw();
    if (wash.alpha > 0) {
        cairo_set_operator(context(), CAIRO_OPERATOR_ATOP);
        cairo_set_source(context(), Paint(wash).pattern());
        cairo_paint(context());
    }
    cairo_pop_group_to_source(context());
    cairo_paint_with_alpha(context(), opacity);
}

// The pointer doesn't own the context; its deleter calls cairo_restore. Results must be destroyed
// in the reverse order of their creation.
Canvas::Saved Canvas::save()
{
    cairo_save(context());
    return {context(), cairo_restore};
}

Canvas::Saved Canvas::place(Point origin, double scale, double degrees)
{
    auto saved = save();
    // The last call acts on a point first. With origin (10, 0), scale 2 and 90 degrees, (1, 0) is
    // scaled to (2, 0), turned to (0, 2) and moved to (10, 2).
    translate(origin.x, origin.y);
    rotate(degrees);
    this->scale(scale, scale);
    return saved;
}

} // namespace pack
