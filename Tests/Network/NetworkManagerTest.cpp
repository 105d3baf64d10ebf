/*
 * Runs the network manager against a server played by the test thread over a local socket, and
 * checks order, retries, failure reports and stopping. Requests queue up, go out one at a time and
 * are answered or failed by the test; results reach m_delivered by notification. Except in one
 * test, the manager's pauses run on a game clock that is moved by hand, so its thread has to
 * settle before time moves.
 */
#include "Network/NetworkManager.h"
#include "Engine/Log.h"
#include "Engine/Notifications.h"
#include "Manager/DBManager.h"
#include "Network/Base64.h"
#include "Network/CommandHandler.h"
#include "Network/ResCommand.h"
#include "Network/Wire.h"
#include "Network/proto/UserCommand.pb.h"
#include "Tests/Support/SessionTest.h"

#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/StreamSocket.h>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace std::string_literals;
using namespace tarnwick;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Message = stMessageBtwnNetworkAndUi;

// Seconds, then microseconds. Bounds the waits on the socket, so that a missing connection or
// request fails the test instead of hanging it.
const Poco::Timespan PATIENCE(20, 0);

/// The test itself plays the server, over a real socket. A request is told from others by the cash that it spends.
class Connection : public support::SessionTest
{
protected:
    Connection()
    {
        // Each message gets a short text of its own, by which the failure reports are told apart
        // below.
        installTexts("insert into LOCALIZATION_MAIN values ('STR_NETWORK_ERROR1', 'no host', ''), "
                     "('STR_NETWORK_ERROR2', 'broken', ''), ('STR_NETWORK_ERROR3', 'refused', ''), "
                     "('STR_NETWORK_ERROR4', 'connected', '')");
        // Bound but not listening: the port is ours, and refuses connections.
        m_listener.bind(Poco::Net::SocketAddress("127.0.0.1", 0));
        // Port 0 lets the system choose, so the real number is read back after bind().
        network().setServerInfo("127.0.0.1", m_listener.address().port());

        engine::notifications().observe(m_observer.get(), "onResCashDecrease", [this](engine::Object* payload) {
            const Command& envelope = dynamic_cast<CResponseCmd&>(*payload).getCommand();
            m_delivered.push_back(envelope.GetExtension(ResCashDecrease::cmd).result_id());
        });
    }

    // A failed ASSERT leaves only this function; the caller goes on.
    static void settle() { ASSERT_TRUE(network().waitUntilIdle(20s)); }

    static void request(int cash) { commands().sendCommand_ReqCashDecrease("a@b.cc", cash); }

    void startConnected()
    {
        // Listening has to come first, or the first attempt is refused and counts as a failure.
        m_listener.listen();
        network().start();
        accept();
    }

    void accept()
    {
        // Polling first limits the wait, where acceptConnection() alone could block for ever.
        ASSERT_TRUE(m_listener.poll(PATIENCE, Poco::Net::Socket::SELECT_READ));
        m_peer = m_listener.acceptConnection();
        m_peer.setReceiveTimeout(PATIENCE);
        // Small writes are to leave at once instead of being collected, as one test sends a reply
        // byte by byte.
        m_peer.setNoDelay(true);
    }

    void endPause(Clock::Duration length)
    {
        // The manager has to be in its pause before the clock moves; time that passes earlier
        // would not shorten a pause that begins later.
        settle();
        pass(length);
    }

    void reconnect()
    {
        // After a lost connection the manager pauses for one second before it tries again.
        endPause(1s);
        accept();
    }

    int readRequest()
    {
        std::string ciphertext;
        wire::readFrame([this](char* buffer, int size) { return m_peer.receiveBytes(buffer, size); }, ciphertext);
        // A request that cannot be read makes value() throw, which fails the test.
        return CommandHandler::parse(ciphertext).value().GetExtension(ReqCashDecrease::cmd).cash();
    }

    /// The envelope lacks its required fields, which must not keep it from being delivered.
    static std::string replyFrame(RESULT_ID result)
    {
        Command envelope;
        // This extension alone makes the envelope a reply; the partial serialization below skips
        // the check for required fields.
        envelope.MutableExtension(ResCashDecrease::cmd)->set_result_id(result);
        return wire::encodeFrame(envelope.SerializePartialAsString(), KEY).value();
    }

