#pragma once

#include "StandIn/Assets/Drawing/Color.h"
#include "StandIn/Assets/Drawing/Image.h"

#include <cairo.h>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace pack {

constexpr double TURN = 2 * std::numbers::pi;

struct Point
{
    double x = 0;
    double y = 0;
};

struct Rect
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect around(Point centre, double width, double height)
    {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    Rect inset(double dx, double dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
    Rect inset(double margin) const { return inset(margin, margin); }
    Rect moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
};

/// A colour, or a gradient through evenly spaced colours.
class Paint
{
public:
    Paint(Color color);
    static Paint linear(Point from, Point to, const std::vector<Color>& colors);
    static Paint vertical(double top, double bottom, const std::vector<Color>& colors);
    static Paint horizontal(double left, double right, const std::vector<Color>& colors);
    static Paint radial(Point centre, double radius, const std::vector<Color>& colors);

    cairo_pattern_t* pattern() const { return m_pattern.get(); }

private:
    Paint(cairo_pattern_t* pattern, const std::vector<Color>& colors);

    std::shared_ptr<cairo_pattern_t> m_pattern;
};

/// Draws into an image, y down. A shape stays current until the next one, so that calls chain:
/// `canvas.circle({20, 20}, 8).fill(GOLD).stroke(INK, 2)`.
class Canvas
{
public:
    using Saved = std::unique_ptr<cairo_t, decltype(&cairo_restore)>;

    explicit Canvas(Image& target);

    Canvas& rect(const Rect& rect, double radius = 0);
    Canvas& ellipse(Point centre, double radiusX, double radiusY);
    Canvas& circle(Point centre, double radius) { return ellipse(centre, radius, radius); }
    Canvas& line(const std::vector<Point>& points);
    Canvas& polygon(const std::vector<Point>& points);
    /// The first ray points up.
    Canvas& star(Point centre, int rays, double outerRadius, double innerRadius);
    /// A rectangle whose top is a half circle.
    Canvas& arch(const Rect& rect);
    /// SVG path data with the absolute commands M, L, Q, C and Z, such as "M0 0 L8 0 Q8 8 0 8 Z".
    /// "O x y rx ry" adds an ellipse.
    Canvas& path(const std::string& data);

    Canvas& fill(const Paint& paint);
    Canvas& stroke(const Paint& paint, double width);
    Canvas& erase();
    Canvas& clip();
    /// Draws inside the current shape, which is current again afterwards.
    Canvas& within(const std::function<void(const Rect& bounds)>& draw);
    Rect bounds() const;

    /// Soft light that adds to what is there.
    void glow(Point centre, double radius, Color color);
    /// A soft dark ellipse on the ground.
    void shadow(Point centre, double radiusX, double radiusY, double opacity = 0.5);
    void image(const Image& image, const Rect& where, double opacity = 1);
    /// Draws aside, lays `wash` over what was drawn, and blends the result in as one.
    void group(double opacity, const std::function<void()>& draw, Color wash = NONE);
    /// Multiplies everything drawn so far by the colour.
    void light(Color color);

    /// The clip and the transformation come back when the result is destroyed.
    [[nodiscard]] Saved save();
    /// Like `save`, then moves the origin, turns clockwise and scales.
    [[nodiscard]] Saved place(Point origin, double scale = 1, double degrees = 0);
    void translate(double dx, double dy) { cairo_translate(context(), dx, dy); }
    void scale(double x, double y) { cairo_scale(context(), x, y); }
    void rotate(double degrees) { cairo_rotate(context(), degrees * TURN / 360); }

    cairo_t* context() const { return m_context.get(); }

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_context;
};

} // namespace pack
