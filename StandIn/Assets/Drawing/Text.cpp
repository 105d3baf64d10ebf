/*
 * Turns strings into painted text, emoji bitmaps and a font path. drawText has traceText lay the
 * string out with Pango, shrink it to its box and leave the outline as the canvas's path, which it
 * then strokes and fills in layers. renderEmoji lays out its glyphs the same way but shows them
 * straight into a new image. Both hold fontMutex for as long as a Layout exists, because its
 * instances share one Pango context. gameFontFile stands apart and asks fontconfig where the sans
 * face is installed.
 */
#include "StandIn/Assets/Drawing/Text.h"

#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <mutex>
#include <pango/pangocairo.h>
#include <stdexcept>

namespace pack {
namespace {

const std::string SANS = "NanumBarunGothic";
const std::string SERIF = "NanumMyeongjo";
constexpr double EMOJI_BITMAP_SIZE = 109;
// Shrinking stops at the first size at or below this, so the last size tried can lie just under
// it: 16 shrinks through 6.01 to 5.77 and stays there, even if the text still overflows.
constexpr double SMALLEST_SIZE = 6;

/// Cairo's glyph caches are shared between threads and not safe for it.
std::mutex fontMutex;

class Layout
{
public:
    Layout(const std::string& text, std::string font) : m_font(std::move(font))
    {
        // Made once, on first use, and never freed. Every Layout uses it, so construct one only
        // while holding fontMutex.
        static PangoContext* const context = makeContext();
        m_layout.reset(pango_layout_new(context));
        pango_layout_set_text(get(), text.c_str(), -1);
    }

    PangoLayout* get() const { return m_layout.get(); }

    void setSize(double size)
    {
        PangoFontDescription* font = pango_font_description_from_string(m_font.c_str());
        // An absolute size is in canvas units rather than points, so no screen resolution enters
        // into it. Pango counts in 1024ths: 16 becomes 16384.
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(get(), font);
        pango_font_description_free(font);
    }

    Rect extent() const
    {
        PangoRectangle extent;
        // This takes the logical rectangle, which spans full line heights, rather than the ink.
        // Lines with and without descenders therefore centre alike.
        pango_layout_get_pixel_extents(get(), nullptr, &extent);
        return {double(extent.x), double(extent.y), double(extent.width), double(extent.height)};
    }

private:
    static PangoContext* makeContext()
    {
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_new());
        cairo_font_options_t* options = cairo_font_options_create();
        // Without hinting or rounded positions, glyph shapes and advances scale evenly, so each
        // smaller size tried by traceText keeps the same proportions.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, FALSE);
        return context;
    }

    std::string m_font;
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> m_layout{nullptr, g_object_unref};
};

/// Pango would break Korean between any two syllables; a word joiner after each keeps words whole.
std::string keepWordsWhole(const std::string& text)
{
    std::string joined;
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        const char* next = g_utf8_next_char(at);
        joined.append(at, next);
        // A joiner goes in only between a Hangul character and a following letter, so spaces and
        // punctuation still allow a break. At the end, next points to the terminating zero, which
        // is no letter, and nothing is added.
        if (g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL &&
            g_unichar_isalpha(g_utf8_get_char(next)))
            joined += "\u2060";
    }
    return joined;
}

/// Makes the text's outline the canvas's current shape, and returns the rectangle that it takes.
Rect traceText(Canvas& canvas, const std::string& text, const Rect& box, const TextStyle& style)
{
    const std::scoped_lock lock(fontMutex);
    Layout layout(style.wrap ? keepWordsWhole(text) : text, (style.serif ? SERIF : SANS) + " Bold");
    // The cast relies on Align listing left, centre and right in Pango's order, with the values 0,
    // 1 and 2.
    pango_layout_set_alignment(layout.get(), static_cast<PangoAlignment>(style.align));
    if (style.wrap) {
        pango_layout_set_width(layout.get(), static_cast<int>(box.width * PANGO_SCALE));
        pango_layout_set_spacing(layout.get(), 2 * PANGO_SCALE);
    }

    Rect extent;
    for (double size = style.size;; size *= 0.96) {
        layout.setSize(size);
        extent = layout.extent();
        // The height may exceed the box by a quarter of the size, since line heights include empty
        // space: at size 16, a box 20 high accepts 24.
        if ((extent.width <= box.width && extent.height <= box.height + size * 0.25) || size <= SMALLEST_SIZE)
            break;
    }
    // The alignment's value serves as a factor: with a box 100 wide and text 60 wide, the left gap
    // is 0, 20 or 40.
    const Rect place{box.x + (box.width - extent.width) * static_cast<int>(style.align) / 2,
                     box.centre().y - extent.height / 2, extent.width, extent.height};
    cairo_new_path(canvas.context());
    // A wrapped, aligned layout can start at a nonzero extent.x, so the offset is taken off again
    // to make the visible text land on place.
    cairo_move_to(canvas.context(), place.x - extent.x, std::round(place.y - extent.y));
    pango_cairo_layout_path(canvas.context(), layout.get());
    return place;
}

} // namespace

void drawText(Canvas& canvas, const std::string& text, const Rect& box, const TextStyle& style)
{
    if (text.empty())
        return;
    const Rect place = traceText(canvas, text, box, style);
    // Half of a stroke falls inside the letters and is covered by the fill, so doubling the width
    // leaves outlineWidth visible outside.
    canvas.stroke(style.outline, 2 * style.outlineWidth);
    const Color color = style.color;
    const Paint paint =
        style.metallic ? Paint::vertical(place.y, place.bottom(), {WHITE, color.lighter(0.4), color, color.darker(0.4)})
                       : Paint(color);
    canvas.fill(paint);
    // The serif face is too light for titles as it comes.
    if (style.serif)
        canvas.stroke(paint, std::min(style.size, place.height) / 40);
}

Image renderEmoji(const std::string& emoji)
{
    const std::scoped_lock lock(fontMutex);
    // A lone code point gets the emoji variation selector, since some would otherwise appear as
    // plain text symbols. Joined sequences are passed on unchanged.
    const bool isSingle = g_utf8_strlen(emoji.c_str(), -1) == 1;
    Layout layout(isSingle ? emoji + "\ufe0f" : emoji, "Noto Color Emoji");
    layout.setSize(EMOJI_BITMAP_SIZE);
    const Rect extent = layout.extent();
    if (emoji.empty() || pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw std::invalid_argument("the emoji font has no '" + emoji + "'");

    Image image(static_cast<int>(extent.width), static_cast<int>(extent.height));
    const Canvas canvas(image);
    pango_cairo_show_layout(canvas.context(), layout.get());
    return image;
}

std::filesystem::path gameFontFile()
{
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>((SANS + ":style=Bold").c_str())), FcPatternDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(FcFontList(nullptr, pattern.get(), nullptr),
                                                                        FcFontSetDestroy);
    FcChar8* file = nullptr;
    if (!fonts || fonts->nfont == 0 || FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch)
        throw std::runtime_error("the font " + SANS + " is not installed (fonts-nanum)");
    // The string belongs to the font set, so it is copied into the returned path before that set
    // is destroyed.
    return reinterpret_cast<const char*>(file);
}

} // namespace pack