    void write(const std::string& bytes) { m_peer.sendBytes(bytes.data(), static_cast<int>(bytes.size())); }

    /// Reads a request, answers it, and says which it was.
    int answer(RESULT_ID result)
    {
        const int cash = readRequest();
        write(replyFrame(result));
        // The 50 ms serve two ends: the reply is announced while the clock moves, and the pause
        // after an exchange runs out, so that the next request can follow.
        endPause(50ms);
        return cash;
    }

    void expectNothingLeft()
    {
        settle();
        EXPECT_FALSE(network().hasOpenRequests());
        // Bytes waiting here would be a request too many.
        EXPECT_EQ(m_peer.available(), 0);
    }

    static std::vector<std::string> takeFailureReports()
    {
        std::vector<std::string> reports;
        // Ends when no message is left. Other messages, such as that of a connection made, are
        // taken out and dropped.
        for (Message message; network().waitMessageFromNetwork(message);) {
            if (message.type == Message::ConnectionFailed)
                reports.push_back(message.text1 + ": " + message.text2);
        }
        return reports;
    }

    /// From the start of an attempt to the end of the sixth.
    void failSixTimes()
    {
        for (int failure = 1; failure <= 5; ++failure) {
            settle();
            // Failures one to five only raise the count and are retried after a second, with no
            // report. The report of the sixth is left unread for the caller.
            EXPECT_EQ(network().getNetErrorCount(), failure);
            EXPECT_THAT(takeFailureReports(), IsEmpty());
            pass(1s);
        }
        settle();
    }

    /// Answers request 7 with each reply in turn, the connection being made anew after each; the sixth failure
    /// reaches the player, and his Retry gets a sound reply through.
    void expectSixBrokenExchanges(const std::vector<std::string>& replies)
    {
        ASSERT_EQ(replies.size(), 6u);
        startConnected();
        request(7);
        for (std::size_t index = 0; index < replies.size(); ++index) {
            SCOPED_TRACE(index);
            // In the first round this also drops the message of the connection made; in the others
            // it shows that the failure before was not reported.
            EXPECT_THAT(takeFailureReports(), IsEmpty());
            if (index > 0)
                reconnect();
            EXPECT_EQ(readRequest(), 7);
            write(replies[index]);
            settle();
        }
        EXPECT_THAT(takeFailureReports(), ElementsAre("broken: Software caused connection abort"));
        EXPECT_THAT(m_delivered, IsEmpty());

        network().enqueMessageToNetwork({.type = Message::Answer, .code = Message::Retry});
        reconnect();
        EXPECT_EQ(answer(SUCCESS), 7);
        EXPECT_THAT(m_delivered, ElementsAre(SUCCESS));
        expectNothingLeft();
    }

    Poco::Net::ServerSocket m_listener;
    Poco::Net::StreamSocket m_peer;
    engine::Ptr<engine::Object> m_observer = engine::make<engine::Object>();
    std::vector<RESULT_ID> m_delivered;
};

TEST_F(Connection, AnswersRequestsOneAtATimeAndInOrder)
{
    request(1);
    request(2);
    startConnected();
    EXPECT_EQ(readRequest(), 1);
    // Request 2 is queued but has to wait for the reply to request 1.
    EXPECT_EQ(m_peer.available(), 0);

    Message message;
    ASSERT_TRUE(network().waitMessageFromNetwork(message));
    EXPECT_EQ(std::tie(message.type, message.text1, message.text2), std::tuple(4, "connected", "Host Connected."));

    // Until the last byte is in, the manager stays busy: part of a frame must not count as a
    // reply.
    for (const char byte : replyFrame(SUCCESS)) {
        EXPECT_FALSE(network().waitUntilIdle(0ms));
        write({byte});
    }
    settle();
    EXPECT_THAT(m_delivered, IsEmpty()) << "a reply is announced on the UI thread";
    pass(50ms);
    EXPECT_THAT(m_delivered, ElementsAre(SUCCESS));

    EXPECT_EQ(answer(SUCCESS), 2);
    expectNothingLeft();
}

