/*
 * Keeps one shared tutorial state, built on first use: the mode, the current step and a cursor for
 * each talk. Screens read the line at a talk's cursor and move on with increaseMsgIndex, as
 * reading alone moves nothing. The finger functions hold no state and find a node's finger again
 * by its tag.
 */
#include "Scene/Tutorial.h"

#include "Widget/Placing.h"

using namespace engine;

namespace {

constexpr int TOUCH_GUIDE_TAG = 12345;

} // namespace

CTutorial* CTutorial::getInstance()
{
    if (!_instance) {
        _instance = make<CTutorial>();
        _instance->init();
    }
    return _instance.get();
}

void CTutorial::deleteInstance()
{
    // The next getInstance builds a fresh object, with the mode off and every cursor at the start.
    _instance = nullptr;
}

void CTutorial::init()
{
    initTutorialMent();
    m_tutorialMode = false;
    m_msgIndex = {};
}

void CTutorial::setTutorialScene(TutorialScene scene)
{
    m_tutorialScene = scene;
    if (scene == TUTORIAL_NONE)
        m_msgIndex = {};
}

_npc_message_ext CTutorial::getMsgScene(int scene) const
{
    const int index = getMsgIndexScene(scene);
    // The cursor may run past the end, as nothing clamps it: with 3 lines, index 3 gives the empty
    // line.
    return index < getMaxMsgIndexScene(scene) ? m_msgScene[listOf(scene)][index] : _npc_message_ext{};
}

Ptr<Sprite> CTutorial::createTouchGuideSprite() const
{
    return makeSprite("fing00.png");
}

Action CTutorial::createTouchGuideAnimate() const
{
    Animation tapping{.delay = 0.2};
    for (const char* name : {"fing00.png", "fing01.png"}) {
        if (const auto frame = frames().find(name))
            tapping.frames.push_back(*frame);
    }
    return actions::animate(tapping);
}

void CTutorial::addTouchGuideButton(Node* node, int zOrder) const
{
    if (!node || node->childByTag(TOUCH_GUIDE_TAG))
        return;
    Sprite* finger = node->addChild(createTouchGuideSprite(), zOrder, TOUCH_GUIDE_TAG);
    // Puts the finger's top left corner on the node's centre.
    finger->setPosition(node->center() + Vec2{finger->width() / 2, -finger->height() / 2});
    finger->runAction(actions::repeatForever(createTouchGuideAnimate()));
}

void CTutorial::removeTouchGuideButton(Node* node) const
{
    if (node)
        node->removeChildByTag(TOUCH_GUIDE_TAG);
}
