/*
 * Draws one unlit dot for each page and a single lit dot that moves over them. `init` learns the
 * dot's size from the picture, and `dotPosition` turns a page into a place with it; `setPageIndex`
 * only moves the lit dot.
 */
#include "Widget/PageNotificationRadio.h"

#include "Widget/Placing.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float SPACING = 4;

} // namespace

bool UxPageNotificationRadio::init()
{
    for (int page = 1; page <= m_pages; ++page) {
        Node* dot = addChild(makeSprite("noti_radio_off.png"), 0, page);
        // Has to be known before `dotPosition` is called, which reads it.
        m_dotSize = dot->size();
        dot->setPosition(dotPosition(page));
    }
    m_currentDot = addSprite(this, "noti_radio_on.png", dotPosition(1));
    // There is no gap after the last dot: 5 dots of 16 give 5 x 20 - 4 = 96.
    setSize(m_pages > 0 ? Size{m_pages * (m_dotSize.width + SPACING) - SPACING, m_dotSize.height} : Size());
    setFill({100, 100, 100, 0});
    return true;
}

// Expects a page of at least 1, because `page - 1` is unsigned and would wrap at 0.
Vec2 UxPageNotificationRadio::dotPosition(unsigned page) const
{
    return m_dotSize.center() + Vec2{(page - 1) * (m_dotSize.width + SPACING), 0};
}

void UxPageNotificationRadio::setPageIndex(unsigned index)
{
    // The lower bound is applied last, so without pages the index is still 1.
    m_pageIndex = std::max(1u, std::min(index, static_cast<unsigned>(m_pages)));
    m_currentDot->setPosition(dotPosition(m_pageIndex));
}