TEST_F(Connection, ARequestLostWithTheConnectionGoesOutOnceMoreBehindTheQueued)
{
    startConnected();
    request(1);
    request(2);
    EXPECT_EQ(readRequest(), 1);
    // Request 1 has been read but not answered, so the manager has to send it again. The failure
    // leaves no trace in the count, which is 0 after the two answers.
    m_peer.close();

    reconnect();
    EXPECT_EQ(answer(SUCCESS), 2);
    EXPECT_EQ(answer(SUCCESS), 1);
    expectNothingLeft();
    EXPECT_THAT(m_delivered, ElementsAre(SUCCESS, SUCCESS));
    EXPECT_EQ(network().getNetErrorCount(), 0);
}

TEST_F(Connection, AnUnreadableReplyIsABrokenExchange)
{
    // Two bytes give the length, high byte first. In turn: length 0, length 65535 with no body, 16
    // and 17 bytes that were not encrypted, a well-formed frame around bytes that are no message,
    // and a frame under another key. The s suffix keeps the zero bytes in the strings.
    expectSixBrokenExchanges({"\x00\x00"s, "\xff\xff"s, "\x00\x10"s + std::string(16, 'x'),
                              "\x00\x11"s + std::string(17, 'x'), wire::encodeFrame("\xff\xff\xff", KEY).value(),
                              wire::encodeFrame("", "some other key!!").value()});
}

TEST_F(Connection, AReplyCutDownToItsEnvelopeIsABrokenExchange)
{
    Command envelope;
    const std::string empty = wire::encodeFrame(envelope.SerializePartialAsString(), KEY).value();
    // With these fields set the envelope is complete but holds no reply, and is refused like the
    // empty one. replyFrame() makes the opposite case: an incomplete envelope that holds a reply
    // and is delivered.
    envelope.set_commandtype(Command::DATA);
    envelope.set_email("a@b.cc");
    envelope.set_session_key("key");
    const std::string bare = wire::encodeFrame(envelope.SerializeAsString(), KEY).value();
    expectSixBrokenExchanges({empty, bare, empty, bare, empty, bare});
}

TEST_F(Connection, AFailingRequestIsWrittenFiveTimesAndOnlyTheLastReplyDelivered)
{
    startConnected();
    // The fifth reply ends the request whatever it says, and the second round shows that the count
    // then starts anew. SESSION_TIME_OUT is retried like FAIL.
    for (const RESULT_ID last : {SUCCESS, FAIL}) {
        request(3);
        for (const RESULT_ID result : {FAIL, SESSION_TIME_OUT, FAIL, FAIL, last})
            EXPECT_EQ(answer(result), 3);
        expectNothingLeft();
    }
    EXPECT_THAT(m_delivered, ElementsAre(SUCCESS, FAIL));
}

TEST_F(Connection, FailuresOfDifferentRequestsAddUp)
{
    request(1);
    request(2);
    startConnected();
    // A failed request goes to the back of the queue, hence 1, 2, 1, 2, 1. The fifth failure in
    // all falls on request 1, which is given up after three writes, while request 2 with its two
    // failures is sent again.
    for (const int cash : {1, 2, 1, 2, 1})
        EXPECT_EQ(answer(FAIL), cash);
    EXPECT_THAT(m_delivered, ElementsAre(FAIL));
    EXPECT_EQ(answer(SUCCESS), 2);
    expectNothingLeft();
}

TEST_F(Connection, EverySixthFailureWaitsForThePlayerWhoMayRetry)
{
    request(1);
    network().start();
    for (int round = 0; round < 2; ++round) {
        failSixTimes();
        EXPECT_THAT(takeFailureReports(), ElementsAre("refused: Connection refused"));
        // A minute without an answer from the player brings no new attempt: one more refusal would
        // have raised the count from 0.
        endPause(60s);
        EXPECT_EQ(network().getNetErrorCount(), 0);

        // The first Retry meets another six refusals, the second a listening server.
        if (round == 1)
            m_listener.listen();
        network().enqueMessageToNetwork({.type = Message::Answer, .code = Message::Retry});
        endPause(1s);
    }
    accept();
    EXPECT_EQ(answer(SUCCESS), 1);
    expectNothingLeft();
}

TEST_F(Connection, AHostThatDoesNotResolveHasItsOwnMessage)
{
    // Malformed, so that no name server is asked.
    network().setServerInfo("no..such..host", 21000);
    // No request is queued: the manager connects as soon as it is started.
    network().start();
    failSixTimes();
    EXPECT_THAT(takeFailureReports(), ElementsAre("no host: Host not found"));
}

