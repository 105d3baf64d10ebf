/*
 * Drives the server through real TCP connections and so covers what a direct call of its handler
 * skips: frames and encryption, closed connections, restarts, the interventions of the test
 * server, and the web host. Peer is the client's end of one connection, for encrypted frames as
 * well as raw bytes, and get uses it to write HTTP by hand. What a request has changed is read
 * from the server object, not over the connection.
 */
#include "Network/Wire.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "StandIn/Server/Transport/Listener.h"
#include "Tests/StandIn/Server/ServerFixture.h"

#include <Poco/Net/NetException.h>

using namespace tarnwick;
using support::TestServer;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class Peer
{
public:
    explicit Peer(int port) : m_socket({"127.0.0.1", static_cast<Poco::UInt16>(port)})
    {
        // A reply that never comes ends in an exception after 10 seconds instead of a hang.
        m_socket.setReceiveTimeout({10, 0});
        m_socket.setNoDelay(true);
    }

    void write(std::string_view bytes) { standin::sendAll(m_socket, bytes); }
    void send(const Command& request) { write(*wire::encodeFrame(request.SerializeAsString(), TestServer::KEY)); }

    /// Nothing if the server closes the connection instead.
    std::optional<Command> receive()
    {
        std::string ciphertext;
        const auto read = [&](char* buffer, int size) { return m_socket.receiveBytes(buffer, size); };
        if (wire::readFrame(read, ciphertext) != wire::ReadStatus::Complete)
            return std::nullopt;
        Command reply;
        EXPECT_TRUE(reply.ParseFromString(wire::decrypt(ciphertext, TestServer::KEY).value()));
        return reply;
    }

    std::optional<Command> exchange(const Command& request)
    {
        send(request);
        return receive();
    }

    // Reads until the other end closes, so the web host has to close the connection after its
    // answer.
    std::string readToEnd()
    {
        std::string bytes;
        for (char byte = 0; m_socket.receiveBytes(&byte, 1) == 1;)
            bytes += byte;
        return bytes;
    }

private:
    Poco::Net::StreamSocket m_socket;
};

