/*
 * The scene graph: places nodes, keeps children sorted by z, draws them and moves them on and off
 * stage. Entering has two phases, enterStage and finishEntering, and adopt brings a new child as
 * far as its parent has come. Hooks may change the tree at any of these steps, so the code holds
 * references, walks copies and checks the stage again after calling out.
 */
#include "Engine/Node.h"

#include "Engine/Canvas.h"
#include "Engine/Director.h"
#include "Engine/Notifications.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

int g_liveNodes = 0;

} // namespace

Node::Node()
{
    ++g_liveNodes;
}

int Node::liveCount()
{
    return g_liveNodes;
}

Node::~Node()
{
    --g_liveNodes;
    // The scheduler shares the tasks and other owners may hold the children, so neither may keep
    // pointing at this node.
    for (const auto& task : m_tasks)
        task->stopped = true;
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

bool Node::isShown() const
{
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(int opacity)
{
    // Clamped before narrowing, as 300 would otherwise wrap to 44.
    m_color.alpha = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

Transform Node::toParent() const
{
    Transform transform{{m_scale.x, 0}, {0, m_scale.y}, {}};
    if (m_rotation != 0) {
        const float radians = m_rotation * std::numbers::pi_v<float> / 180;
        // At 90 degrees the x axis becomes (0, -1), pointing down: a clockwise turn with y
        // upwards.
        transform.xAxis = Vec2{std::cos(radians), -std::sin(radians)} * m_scale.x;
        transform.yAxis = Vec2{std::sin(radians), std::cos(radians)} * m_scale.y;
    }
    const Vec2 pivot{m_anchor.x * m_size.width, m_anchor.y * m_size.height};
    // Puts the pivot on the position. Size 100 x 40, centre anchor, scale 2 and position (200,
    // 100) give a pivot of (50, 20), scaled to (100, 40), and so an origin of (100, 60).
    transform.origin = (m_ignoresAnchor ? m_position + pivot : m_position) - transform.apply(pivot);
    return transform;
}

Transform Node::toWorld() const
{
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

void Node::becomeLayer()
{
    m_size = director().designSize();
    m_anchor = ANCHOR_CENTER;
    m_ignoresAnchor = true;
}

void Node::adopt(const Ptr<Node>& child, int z, int tag)
{
    child->removeFromParent();
    child->m_parent = this;
    child->m_z = z;
    if (tag != NO_TAG)
        child->m_tag = tag;
    insertByZ(child);

    if (m_stage != Stage::Off)
        child->enterStage();
    // The stage is read again because the child's onEnter may have changed it. While this node is
    // still entering, its own finishEntering completes the child.
    if (m_stage == Stage::On)
        child->finishEntering();
}

void Node::insertByZ(const Ptr<Node>& child)
{
    // The upper bound places the child after those of equal z, so the latest is drawn on top.
    m_children.insert(std::ranges::upper_bound(m_children, child->m_z, {}, &Node::m_z), child);
}

void Node::removeChild(const Node* child)
{
    const auto found = std::ranges::find(m_children, child, &Ptr<Node>::get);
    if (found == m_children.end())
        return;

    // Erasing may drop the last other reference, yet the node is needed below.
    const Ptr<Node> removed = *found;
    director().keepUntilFrameEnd(removed);
    m_children.erase(found);
    removed->leaveStage();
    // onExit may have given the node a new parent, which must stay.
    if (removed->m_parent == this)
        removed->m_parent = nullptr;
}

void Node::removeAllChildren()
{
    for (const auto& child : std::vector(m_children))
        removeChild(child.get());
}

void Node::removeFromParent()
{
    if (m_parent)
        m_parent->removeChild(this);
}

bool Node::isWithin(const Node* ancestor) const
{
    return this == ancestor || (m_parent && m_parent->isWithin(ancestor));
}

Node* Node::childByTag(int tag) const
{
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    // Untagged children carry NO_TAG, so a search for it is refused rather than answered with the
    // first of them.
    return tag != NO_TAG && found != m_children.end() ? found->get() : nullptr;
}

void Node::setZ(int z)
{
    if (z == m_z)
        return;
    m_z = z;
    if (!m_parent)
        return;
    // Keeps the node alive while it is out of the list. It is reinserted because insertByZ and the
    // drawing loops rely on sorted children.
    const Ptr<Node> self = this;
    if (std::erase(m_parent->m_children, this) > 0)
        m_parent->insertByZ(self);
}

std::vector<Ptr<Node>> Node::drawingOrder()
{
    std::vector<Ptr<Node>> nodes;
    collect(nodes);
    return nodes;
}

// Children with negative z come before the node itself, the rest after it, just as in render.
void Node::collect(std::vector<Ptr<Node>>& nodes)
{
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child)
        (*child)->collect(nodes);
    nodes.emplace_back(this);
    for (; child != m_children.end(); ++child)
        (*child)->collect(nodes);
}

void Node::render(Canvas& canvas, const Transform& parentToWorld, Color inherited)
{
    if (!m_visible)
        return;
    const Transform world = parentToWorld * toParent();
    const Color tint = m_color * inherited;
    // White stands for no tint, so unless a node passes its tint on, its opacity does not fade its
    // children either.
    const Color passedOn = m_passesTintOn ? tint : WHITE;

    if (m_clipsChildren)
        canvas.pushClip(world.apply(Rect{{}, m_size}));
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child)
        (*child)->render(canvas, world, passedOn);
    // Full transparency skips just this node's own picture; the children are still drawn.
    if (tint.alpha > 0)
        draw(canvas, world, tint);
    for (; child != m_children.end(); ++child)
        (*child)->render(canvas, world, passedOn);
    if (m_clipsChildren)
        canvas.popClip();
}

// Hooks may add and remove nodes, this one included: walk a copy, and stop when this node's stage has changed.
void Node::forEachChild(void (Node::*step)())
{
    const Stage stage = m_stage;
    for (const auto& child : std::vector(m_children)) {
        if (m_stage == stage && child->m_parent == this)
            (child.get()->*step)();
    }
}

void Node::enterStage()
{
    if (m_stage != Stage::Off)
        return;
    // Set before the walk, so a child added by a hook meanwhile is entered by adopt. Children get
    // onEnter before their parent.
    m_stage = Stage::Entering;
    forEachChild(&Node::enterStage);
    if (m_stage == Stage::Entering)
        onEnter();
}

void Node::finishEntering()
{
    if (m_stage != Stage::Entering)
        return;
    m_stage = Stage::On;
    forEachChild(&Node::finishEntering);
    if (m_stage == Stage::On)
        onEnterTransitionDidFinish();
}

void Node::leaveStage()
{
    const bool wasOnStage = std::exchange(m_stage, Stage::Off) != Stage::Off;
    forEachChild(&Node::leaveStage);
    if (wasOnStage)
        onExit();
    // Comes after onExit, so that tasks started there end too. This also runs for a node that was
    // never on stage.
    stopTasks([](const Task&) { return true; });
    notifications().removeAll(this);
}

ColorLayer::ColorLayer(Color color)
{
    becomeLayer();
    setFill(color);
}

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color)
{
    Node::setSize(size);
}

void ColorLayer::setFill(Color color)
{
    // setColor keeps the old alpha, so the opacity is set separately.
    setColor(color);
    Node::setOpacity(color.alpha);
}

void ColorLayer::draw(Canvas& canvas, const Transform& toWorld, Color tint)
{
    canvas.fill(toWorld.apply(Rect{{}, size()}), tint);
}

} // namespace engine
