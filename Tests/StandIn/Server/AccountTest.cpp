/*
 * Sends account requests to the server as text-form fields and checks the replies together with
 * what the server keeps. The address in sender travels on the envelope, apart from the payload,
 * and stays in force until a test assigns it again, so the order of assignments and requests
 * matters. Most refusals are checked as a group; where the reply carries its own verdict, that
 * field is read instead.
 */
#include "Network/proto/UserCommand.pb.h"
#include "StandIn/Server/Rules/Text.h"
#include "Tests/StandIn/Server/ServerFixture.h"

using namespace tarnwick;

namespace {

class StandInAccount : public ServerFixture
{
protected:
    ResLogin logIn(const std::string& email, const std::string& password)
    {
        return ask<ResLogin>("email: '" + email + "' password: '" + password + "'");
    }
};

TEST_F(StandInAccount, SigningUpAndInGoByThePayloadNotTheEnvelope)
{
    // The envelope names nobody here, so a successful sign-up must have taken the address from the
    // payload. Repeating it fails as a duplicate, and an entry without a password fails too.
    sender = "";
    const std::string newcomer = "email: 'g#new@example.org' password: 'hammer'";
    EXPECT_EQ(ask<ResSignUp>(newcomer).signup_result(), ResSignUp::SIGNUP_SUCCESS);
    EXPECT_EQ(ask<ResSignUp>(newcomer).signup_result(), ResSignUp::SIGNUP_FAIL);
    EXPECT_EQ(ask<ResSignUp>("email: 'x@example.org'").signup_result(), ResSignUp::SIGNUP_FAIL);
    EXPECT_EQ(ask<ResSignUpGoogle>(newcomer).signup_result(), ResSignUpGoogle::SIGNUP_ALREADY_EXIST);
    EXPECT_EQ(wire::fromBase64(ask<ResNews>().news().at(0).content()),
              "http://127.0.0.1:" + std::to_string(server.webPort()) + "/news/welcome.png");

    sender = EMAIL;
    // The successful attempt comes last because the checks after the loop read the most recent
    // login reply.
    const std::tuple<const char*, const char*, ResLogin::RESULT_LOGIN> attempts[] = {
        {"g#new@example.org", "tongs", ResLogin::WRONG_PASSWORD},
        {"nobody@example.org", "hammer", ResLogin::NOT_FOUND_EMAIL},
        {"(rivals)", "", ResLogin::WRONG_PASSWORD},
        {"g#new@example.org", "hammer", ResLogin::SUCCESS},
    };
    for (const auto& [email, password, verdict] : attempts) {
        const ResLogin reply = logIn(email, password);
        // A rejected login is still an answered request: result_id stays SUCCESS and the verdict
        // is in result_login. The has_ check tells a verdict that was sent from the default an
        // unset field returns.
        EXPECT_TRUE(reply.result_id() == SUCCESS && reply.has_result_login()) << email;
        EXPECT_EQ(reply.result_login(), verdict) << email;
    }
    const auto login = server.lastReply<ResLogin>();
    EXPECT_EQ(login.email(), "g#new@example.org");
    EXPECT_GE(login.cash(), 50);
    EXPECT_GE(login.inning(), 1);
    EXPECT_GT(login.limit_date(), standin::formatTime(now));
}

TEST_F(StandInAccount, APasswordChangesOnlyWithTheOldOneAndIsNeverWrittenDown)
{
    // Capturing starts before the first request, so the wrong guess is covered as well as the two
    // real passwords.
    testing::internal::CaptureStderr();
    expectRefused({{"ReqChangePassword", "email: '" + EMAIL + "' oldPassword: 'a-guess' newPassword: 'new-secret'"}});
    EXPECT_TRUE(
        succeeds("ReqChangePassword", "email: '" + EMAIL + "' oldPassword: 'open-sesame' newPassword: 'new-secret'"));
    EXPECT_EQ(logIn(EMAIL, "open-sesame").result_login(), ResLogin::WRONG_PASSWORD);
    EXPECT_EQ(logIn(EMAIL, "new-secret").result_login(), ResLogin::SUCCESS);
    EXPECT_TRUE(succeeds("ReqFindPassword", "email: 'nobody@example.org'"));

    std::string written = testing::internal::GetCapturedStderr();
    for (const auto& file : std::filesystem::directory_iterator(folder.path() / "data"))
        written += support::readFile(file);
    // Finding the address proves that something was collected; on empty text the password checks
    // below would pass without meaning anything.
    EXPECT_NE(written.find(EMAIL), std::string::npos);
    for (const char* password : {"a-guess", "open-sesame", "new-secret"})
        EXPECT_EQ(written.find(password), std::string::npos) << password;

    // Both accounts now have the same password, so different hashes show that the hash depends on
    // more than the password.
    server.addAccount("twin@example.org", "new-secret");
    EXPECT_NE(server.account("twin@example.org").passwordHash, server.account(EMAIL).passwordHash);
}

TEST_F(StandInAccount, AnAccountCannotTouchAnothersCharacterOrItems)
{
    server.addAccount("thief@example.org");
    for (const char* email : {"thief@example.org", "nobody@example.org", ""}) {
        sender = email;
        expectRefused({{"ReqChangeHp", "hp: 1"},
                       {"ReqCharacterDelete", "email: '" + EMAIL + "'"},
                       {"ReqItemUse", "items { uid: #85 count: 1 }"}});
    }
    // The login test gets WRONG_PASSWORD for this account, so it exists, yet naming it as sender
    // must not be enough to delete Pip.
    sender = "(rivals)";
    expectRefused({{"ReqCharacterDelete", "nickname: " + nickname("Pip")}});
}

TEST_F(StandInAccount, GemsAreSpentDownToZeroAndNoFurther)
{
    server.setGems(EMAIL, 5);
    // Of 5 gems, 6 is too many, and subtracting -5 would raise the balance to 10. Both must leave
    // the 5 gems for the next request to bring to exactly 0.
    expectRefused({{"ReqCashDecrease", "cash: 6"}, {"ReqCashDecrease", "cash: -5"}});
    const auto reply = ask<ResCashDecrease>("cash: 5");
    EXPECT_TRUE(reply.result_id() == SUCCESS && reply.has_cash() && reply.cash() == 0);
}

TEST_F(StandInAccount, TheSeasonMovesOnAtItsLimitDate)
{
    const auto before = ask<ResServerTime>("nickname: 'Hero'");
    EXPECT_EQ(before.server_time(), "2030-01-15 12:00:00");
    // Hourly steps stop less than an hour past the limit, so just one season should have passed.
    // Comparing the dates as text works because they run from year to second at fixed width.
    while (standin::formatTime(now) < before.limit_date())
        now += 3600;
    const auto after = ask<ResServerTime>("nickname: 'Hero'");
    EXPECT_EQ(after.inning(), before.inning() + 1);
    EXPECT_GT(after.limit_date(), after.server_time());
}

TEST_F(StandInAccount, AnInvitedFriendIsListedOnce)
{
    for (int i = 0; i < 2; ++i)
        ask<ResFacebookFriendsInvite>("friend { fb_id: '7' fb_nickname: " + nickname("Ann") + " }");
    const auto friends = ask<ResFacebookFriendsInvite>("fb_id: '1'").friends();
    ASSERT_EQ(friends.size(), 1);
    EXPECT_EQ(wire::fromBase64(friends[0].fb_nickname()), "Ann");
    EXPECT_EQ(ask<ResKaKaoInvite>().rewarditems_size(), 2);
}

} // namespace
