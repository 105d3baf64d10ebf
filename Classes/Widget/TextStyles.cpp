/*
 * Fills in text style records for labels: two from fixed fonts, and two for popups from what the
 * text manager gives.
 */
#include "Widget/TextStyles.h"

#include "Manager/TextManager.h"

using namespace engine;

TextStyle gameText(float size, Size box, Align align, VAlign valign)
{
    return {.size = size, .box = box, .align = align, .valign = valign, .font = GAME_FONT};
}

TextStyle systemText(float size)
{
    return {.size = size, .align = Align::Left, .valign = VAlign::Top, .font = "Arial"};
}

TextStyle popupTitleStyle()
{
    const CTextManager& texts = textManager();
    return {.size = texts.getPopupTitleFontSize(),
            .box = texts.getPopupTitleDimensions(),
            .font = texts.getPopupTitleFontName()};
}

TextStyle popupMessageStyle(float sizeChange)
{
    const CTextManager& texts = textManager();
    // The change is added to the manager's size, so -2 gives a text 2 smaller and 0 the usual one.
    return {.size = texts.getPopupMessageFontSize() + sizeChange,
            .box = texts.getPopupMessageDimensions(),
            .font = texts.getPopupMessageFontName()};
}
