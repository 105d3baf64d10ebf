/*
 * Renders an emoji once per thread, keeps the trimmed bitmap, and then recolours, outlines and
 * places a copy for each call. Recolouring comes before outlining so that the outline keeps its
 * own colour. Those steps work in bitmap pixels, while the box and outline width are in canvas
 * units, so the scale between them is worked out first.
 */
#include "StandIn/Assets/Drawing/Glyph.h"

#include "StandIn/Assets/Drawing/Text.h"

#include <algorithm>
#include <map>
#include <utility>

namespace pack {
namespace {

// The cache is never emptied, and a map's elements stay put, so the reference remains good for the
// life of the thread.
const Image& bitmapOf(const std::string& emoji)
{
    thread_local std::map<std::string, Image> bitmaps;
    if (!bitmaps.contains(emoji))
        bitmaps[emoji] = trimMargins(renderEmoji(emoji)).image;
    return bitmaps[emoji];
}

Image recolored(Image image, Color tint, Color wash)
{
    // The alphas serve as mixing shares; the glyph's own alpha is kept for each pixel.
    const double tintShare = std::exchange(tint.alpha, 1);
    const double washShare = std::exchange(wash.alpha, 1);
    for (uint32_t& pixel : image.pixels) {
        const uint32_t alpha = pixel >> 24;
        if (alpha == 0)
            continue;
        Color color(pixel);
        // Undoes the premultiplication: a channel of 64 under alpha 128 becomes 0.5. `channel`
        // multiplies by alpha again.
        for (double* part : {&color.red, &color.green, &color.blue})
            *part *= 255.0 / alpha;

        const double light = 0.3 * color.red + 0.59 * color.green + 0.11 * color.blue;
        // Brightness 0.6 maps to the plain tint. At 0.3 it is half way to dark, at 1 it is 0.8 of
        // the way to light.
        const Color tinted = light < 0.6 ? tint.darker(1 - light / 0.6) : tint.lighter((light - 0.6) / 0.5);
        color = color.mixed(tinted, tintShare).mixed(wash, washShare);

        const auto channel = [&](double part) { return static_cast<uint32_t>(std::clamp(part, 0.0, 1.0) * alpha); };
        pixel = alpha << 24 | channel(color.red) << 16 | channel(color.green) << 8 | channel(color.blue);
    }
    return image;
}

/// The bitmap, on a copy of its silhouette that has grown by `radius` pixels.
Image outlined(const Image& bitmap, Color color, double radius)
{
    const int margin = static_cast<int>(std::ceil(radius));
    Image result(bitmap.width + 2 * margin, bitmap.height + 2 * margin);
    const Rect middle{double(margin), double(margin), double(bitmap.width), double(bitmap.height)};
    // Dividing by its own alpha makes the colour opaque, so alpha must not be 0. The group applies
    // the real alpha once, or the overlapping stamps would add up.
    const Image silhouette = recolored(bitmap, NONE, color.faded(1 / color.alpha));

    Canvas canvas(result);
    canvas.group(color.alpha, [&] {
        constexpr int STAMPS = 16;
        for (int i = 0; i < STAMPS; ++i) {
            const double angle = TURN * i / STAMPS;
            canvas.image(silhouette, middle.moved(radius * std::cos(angle), radius * std::sin(angle)));
        }
    });
    canvas.image(bitmap, middle);
    return result;
}

} // namespace

void drawGlyph(Canvas& canvas, const std::string& emoji, const Rect& box, const GlyphStyle& style)
{
    Image bitmap = bitmapOf(emoji);
    const double outlineWidth = style.outline.alpha > 0 ? style.outlineWidth : 0;
    const Rect room = box.inset(outlineWidth);
    const double scale = std::min(room.width / bitmap.width, room.height / bitmap.height);
    if (scale <= 0)
        return;

    if (style.tint.alpha > 0 || style.wash.alpha > 0)
        bitmap = recolored(bitmap, style.tint, style.wash);
    if (outlineWidth > 0)
        bitmap = outlined(bitmap, style.outline, outlineWidth / scale);

    const auto saved = canvas.place(box.centre(), 1, style.degrees);
    // The flip acts before the turn, so a mirrored glyph still turns clockwise.
    if (style.mirrored)
        canvas.scale(-1, 1);
    const double height = bitmap.height * scale;
    // In a box 100 high, a glyph 60 high moves down by 20 to stand on the edge.
    const Point centre{0, style.standing ? (box.height - height) / 2 : 0};
    canvas.image(bitmap, Rect::around(centre, bitmap.width * scale, height), style.opacity);
}

} // namespace pack
