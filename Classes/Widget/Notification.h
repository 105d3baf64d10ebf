#pragma once

#include "Engine/Label.h"
#include "Engine/Sprite.h"

#include <deque>

enum NotificationAnchor : int
{
    NOTIFICATION_TOP,
    NOTIFICATION_CENTER,
    /// The toast starts to the right of the screen's middle.
    NOTIFICATION_LEFT,
    /// It ends to the left of it.
    NOTIFICATION_RIGHT,
};

/// A toast above every scene. Notices wait their turn; each fades in, stays for its time and fades out.
class Notification : public engine::NinePatch
{
public:
    static Notification* getInstance();
    Notification();

    void show(const std::string& text, float duration, engine::Vec2 offset, NotificationAnchor anchor);

    /// Of the box and its text.
    void setOpacity(int opacity) override;

private:
    struct Notice
    {
        std::string text;
        float duration;
        engine::Vec2 offset;
        NotificationAnchor anchor;
    };

    void showNext();
    void place(const Notice& notice);
    void onNoticeEnded();

    /// The first is the one on screen.
    std::deque<Notice> m_queue;
    engine::Label* m_label = nullptr;
    engine::Size m_screenSize;
};