TEST_F(Connection, PausesEndByThemselvesOnTheSystemClock)
{
    // From here on time is real. answer() and reconnect() are not used, as they move the game
    // clock; readRequest() simply waits until the pause is over.
    setGameClock(nullptr);
    request(1);
    startConnected();
    for (const RESULT_ID result : {FAIL, FAIL, SUCCESS}) {
        EXPECT_EQ(readRequest(), 1);
        write(replyFrame(result));
    }
    expectNothingLeft();
}

TEST_F(Connection, GivingUpEmptiesTheLogAndEndsTheThreadUntilTheNextStart)
{
    request(1);
    network().start();
    failSixTimes();
    network().enqueMessageToNetwork({.type = Message::Answer, .code = Message::GiveUp});
    endPause(1s);
    settle();
    EXPECT_FALSE(network().activityisRunning());
    // Only the log is emptied. The queue still holds request 1, as the next start shows.
    EXPECT_THAT(loggedRequests(), IsEmpty());

    startConnected();
    EXPECT_EQ(answer(SUCCESS), 1) << "a request that never left the queue stays in it";
}

TEST_F(Connection, StopEndsEveryKindOfWaitAndLosesNoRequest)
{
    network().start();
    failSixTimes();
    network().stop(); // for the player

    network().start();
    // The server is not listening yet, so the manager is now in the pause after a refused attempt.
    settle();
    network().stop(); // for the clock

    startConnected();
    settle();
    network().stop(); // for a request

    network().start();
    accept();
    request(1);
    EXPECT_EQ(readRequest(), 1);
    // Measured in real time, as the game clock stands still here. The limit of 4 s lies below the
    // timeout, so a stop() that sat it out would fail.
    const auto before = std::chrono::steady_clock::now();
    network().stop(); // for a reply, which would time out after five seconds
    EXPECT_LT(std::chrono::steady_clock::now() - before, 4s);
    EXPECT_FALSE(network().activityisRunning());

    // The request that was written but not answered must go out again after the restart.
    network().start();
    accept();
    EXPECT_EQ(answer(SUCCESS), 1);
    expectNothingLeft();
}

TEST_F(Connection, AnOversizedRequestIsRefusedWithALogLine)
{
    int errors = 0;
    // The comparison adds 1 for an error and 0 for other levels.
    engine::setLogSink([&](engine::LogLevel level, const std::string&) { errors += level == engine::LogLevel::Error; });
    commands().sendCommand_ReqLogout(std::string(50000, 'x'));
    // The sink refers to a local variable and must be gone before that is.
    engine::setLogSink({});
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(network().hasOpenRequests());
}

TEST_F(Connection, APasswordReachesNeitherTheLogNorTheDisk)
{
    const std::string password = "hunter2-hunter2";
    std::string traces;
    engine::setLogSink([&](engine::LogLevel, const std::string& line) { traces += line; });
    commands().sendCommand_ReqChangePassword("a@b.cc", password, password);
    // The refused attempts take the manager through its failure handling as well, so that lines
    // logged there are searched too.
    network().start();
    failSixTimes();
    engine::setLogSink({});

    // Decoded first, since the Base64 form would hide the password from find().
    traces += wire::fromBase64(dataDB().loadSendMessageLog().at(0).msgdata);
    for (const auto& file : std::filesystem::directory_iterator(m_data.path()))
        traces += support::readFile(file);
    EXPECT_EQ(traces.find(password), std::string::npos);
}

TEST_F(Connection, ConcurrentSendersGetDistinctLogIds)
{
    request(0);
    {
        // The end of this block joins the threads, so the rows are read only after all senders are
        // done.
        std::vector<std::jthread> senders;
        for (int cash = 1; cash < 6; ++cash)
            senders.emplace_back(request, cash);
    }
    // The ids have to run from 1 to 6 without a gap, in the order of the rows: one from the
    // request before the threads and five from the threads.
    unsigned expected = 0;
    for (const sendMessageLog& row : dataDB().loadSendMessageLog())
        EXPECT_EQ(row.msgid, ++expected);
    EXPECT_EQ(expected, 6U);
}

} // namespace
