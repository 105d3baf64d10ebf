#pragma once

#include "Engine/Texture.h"

#include <vector>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier)

namespace engine {

/// A TrueType font at one size. Fonts are opened once and kept.
class Font
{
public:
    /// `name` is a font file; any name without a dot, such as "Arial", means the system font. Null when it is missing.
    static Font* get(const std::string& name, float size);
    static void setSystemFont(const std::string& fileName);

    explicit Font(_TTF_Font* handle) : m_handle(handle) {}

    int lineHeight() const;
    int widthOf(const std::string& line) const;

    /// Breaks at line feeds and, if `width` is above 0, at the last space that fits, or within a word that is too long.
    std::vector<std::string> wrap(const std::string& text, float width) const;

    /// In white. Null for a line without width.
    Ptr<Texture> render(const std::string& line) const;

private:
    void wrapParagraph(std::string_view paragraph, float width, std::vector<std::string>& lines) const;

    _TTF_Font* m_handle;
};

} // namespace engine
