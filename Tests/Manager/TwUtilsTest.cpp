/*
 * Checks the text validators, the device id and the request that asks whether the server is up.
 * The validators are run over lists of good and bad input, while the server check talks to a
 * socket on this machine that sends prepared raw replies.
 */
#include "Manager/TwUtils.h"
#include "Engine/Log.h"
#include "Tests/Support/TestPlatform.h"

#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/SocketStream.h>
#include <gmock/gmock.h>
#include <thread>

namespace {

void expectVerdicts(bool (*check)(const std::string&), const std::vector<std::string>& valid,
                    const std::vector<std::string>& invalid)
{
    for (const std::string& text : valid)
        EXPECT_TRUE(check(text)) << text;
    for (const std::string& text : invalid)
        EXPECT_FALSE(check(text)) << text;
}

TEST(TwUtils, ANicknameIsUpTo64BytesOfSyllablesLettersAndDigits)
{
    // The limit counts bytes, and a Hangul syllable takes three in UTF-8: 61 + 3 = 64 passes, 62 +
    // 3 = 65 does not. The explicit length keeps the text after the zero byte.
    expectVerdicts(CTwUtils::isValidNickname, {"Abc123", "가힣Ara7", std::string(64, 'a'), std::string(61, 'a') + "검"},
                   {"", "Abc 123", "abc_1", "ㄱ", "é", "a\nb\nc", "abc\n", std::string("a\0b", 3), "a\xff", "\xea\xb0",
                    std::string(65, 'a'), std::string(62, 'a') + "검"});
}

TEST(TwUtils, ChecksEmailAddressesStrictlyOrLoosely)
{
    // The strict check wants a last part of two to six letters, so "museum" passes while "c" and
    // "abcdefg" fail.
    expectVerdicts(
        CTwUtils::isValidEmail, {"a@b.cc", "First.Last+tag@mail.Ex-ample.museum", "1__a@b_c.org"},
        {"", "a@b.c", "a@b.abcdefg", ".a@b.cc", "a_@b.cc", "a._b@c.dd", "a@b.cc\n", "a b@c.dd", "\xff@b.cc"});
    expectVerdicts(CTwUtils::isValidEmailAddress, {"a@.c", "a b@c@d.e"}, {"", "1@b.c", "a.b@c", "a@b.", "a.b"});
}

TEST(TwUtils, TheDeviceIdIsAStableNameBasedUuid)
{
    const std::string id = CTwUtils::sharedTwUtils()->getDeviceID();
    // The 3 that opens the third group marks a UUID derived from a name by MD5.
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-3[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_EQ(CTwUtils::sharedTwUtils()->getDeviceID(), id);
}

TEST(TwUtils, TheServerCheckReadsTheHeaderOfAReplyWhoseBodyIsBase64)
{
    // Port 0 lets the system choose a free one, which the platform is then given as its web host.
    Poco::Net::ServerSocket host(Poco::Net::SocketAddress("127.0.0.1", 0));
    const support::TestPlatform platform({.webHost = host.address().toString()}, {});

    // The last of repeated headers counts, and names must match in case. A header that is not
    // found leaves its argument at "-". A body that is not Base64 or is shorter than announced
    // discards the headers too, whereas the 503 status does not matter.
    const std::pair<std::string, const char*> cases[] = {
        {"server_status: 0\r\nserver_status: 1\r\nstatus_title: T\r\nstatus_contents: C\r\n\r\nYWJj", "yes 1 T C"},
        {"Server_Status: 1\r\nstatus_title: T\r\n\r\n", "no - T -"},
        {"server_status: 1\r\n\r\n<html>", "no - - -"},
        {"server_status: 1\r\nContent-Length: 8\r\n\r\nYWJj", "no - - -"}};
    for (const auto& [reply, expected] : cases) {
        // The thread is joined at the end of each round, so one reply is finished before the next
        // case starts.
        const std::jthread serve([&host, &reply = reply] {
            Poco::Net::SocketStream stream(host.acceptConnection());
            std::string line;
            std::getline(stream, line);
            EXPECT_EQ(line, "GET /api/status HTTP/1.1\r");
            // Reads the request to its blank line, since closing a socket with unread input can
            // reset the connection and lose the reply.
            while (std::getline(stream, line) && line != "\r") {
            }
            stream << "HTTP/1.1 503 Unavailable\r\n" << reply << std::flush;
        });
        std::string status = "-";
        std::string title = "-";
        std::string contents = "-";
        const bool known = CTwUtils::sharedTwUtils()->requestHttpRequestForServerCheck(status, title, contents);
        EXPECT_EQ(engine::concat(known ? "yes " : "no ", status, " ", title, " ", contents), expected);
    }
}

} // namespace
