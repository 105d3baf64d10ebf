/*
 * Queues requests, judges their replies and keeps a stored log from which unanswered requests are
 * queued again. A logged request is stored first and queued second, both under one lock, and its
 * row goes once its reply has been handed on. A failing reply sends the same request round again a
 * few times before the result reaches the command handler. A reload skips rows whose requests
 * still sit in the queue.
 */
#include "Network/NetworkManager.h"

#include "Engine/Log.h"
#include "Manager/DBManager.h"
#include "Network/Base64.h"
#include "Network/CommandHandler.h"
#include "Network/ReplyKind.h"
#include "Network/proto/BaseCommand.pb.h"

#include <Poco/Net/NetException.h>

#include <algorithm>

namespace {

constexpr int FAILING_REPLIES_HELD_BACK = 4;

/// Whether the envelope holds a message beside its own fields, be it one that this client knows or not.
bool carriesAMessage(const tarnwick::Command& envelope)
{
    const auto* reflection = envelope.GetReflection();
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    reflection->ListFields(envelope, &fields);
    return std::ranges::any_of(fields, &google::protobuf::FieldDescriptor::is_extension) ||
           !reflection->GetUnknownFields(envelope).empty();
}

} // namespace

void NetworkManager::send(const tarnwick::Command& command, int cmdtype, bool keepInLog)
{
    NetMsg request(command, cmdtype, 0);
    if (request.frame.empty()) {
        engine::logError("Request ", cmdtype, " of ", command.ByteSizeLong(),
                         " bytes cannot be framed and is not sent");
        return;
    }

    const std::scoped_lock lock(m_logMutex);
    if (keepInLog)
        request.logId = saveClientLog(request);
    enqueue(std::move(request));
}

bool NetworkManager::hasOpenRequests() const
{
    if (dataDB().getSendMessageLogTableMaxRecordId() > 0)
        return true;
    const std::scoped_lock lock(m_mutex);
    return !m_sendQueue.empty();
}

void NetworkManager::enqueue(NetMsg request)
{
    const std::scoped_lock lock(m_mutex);
    m_sendQueue.push_back(std::move(request));
    m_changed.notify_all();
}

int NetworkManager::OnRawData(const std::string& ciphertext, const NetMsg& request)
{
    auto reply = CommandHandler::parse(ciphertext);
    if (!reply)
        throw Poco::Net::ConnectionAbortedException("unreadable reply");
    // Nothing would tell the screen that waits for it.
    if (!carriesAMessage(*reply))
        throw Poco::Net::ConnectionAbortedException("reply without a message");
    resetNetErrorCount();

    const int result = getMsgResultIDFromCommand(*reply);
    // With the limit at 4, failing replies one to four each raise the count and queue the request
    // again; the fifth finds 4 < 4 false, is passed on and resets the count.
    if (result != tarnwick::SUCCESS && getResultIDFailCount() < FAILING_REPLIES_HELD_BACK) {
        increaseResultIDFailCount();
        // It joins the back of the queue with its logId unchanged, so a reload sees that it is
        // already queued.
        enqueue(request);
        return result;
    }
    commands().onCommand(*reply);
    resetResultIDFailCount();
    return 0;
}

int NetworkManager::getMsgResultIDFromCommand(const tarnwick::Command& reply)
{
    const ReplyKind* kind = ReplyKind::of(reply);
    // A reply for which no kind is found counts as a success, so it is passed on and not retried.
    return kind ? kind->result(reply) : tarnwick::SUCCESS;
}

int NetworkManager::saveClientLog(const NetMsg& request)
{
    // Enciphered, because some requests hold a password.
    const int logId = dataDB().getSendMessageLogTableMaxRecordId() + 1;
    dataDB().insertSendMessageLog(logId, request.cmdtype, wire::toBase64(request.ciphertext()));
    return logId;
}

void NetworkManager::loadClientLogs()
{
    // Without this lock a reload could read a row that send has stored but not yet queued, and the
    // request would go out twice.
    const std::scoped_lock logLock(m_logMutex);
    for (const sendMessageLog& row : dataDB().loadSendMessageLog()) {
        const int logId = static_cast<int>(row.msgid);
        const auto command = CommandHandler::parse(wire::fromBase64OrSame(row.msgdata));

        const std::scoped_lock lock(m_mutex);
        const bool isQueued = std::ranges::find(m_sendQueue, logId, &NetMsg::logId) != m_sendQueue.end();
        // A request that was taken off the queue and never answered is known only by its row, and
        // is restored here.
        if (command && !isQueued)
            m_sendQueue.emplace_back(*command, row.cmdtype, logId);
    }
}

void NetworkManager::deleteClientLog(int logId)
{
    dataDB().deleteSendMessageLog(logId);
}

void NetworkManager::deleteAllClientLog()
{
    dataDB().deleteAllSendMessageLog();
}
