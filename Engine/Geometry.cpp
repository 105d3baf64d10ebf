/*
 * Supplies the arithmetic for layout and drawing: rectangles, color tinting and affine transforms.
 * Transforms chain by multiplication, and inverse() leads back from the mapped space to the
 * original one.
 */
#include "Engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float Vec2::length() const
{
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const
{
    const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Clamped at 0, since rectangles that lie apart would give negative sizes.
    return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
}

Color Color::operator*(Color other) const
{
    // Scaled so that 255 changes nothing: 128 with 255 stays 128, and 128 with 128 gives 64.
    const auto mix = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue), mix(alpha, other.alpha)};
}

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Absolute values keep the box upright for any turn: 10 by 20 turned a quarter becomes 20 by
    // 10.
    const Size size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {apply(rect.center()) - size.center(), size};
}

Transform Transform::operator*(const Transform& inner) const
{
    const auto turn = [this](Vec2 axis) { return xAxis * axis.x + yAxis * axis.y; };
    return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
}

Transform Transform::inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    const float factor = determinant != 0 ? 1 / determinant : std::numeric_limits<float>::quiet_NaN();
    Transform result{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
    // The result's origin is still zero here, so apply() only undoes the axes.
    result.origin = -result.apply(origin);
    return result;
}

} // namespace engine
