/*
 * Moves a container node behind a clipping window as the finger drags. Added children are
 * redirected to the container. A touch becomes a drag once it passes the threshold; from then on
 * each move shifts the offset, and the release lets a container that was pulled too far glide
 * back. `setOffset` reports to `onScrolled`, and the glide does not.
 */
#include "Engine/ScrollView.h"

#include "Engine/Actions.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double SPRING_SECONDS = 0.15;

} // namespace

ScrollView::ScrollView(Size viewSize, Ptr<Node> container)
{
    becomeLayer();
    Node::setSize(viewSize);
    setClipsChildren(true);
    setTouchEnabled(true);

    if (!container)
        container = make<ColorLayer>(CLEAR, viewSize);
    m_container = container.get();
    m_container->setAnchor(ANCHOR_BOTTOM_LEFT);
    // The qualified call bypasses the override, which would add the container to itself.
    Node::adopt(container, 0, NO_TAG);
}

void ScrollView::adopt(const Ptr<Node>& child, int z, int tag)
{
    m_container->addChild(child, z, tag);
}

Node* ScrollView::childByTag(int tag) const
{
    Node* container = Node::childByTag(tag);
    return container ? container : m_container->childByTag(tag);
}

void ScrollView::setOffset(Vec2 offset)
{
    m_container->setPosition(offset);
    onScrolled();
}

void ScrollView::glideTo(Vec2 offset, double duration)
{
    m_container->stopAllActions();
    m_container->runAction(actions::moveTo(duration, offset));
}

Vec2 ScrollView::minOffset() const
{
    // A view 100 high over content 300 high gives -200 for y, which brings the content's top to
    // the top of the view.
    const Size content = m_container->boundingBox().size;
    return {width() - content.width, height() - content.height};
}

// Content that is smaller than the view rests at its left and top.
Vec2 ScrollView::clamped(Vec2 offset) const
{
    const Vec2 least = minOffset();
    // The nesting of min and max differs on purpose between the axes. If the content is 50 smaller
    // than the view both ways, `least` is (50, 50): x ends at 0, the left, and y at 50, the top.
    if (m_direction != ScrollDirection::Vertical)
        offset.x = std::min(0.0f, std::max(least.x, offset.x));
    if (m_direction != ScrollDirection::Horizontal)
        offset.y = std::max(least.y, std::min(0.0f, offset.y));
    return offset;
}

void ScrollView::onScrolled()
{
    if (m_delegate)
        m_delegate->scrollViewDidScroll(this);
}

bool ScrollView::onTouchBegan(const Touch& touch)
{
    m_touchMoved = false;
    return isShown() && containsWorldPoint(touch.location);
}

void ScrollView::onTouchMoved(const Touch& touch)
{
    // The first step of a drag is measured from the start of the touch, so the distance spent on
    // reaching the threshold is not lost.
    Vec2 travel = worldToLocal(touch.location) - worldToLocal(m_touchMoved ? touch.previous : touch.start);
    if (m_direction == ScrollDirection::Horizontal)
        travel.y = 0;
    if (m_direction == ScrollDirection::Vertical)
        travel.x = 0;

    if (!m_touchMoved) {
        if (travel.length() <= DRAG_THRESHOLD)
            return;
        m_touchMoved = true;
        // A glide still under way would pull against the finger.
        m_container->stopAllActions();
    }
    setOffset(m_bounces ? offset() + travel : clamped(offset() + travel));
}

void ScrollView::onTouchEnded(const Touch&)
{
    release();
}

void ScrollView::onTouchCancelled(const Touch&)
{
    release();
}

void ScrollView::release()
{
    // Clearing the flag first lets the last report below arrive with the drag already over. A mere
    // tap reports nothing.
    if (!std::exchange(m_touchMoved, false))
        return;
    if (const Vec2 rest = clamped(offset()); rest != offset())
        glideTo(rest, SPRING_SECONDS);
    onScrolled();
}

} // namespace engine
