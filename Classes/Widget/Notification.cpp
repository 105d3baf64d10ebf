/*
 * Shows queued messages one at a time in a single box that is reused. `show` appends a notice and
 * starts it only if nothing else is waiting or on screen. `showNext` then builds the label and
 * runs the fades, and `onNoticeEnded` removes the notice and starts the next, so the queue drives
 * itself until it is empty.
 */
#include "Widget/Notification.h"

#include "Engine/Actions.h"
#include "Engine/Director.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr double FADE_SECONDS = 0.2;

} // namespace

Notification* Notification::getInstance()
{
    // Created on first use and kept by the director's overlay; later calls return the same node.
    static Notification* const instance = director().overlay().addChild(make<Notification>());
    return instance;
}

Notification::Notification() : NinePatch("info-box.png"), m_screenSize(director().designSize())
{
    setColor({0, 255, 0});
    setVisible(false);
}

void Notification::show(const std::string& text, float duration, Vec2 offset, NotificationAnchor anchor)
{
    m_queue.push_back({text, duration, offset, anchor});
    // A size of 1 means that the queue was empty. Otherwise the running notice will reach this one
    // through `onNoticeEnded`.
    if (m_queue.size() == 1)
        showNext();
}

void Notification::setOpacity(int opacity)
{
    NinePatch::setOpacity(opacity);
    // Between notices there is no label, only the box.
    if (m_label)
        m_label->setOpacity(opacity);
}

void Notification::showNext()
{
    using namespace actions;
    // The reference stays valid while more notices are appended, since `push_back` on a deque does
    // not move its elements. The notice is popped only when its actions have ended.
    const Notice& notice = m_queue.front();
    setVisible(true);
    m_label = addChild(make<Label>(notice.text, TextStyle{.size = 40, .box = {600, 0}, .font = "Arial"}));
    m_label->setOpacity(opacity());
    // The size comes before `center()` and `place`, which both depend on it. The text gets 10 on
    // either side, and the box is at least 120 high.
    setSize({m_label->width() + 20, std::max(m_label->height(), 120.0f)});
    m_label->setPosition(center());
    place(notice);

    // The duration excludes the fades: a notice of 2 seconds takes 2.4 in all.
    runAction(sequence({fadeIn(FADE_SECONDS), delay(notice.duration), fadeOut(FADE_SECONDS),
                        call({this, &Notification::onNoticeEnded})}));
}

void Notification::place(const Notice& notice)
{
    Vec2 shift;
    switch (notice.anchor) {
    case NOTIFICATION_TOP:
        setAnchor({0.5, 1});
        // With a screen 480 high and a box of 120 the shift is 180, so the top edge is at 240 +
        // 180 = 420, half the box's height below the screen's.
        shift.y = (m_screenSize.height - height()) / 2;
        break;
    case NOTIFICATION_CENTER: setAnchor(ANCHOR_CENTER); break;
    case NOTIFICATION_LEFT:
        setAnchor({0, 0.5});
        shift.x = m_label->width() / 2;
        break;
    case NOTIFICATION_RIGHT:
        setAnchor({1, 0.5});
        shift.x = -m_label->width() / 2;
        break;
    }
    setPosition(m_screenSize.center() + shift + notice.offset);
}

void Notification::onNoticeEnded()
{
    // The pointer is cleared as the label goes, so that `setOpacity` cannot reach a removed node.
    removeChild(std::exchange(m_label, nullptr));
    m_queue.pop_front();
    if (m_queue.empty())
        setVisible(false);
    else
        showNext();
}