class StandInTransport : public ServerFixture
{
protected:
    std::string get(const std::string& path)
    {
        Peer peer(server.webPort());
        peer.write("GET " + path + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
        return peer.readToEnd();
    }
};

TEST_F(StandInTransport, EveryEnvelopeGetsOneReply)
{
    Peer peer(server.port());
    const Command hurt = request("ReqChangeHp", "hp: 7");
    const std::string frame = *wire::encodeFrame(hurt.SerializeAsString(), TestServer::KEY);
    // Sent byte by byte, the frame can reach the server in pieces that it has to put together.
    for (const char byte : frame)
        peer.write({&byte, 1});
    EXPECT_TRUE(peer.receive().value().HasExtension(ResChangeHp::cmd));
    EXPECT_EQ(hero().hp, 7);

    Command empty = hurt;
    // An envelope without a payload comes back unchanged.
    empty.ClearExtension(ReqChangeHp::cmd);
    EXPECT_EQ(peer.exchange(empty).value().SerializeAsString(), empty.SerializeAsString());

    const Command unused = request("ReqUpdateGold", "gold: 99999");
    EXPECT_EQ(peer.exchange(unused).value().GetExtension(ResUpdateGold::cmd).result_id(), FAIL);
}

TEST_F(StandInTransport, ABadFrameClosesOnlyItsOwnConnection)
{
    Peer bystander(server.port());
    const Command hurt = request("ReqChangeHp", "hp: 7");
    // The first has a foreign key. The second decrypts, but its field claims 127 bytes (0x7F) and
    // only 8 follow, so it does not parse.
    const std::string frames[] = {
        *wire::encodeFrame(hurt.SerializeAsString(), "some other key.."),
        *wire::encodeFrame("\x0A\x7F cut off", TestServer::KEY),
        "\xFF\xFF",
    };
    for (const std::string& frame : frames) {
        Peer offender(server.port());
        offender.write(frame);
        EXPECT_FALSE(offender.receive());
        EXPECT_TRUE(bystander.exchange(hurt));
    }
}

TEST_F(StandInTransport, ARestartKeepsThePortAndAllOfTheState)
{
    // Fills parts of the record that would otherwise stay empty, so that the comparison after the
    // restart can notice a loss.
    server.wear(HERO, server.giveSword(HERO, {9, 1, 0, 4, {standin::OptionKind::Fire, 6}, {67, 70}}));
    server.editAccount(EMAIL, [](standin::Account& account) {
        account.storage.push_back({33, 12});
        account.invited.push_back({"17", "i17", "O'Neill"});
        account.characters[0].quests.push_back({7, standin::QuestStage::Running, {1, 0, 1}});
    });
    const standin::Account before = server.account(EMAIL);
    EXPECT_THAT(before.characters[0].bag.back().jewels, testing::ElementsAre(67, 70));
    EXPECT_THAT(before.characters[0].quests.at(0).progress, testing::ElementsAre(1, 0, 1));

    const int port = server.port();
    Peer idle(port);
    ASSERT_TRUE(idle.exchange(request("ReqLogout")));
    server.stop();
    EXPECT_FALSE(idle.receive());
    EXPECT_THROW(Peer{port}, Poco::Net::ConnectionRefusedException);

    server.start();
    EXPECT_TRUE(Peer(port).exchange(request("ReqLogout")));
    EXPECT_TRUE(server.account(EMAIL) == before);
    // Uids go on counting after a restart; a count that started over could repeat the uid of a
    // stored item.
    EXPECT_GT(server.give(HERO, 40), before.storage[0].uid);
}

TEST_F(StandInTransport, ATestCanRefuseAlterCutAndHold)
{
    const Command gain = request("ReqExpIncrease", "exp: 1");
    const auto replyTo = [&] { return Peer(server.port()).exchange(gain); };

    // Each rule is used up by one request, in this order: refused, cut before it is handled (exp
    // stays 0), cut after it (exp is 1, but the reply is lost), answered with level 50.
    server.refuse("ReqExpIncrease", 1);
    server.cutBefore("ReqExpIncrease");
    server.cutAfter("ReqExpIncrease");
    server.alterReply<ResExpIncrease>([](auto& reply) { reply.set_level(50); });
    EXPECT_EQ(replyTo().value().GetExtension(ResExpIncrease::cmd).result_id(), FAIL);
    EXPECT_FALSE(replyTo());
    EXPECT_EQ(hero().exp, 0);
    EXPECT_FALSE(replyTo());
    EXPECT_EQ(hero().exp, 1);
    EXPECT_TRUE(replyTo());
    EXPECT_EQ(server.lastReply<ResExpIncrease>().level(), 50);

    Peer peer(server.port());
    server.hold("ReqExpIncrease");
    peer.send(gain);
    ASSERT_TRUE(server.waitUntilHolding());
    // The request is already on record while it is held, but has no reply yet.
    EXPECT_FALSE(server.exchanges().back().reply);
    server.release();
    EXPECT_FALSE(server.isHolding());
    EXPECT_TRUE(peer.receive());
    // Four through replyTo and the held one.
    EXPECT_EQ(server.count("ReqExpIncrease"), 5);
    EXPECT_EQ(server.lastRequest<ReqExpIncrease>().exp(), 1);

    server.hold("ReqExpIncrease");
    peer.send(gain);
    ASSERT_TRUE(server.waitUntilHolding());
    // A stop must also end a request that is still held; its connection closes without a reply.
    server.stop();
    EXPECT_FALSE(peer.receive());
}

TEST_F(StandInTransport, TheWebHostServesItsFolderAndNothingElse)
{
    folder.write("web/game_resources/service_en.txt", "Be kind.");
    const auto secret = folder.write("secret.txt", "secret");
    // Its name begins like that of the web folder, so comparing the paths as mere text would let
    // it pass.
    folder.write("web-private/secret.txt", "secret");
    std::filesystem::create_symlink(secret, folder.path() / "web/link.txt");

    EXPECT_THAT(get("/api/status"), AllOf(HasSubstr("server_status: 0\r\n"), EndsWith("\r\n\r\n")));
    EXPECT_THAT(get("/game_resources/service_en.txt?v=1"),
                AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("Content-Length: 8\r\n"), EndsWith("\r\n\r\nBe kind.")));
    // Folders count as missing. The last path decodes to an absolute one behind the first slash,
    // which would replace the web folder if the two were joined.
    for (const std::string& path :
         std::vector<std::string>{"/missing.png", "/", "/game_resources", "/../secret.txt", "/%2e%2e/secret.txt",
                                  "/../web-private/secret.txt", "/link.txt", "/%2f" + secret.string()})
        EXPECT_THAT(get(path), StartsWith("HTTP/1.1 404")) << path;
}

} // namespace
