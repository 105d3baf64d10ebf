#pragma once

#include "Engine/Node.h"
#include "Engine/Texture.h"

namespace engine {

class Font;

enum class Align
{
    Left,
    Center,
    Right
};

enum class VAlign
{
    Top,
    Center,
    Bottom
};

struct TextStyle
{
    float size = 16;
    /// Text wraps at the width. A side of 0 is as long as the text needs.
    Size box;
    Align align = Align::Center;
    VAlign valign = VAlign::Center;
    Color color = WHITE;
    /// A font file, or a name for the system font.
    std::string font = "Arial";
};

/// Text in one style. Anchored at the centre of its box.
class Label : public Node
{
public:
    Label(std::string text, TextStyle style);

    const std::string& text() const { return m_text; }
    void setText(const std::string& text);

    void setBox(Size box);

    /// Whether the wrapped text needs more lines than the box has. Such lines are drawn all the same.
    bool overflows() const;

protected:
    void draw(Canvas& canvas, const Transform& toWorld, Color tint) override;

private:
    struct Line
    {
        std::string text;
        float width;
        /// Made when the line first comes into view.
        Ptr<Texture> texture;
    };

    void layOut();
    float textHeight() const;

    std::string m_text;
    TextStyle m_style;
    Font* m_font;
    std::vector<Line> m_lines;
};

} // namespace engine
