#pragma once

#include "Model/Quest.h"

#include <deque>
#include <functional>

class ReplyAwaiter;

/// Tells the server of the current character's quest progress, one report after another, with the loading indicator
/// on. It is a member of the screen that waits for the replies.
class QuestReportQueue
{
public:
    enum class OnRefusal
    {
        GoOn,
        GiveUp ///< The remaining reports are dropped, and `onDone` is not called.
    };

    explicit QuestReportQueue(ReplyAwaiter& screen, OnRefusal onRefusal = OnRefusal::GoOn)
        : m_screen(screen), m_onRefusal(onRefusal)
    {}

    /// Calls `onDone` after the last reply, or at once if there is nothing to report.
    /// While earlier reports are under way these join them, and this `onDone` replaces theirs.
    void send(const std::vector<quest_send_mission_info>& reports, std::function<void()> onDone);

private:
    void sendNext();

    ReplyAwaiter& m_screen;
    OnRefusal m_onRefusal;
    /// The first is the one whose reply is awaited.
    std::deque<quest_send_mission_info> m_reports;
    std::function<void()> m_onDone;
};
