/*
 * Sends reports strictly one at a time: the front of the deque stays in place while its reply is
 * awaited, and the reply's handler removes it and sends the next.
 */
#include "Network/QuestReportQueue.h"

#include "Manager/PlatformManager.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/ReplyAwaiter.h"
#include "Network/proto/QuestCommand.pb.h"

#include <utility>

void QuestReportQueue::send(const std::vector<quest_send_mission_info>& reports, std::function<void()> onDone)
{
    // A queue that is not empty means that a reply is awaited, and its handler will get to the new
    // reports.
    const bool wasIdle = m_reports.empty();
    m_reports.insert(m_reports.end(), reports.begin(), reports.end());
    m_onDone = std::move(onDone);
    if (wasIdle)
        sendNext();
}

void QuestReportQueue::sendNext()
{
    if (m_reports.empty()) {
        // The member is emptied before the call, so the callback may start a new round with its
        // own onDone.
        std::exchange(m_onDone, {})();
        return;
    }
    startLoading(2);
    m_screen.awaitReply<tarnwick::ResSendOnGoingQuestMission>([this](const auto& reply) {
        stopLoading();
        if (reply.result_id() != tarnwick::SUCCESS && m_onRefusal == OnRefusal::GiveUp) {
            m_reports.clear();
            return;
        }
        m_reports.pop_front();
        sendNext();
    });
    commands().sendCommand_ReqSendOnGoingQuestMission(user().getUser_email(), warrior().getNickName(),
                                                      m_reports.front().quest_id, m_reports.front().target_id);
}
