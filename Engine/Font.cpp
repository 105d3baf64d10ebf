/*
 * Opens fonts through SDL_ttf, measures and wraps text with them, and renders single lines to
 * textures. Font::get() keeps each opened font in a map under its file and whole-number size, so
 * later calls return the same object. Wrapping relies on widthOf() for measuring, while render()
 * draws one line at a time and does no wrapping itself.
 */
#include "Engine/Font.h"

#include "Engine/Files.h"
#include "Engine/Missing.h"
#include "Engine/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Library
{
    // Runs at the first call of library(), which get() makes before it opens a font.
    Library() { TTF_Init(); }

    std::string systemFont;
    std::map<std::pair<std::string, int>, Font> fonts;
};

Library& library()
{
    static auto& instance = *new Library;
    return instance;
}

} // namespace

void Font::setSystemFont(const std::string& fileName)
{
    library().systemFont = fileName;
}

Font* Font::get(const std::string& name, float size)
{
    const std::string& file = name.find('.') == std::string::npos ? library().systemFont : name;
    // Sizes are rounded, so 17.4 and 17 share one font. All names without a dot share the system
    // font's entries.
    const std::pair key{file, static_cast<int>(std::lround(size))};
    auto& fonts = library().fonts;
    if (const auto found = fonts.find(key); found != fonts.end())
        return &found->second;

    TTF_Font* handle = TTF_OpenFont(files().resolve(file).c_str(), key.second);
    if (!handle) {
        reportMissing("font", name);
        return nullptr;
    }
    TTF_SetFontHinting(handle, TTF_HINTING_LIGHT_SUBPIXEL);
    // Map entries do not move when others are added, so the pointers handed out stay valid. A
    // failed opening is not stored, and the next call tries again.
    return &fonts.emplace(key, handle).first->second;
}

int Font::lineHeight() const
{
    return TTF_FontHeight(m_handle);
}

int Font::widthOf(const std::string& line) const
{
    int width = 0;
    TTF_SizeUTF8(m_handle, line.c_str(), &width, nullptr);
    return width;
}

std::vector<std::string> Font::wrap(const std::string& text, float width) const
{
    std::vector<std::string> lines;
    // An empty text gives no lines, and a final line feed adds none: "a\n\nb\n" becomes "a", ""
    // and "b".
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view paragraph = std::string_view(text).substr(start, end - start);
        if (paragraph.ends_with('\r'))
            paragraph.remove_suffix(1);
        wrapParagraph(paragraph, width, lines);
        start = end + 1;
    }
    return lines;
}

void Font::wrapParagraph(std::string_view paragraph, float width, std::vector<std::string>& lines) const
{
    if (width <= 0 || widthOf(std::string(paragraph)) <= width) {
        lines.emplace_back(paragraph);
        return;
    }
    std::string line;
    for (const std::string_view character : characters(paragraph)) {
        // A space never starts a new line; it may hang over the width instead.
        if (character != " " && !line.empty() && widthOf(line + std::string(character)) > width) {
            const std::size_t space = line.rfind(' ');
            // If "hello wor" has no room for "l", "hello" is pushed and "wor" stays to receive the
            // "l". Without a space both positions are npos, so the whole line is pushed and
            // emptied.
            const std::size_t end = space == std::string::npos ? space : line.find_last_not_of(' ', space) + 1;
            lines.push_back(line.substr(0, end));
            line.erase(0, space == std::string::npos ? space : space + 1);
        }
        line += character;
    }
    lines.push_back(line);
}

Ptr<Texture> Font::render(const std::string& line) const
{
    SurfaceHandle pixels(TTF_RenderUTF8_Blended(m_handle, line.c_str(), {255, 255, 255, 255}));
    return pixels ? make<Texture>(std::move(pixels)) : nullptr;
}

} // namespace engine
