#pragma once

#include "Engine/Callback.h"
#include "Engine/Geometry.h"
#include "Engine/Scheduler.h"

#include <string>
#include <vector>

namespace engine {

class Action;
class Canvas;

inline constexpr int NO_TAG = -1;

/// The finger, in the coordinates of the design area.
struct Touch
{
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

/// One element of the scene graph. docs/engine.md has the rules that screens may rely on.
class Node : public Object
{
public:
    Node();
    ~Node() override;

    /// How many nodes exist, on stage or not.
    static int liveCount();

    /// The second phase of `engine::create`.
    virtual bool init() { return true; }

    // Place and look

    /// Where the anchor lies, from the parent's lower left corner.
    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }

    Size size() const { return m_size; }
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }
    virtual void setSize(Size size) { m_size = size; }

    /// The middle of this node in its own coordinates: the position that centres a child.
    Vec2 center() const { return m_size.center(); }

    /// As a fraction of the size. Scale and rotation turn around it.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }

    /// While set, `position` names the lower left corner whatever the anchor.
    void setIgnoresAnchor(bool ignores) { m_ignoresAnchor = ignores; }

    Vec2 scale() const { return m_scale; }
    void setScale(Vec2 scale) { m_scale = scale; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScaleX(float scale) { m_scale.x = scale; }
    void setScaleY(float scale) { m_scale.y = scale; }

    /// Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    /// Whether this node and all above it are visible.
    bool isShown() const;

    /// With the opacity as its alpha.
    Color color() const { return m_color; }

    /// Leaves the opacity alone.
    void setColor(Color color) { m_color = {color.red, color.green, color.blue, m_color.alpha}; }

    int opacity() const { return m_color.alpha; }
    virtual void setOpacity(int opacity);

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 worldToLocal(Vec2 point) const { return toWorld().inverse().apply(point); }

    /// In the parent's coordinates.
    Rect boundingBox() const { return toParent().apply(Rect{{}, m_size}); }
    Rect worldBox() const { return toWorld().apply(Rect{{}, m_size}); }
    bool containsWorldPoint(Vec2 point) const { return Rect{{}, m_size}.contains(worldToLocal(point)); }

    // The tree

    /// Returns the child, which this node keeps alive from now on. A null child is ignored.
    template <class T>
    T* addChild(const Ptr<T>& child, int z = 0, int tag = NO_TAG)
    {
        if (child)
            adopt(child.get(), z, tag);
        return child.get();
    }

    /// Does nothing for a node that is not a child. The child stays alive to the end of the frame.
    void removeChild(const Node* child);
    void removeChildByTag(int tag) { removeChild(childByTag(tag)); }
    void removeAllChildren();
    void removeFromParent();

    Node* parent() const { return m_parent; }
    bool isWithin(const Node* ancestor) const;

    /// In drawing order: by z, and among equal z by the time of adding or of the last change of z.
    const std::vector<Ptr<Node>>& children() const { return m_children; }

    virtual Node* childByTag(int tag) const;

    /// Null also when the child is of another class.
    template <class T>
    T* childAs(int tag) const
    {
        return dynamic_cast<T*>(childByTag(tag));
    }

    /// This node and all below it, in the order in which they are drawn.
    std::vector<Ptr<Node>> drawingOrder();

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    int z() const { return m_z; }
    void setZ(int z);

    // Life on stage. An override need not call these.

    bool isOnStage() const { return m_stage != Stage::Off; }
    virtual void onEnter() {}
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}

    // Timers, one for each member. A member takes the seconds since its last call, or nothing.

    template <class Class, class... Params>
    void schedule(void (Class::*member)(Params...), double interval)
    {
        startTimer(keyOf(member), interval, true, {static_cast<Class*>(this), member});
    }

    template <class Class, class... Params>
    void scheduleOnce(void (Class::*member)(Params...), double delay)
    {
        startTimer(keyOf(member), delay, false, {static_cast<Class*>(this), member});
    }

    template <class Class, class... Params>
    void unschedule(void (Class::*member)(Params...))
    {
        unschedule(keyOf(member));
    }

    template <class Class, class... Params>
    bool isScheduled(void (Class::*member)(Params...)) const
    {
        return isScheduled(keyOf(member));
    }

    /// The same for a function, which is told apart from others by `key`.
    void schedule(const std::string& key, double interval, Callback<float> function);
    void scheduleOnce(const std::string& key, double delay, Callback<float> function);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAll();

    // Actions

    /// A named action can be stopped on its own.
    void runAction(const Action& action, const std::string& name = {});
    void stopAction(const std::string& name);
    void stopAllActions();
    bool hasRunningActions() const;

    // Touches

    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }

    /// Whether a touch that this node claims is kept from the nodes drawn behind it.
    bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }

    /// Answer true to claim the touch and be told how it goes on.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    // Drawing

    void render(Canvas& canvas, const Transform& parentToWorld, Color inherited);
    bool clipsChildren() const { return m_clipsChildren; }

protected:
    /// Every added child comes through here. `NO_TAG` leaves the child's tag as it is.
    virtual void adopt(const Ptr<Node>& child, int z, int tag);

    /// Draws this node's own picture.
    virtual void draw(Canvas&, const Transform& /*toWorld*/, Color /*tint*/) {}

    /// Gives the node the size of the window and makes it ignore its anchor, which becomes the centre.
    void becomeLayer();

    void setPassesTintOn(bool passes) { m_passesTintOn = passes; }
    void setClipsChildren(bool clips) { m_clipsChildren = clips; }

private:
    friend class Director;

    enum class Stage
    {
        Off,
        Entering,
        On
    };

    template <class Member>
    static std::string keyOf(Member member)
    {
        return {reinterpret_cast<const char*>(&member), sizeof member};
    }

    void insertByZ(const Ptr<Node>& child);
    void collect(std::vector<Ptr<Node>>& nodes);
    void forEachChild(void (Node::*step)());

    void enterStage();
    void finishEntering();
    void leaveStage();

    void startTimer(const std::string& key, double interval, bool repeats, Callback<float> function);
    void startTask(Task task);
    void stopTasks(const std::function<bool(const Task&)>& matches);

    Vec2 m_position;
    Size m_size;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    Color m_color;
    int m_z = 0;
    int m_tag = NO_TAG;
    Stage m_stage = Stage::Off;
    bool m_visible = true;
    bool m_ignoresAnchor = false;
    bool m_passesTintOn = false;
    bool m_clipsChildren = false;
    bool m_touchEnabled = false;
    bool m_swallowsTouches = false;

    Node* m_parent = nullptr;
    std::vector<Ptr<Node>> m_children;
    std::vector<std::shared_ptr<Task>> m_tasks;
};

/// The root of one screen.
class Scene : public Node
{
public:
    Scene() { becomeLayer(); }
};

/// A rectangle of one colour, placed by its lower left corner. Without a size it fills the window.
class ColorLayer : public Node
{
public:
    explicit ColorLayer(Color color = CLEAR);
    ColorLayer(Color color, Size size);

    /// Sets colour and opacity.
    void setFill(Color color);

protected:
    void draw(Canvas& canvas, const Transform& toWorld, Color tint) override;
};

} // namespace engine
