#pragma once

#include "Data/EffectType.h"
#include "Engine/Sprite.h"

/// A number drawn as a row of pictures, in the digits of an effect. The row has its middle at the height of the node's
/// position, and either starts there or, when it grows left, ends there. Characters without a picture are left out.
class CText : public engine::Sprite
{
public:
    static engine::Ptr<CText> create(const std::string& text, EFFECT_TYPE family, bool growLeft);

    using Sprite::init;
    bool init(const std::string& text, EFFECT_TYPE family, bool growLeft);

    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }

    /// The sums over all glyphs.
    float getContentSizeWidth() const { return m_total.width; }
    float getContentSizeHeight() const { return m_total.height; }

private:
    bool m_growLeft = false;
    EFFECT_TYPE m_family = EFFECT_NORMAL;
    std::string m_text;
    engine::Size m_total;
};
