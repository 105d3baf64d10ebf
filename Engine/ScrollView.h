#pragma once

#include "Engine/Node.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate
{
public:
    virtual ~ScrollViewDelegate() = default;

    /// At every change of the offset, and once more, with `isTouchMoved()` false, when a drag is released.
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

enum class ScrollDirection
{
    Horizontal,
    Vertical,
    Both
};

/// A window of the node's size onto a larger container, which the finger drags. Children that are added go to the
/// container.
class ScrollView : public Node
{
public:
    /// A touch has to travel further than this to be a drag.
    static constexpr float DRAG_THRESHOLD = 8;

    /// Without a container, an empty one of the view's size is made.
    explicit ScrollView(Size viewSize, Ptr<Node> container = nullptr);

    Node* container() const { return m_container; }
    Size contentSize() const { return m_container->size(); }
    void setContentSize(Size size) { m_container->setSize(size); }

    ScrollDirection direction() const { return m_direction; }
    void setDirection(ScrollDirection direction) { m_direction = direction; }

    /// Whether a drag may pull the content past its ends, from where it springs back. On at first.
    void setBounces(bool bounces) { m_bounces = bounces; }

    /// Not owned.
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }

    /// The position of the container's lower left corner. Any value is accepted.
    Vec2 offset() const { return m_container->position(); }
    void setOffset(Vec2 offset);

    /// Moves the container there by an action, of which the delegate is not told.
    void glideTo(Vec2 offset, double duration);

    /// The offset that shows the right end and the top of the content; (0, 0) shows its left end and bottom.
    Vec2 minOffset() const;
    void scrollToTop() { setOffset({offset().x, minOffset().y}); }

    bool isTouchMoved() const { return m_touchMoved; }

    /// Finds the container by its tag, too.
    Node* childByTag(int tag) const override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void adopt(const Ptr<Node>& child, int z, int tag) override;
    virtual void onScrolled();

private:
    Vec2 clamped(Vec2 offset) const;
    void release();

    Node* m_container;
    ScrollViewDelegate* m_delegate = nullptr;
    ScrollDirection m_direction = ScrollDirection::Both;
    bool m_bounces = true;
    bool m_touchMoved = false;
};

} // namespace engine
