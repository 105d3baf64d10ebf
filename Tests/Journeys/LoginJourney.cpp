/*
 * Walks through the account dialogs, from login, sign-up and password forms to the news pictures
 * and Google sign-in, and checks messages, requests and what the client remembers. Most tests
 * begin at the login dialog, which the fixture reaches in its setup. The restart tests use the
 * bare journey and launch the client themselves in each part. Refusals, altered replies and held
 * answers are arranged just before the step that triggers the request, because they act on answers
 * still to come.
 */
#include "Tests/Support/Journey.h"

#include "Dialog/Account/DialogAgreement.h"
#include "Dialog/Account/DialogImageNews.h"
#include "Dialog/Account/DialogLogin.h"
#include "Dialog/Account/DialogLoginSocial.h"
#include "Dialog/Account/DialogPasswordChange.h"
#include "Dialog/Account/DialogPasswordFind.h"
#include "Dialog/Account/DialogSettingServerIP.h"
#include "Dialog/Account/DialogSignUp.h"
#include "Dialog/Common/DialogMessagePopup.h"
#include "Dialog/Common/DialogOneButton.h"
#include "Dialog/Common/DialogYesNo.h"
#include "Engine/KeyValueStore.h"
#include "Engine/Log.h"
#include "Manager/DialogManager.h"
#include "Manager/SavedLogin.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/Base64.h"
#include "Network/proto/DataCommand.pb.h"
#include "Network/proto/UserCommand.pb.h"
#include "Scene/SelectCharacterScene.h"

using namespace tarnwick;
using engine::director;
using support::TestServer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Starts at the login dialog, with the account EMAIL on the server.
template <class Base>
class AtLogin : public Base
{
protected:
    void SetUp() override
    {
        this->addHero();
        this->launch();
        this->template waitFor<CDialogLogin>();
    }
};

using Login = AtLogin<support::Journey>;
using News = Login;
using Forms = AtLogin<support::BilingualJourney>;
using Restarts = support::Journey;

constexpr const char* GMAIL = "player@gmail.example";

TEST_F(Login, EachRefusalHasItsMessageAndForgetsTheLogin)
{
    // An address without a dot after the @ and an empty password are both stopped in the client,
    // with the same message and no request.
    logIn("hero@nowhere", "x");
    readMessage("STR_MISS_EMAIL_OR_PASS");
    logIn(EMAIL, "");
    readMessage("STR_MISS_EMAIL_OR_PASS");
    EXPECT_THAT(server.requestNames(), IsEmpty());

    const std::pair<ResLogin::RESULT_LOGIN, const char*> verdicts[] = {
        {ResLogin::WRONG_PASSWORD, "STR_NOT_AVAIL_PASS"},
        {ResLogin::NOT_FOUND_EMAIL, "STR_NOT_SEARCH_EMAIL"},
        {ResLogin::BLOCK_USER, "STR_STOP_ACC"},
        {ResLogin::UNKNOWUN_ERROR, "STR_MISS_EMAIL_OR_PASS"},
    };
    for (const auto& [verdict, message] : verdicts) {
        // The init-capture gives the lambda its own copy of the verdict, so it does not depend on
        // the loop's variables when the reply is altered.
        server.alterReply<ResLogin>([verdict = verdict](auto& reply) { reply.set_result_login(verdict); });
        logIn();
        readMessage(message);
        // A failed login must leave nothing behind that the next start could sign in with.
        EXPECT_FALSE(savedLogin::credentials());
    }

    // Here the request itself is refused, without any verdict. The player sees the same general
    // message as for an unknown error, and no attempt has gone on to the news.
    server.refuse("ReqLogin");
    logIn();
    readMessage("STR_MISS_EMAIL_OR_PASS");
    EXPECT_EQ(server.count("ReqNews"), 0);
}

TEST_F(Login, AnOldClientIsSentToTheStoreOrEnded)
{
    // A version check without an answer gives the screen back, so the next login can be tried
    // straight away.
    server.refuse("ReqVersionChk");
    logIn();
    waitUntilTouchable();

    // The count of 2 covers both logins below, one answered with confirm and one with cancel. The
    // address travels as Base64, and the opened link must be the decoded text.
    server.alterReply<ResVersionChk>(
        [](auto& reply) {
            reply.set_result_msg(VERSON_ERROR);
            reply.set_url(wire::toBase64("https://store.example/velmorant"));
        },
        2);
    logIn();
    screenshot<CDialogYesNo>("-version");
    press("bt_conf.png");
    EXPECT_THAT(phone.openedLinks, ElementsAre("https://store.example/velmorant"));
    EXPECT_FALSE(director().isEnding());

    logIn();
    press("bt_canc.png");
    EXPECT_TRUE(director().isEnding());
    // The version check comes before the login, so none of the three attempts got as far as
    // sending one.
    EXPECT_EQ(server.count("ReqLogin"), 0);
}

TEST_F(Login, ALinkedAccountFetchesItsInvitedFriendsAndARefusalEmptiesThem)
{
    // The social id is stored under the e-mail address as its key. That entry is what makes the
    // account count as linked, and its value goes out as fb_id.
    engine::keyValues().setString(EMAIL, "my-social-id");
    server.editAccount(EMAIL, [](auto& account) { account.invited = {{"7", "invite-7", "민수"}}; });
    logIn();
    skipNews();
    EXPECT_EQ(server.lastRequest<ReqFacebookFriendsInvite>().fb_id(), "my-social-id");
    ASSERT_EQ(user().getFacebookInvitedFriendsList().size(), 1u);
    EXPECT_EQ(user().getFacebookInvitedFriendsList()[0].fb_nickname(), "민수");

    logOut();
    // The list still holds one friend from the first login. A refusal has to empty it, or the old
    // entry would show up in the new session.
    server.refuse("ReqFacebookFriendsInvite");
    logIn();
    skipNews();
    EXPECT_THAT(user().getFacebookInvitedFriendsList(), IsEmpty());
}

TEST_F(Login, GoogleAsksForTheTermsOnceAndABareRefusalSignsNobodyUp)
{
    // The terms are accepted, but the phone has no game services account yet, so nothing is sent.
    press(GOOGLE_BUTTON.normal);
    press(find<engine::MenuItem>(&waitFor<CDialogAgreement>()));
    settle();
    EXPECT_THAT(server.requestNames(), IsEmpty());

    phone.gameServicesAccount = GMAIL;
    server.refuse("ReqSignUpGoogle");
    // No agreement dialog is handled this time, because the terms were accepted above. The refusal
    // carries no sign-up result, so the client must neither remember the account nor log in.
    press(GOOGLE_BUTTON.normal);
    readMessage("STR_ALREADY_SIGN_UP");
    EXPECT_FALSE(savedLogin::hasGoogleAccount());
    EXPECT_EQ(server.count("ReqLogin"), 0);
}

TEST_F(Restarts, AGoogleAccountSignsInByItselfAndStaysOutOfTheLog)
{
    // The sink stays installed when this function returns, so the flag it writes to needs static
    // storage. It is atomic because log lines may come from more than one thread.
    static std::atomic<bool> logged = false;
    engine::setLogSink([](auto, const std::string& line) { logged = logged || line.find(GMAIL) != line.npos; });
    phone.gameServicesAccount = GMAIL;

    // Each lambda is one run of the client, and what it saved carries over into the next.
    overRestarts({[&] {
                      launch();
                      waitFor<CDialogLogin>();
                      press(GOOGLE_BUTTON.normal);
                      press(find<engine::MenuItem>(&waitFor<CDialogAgreement>()));
                      skipNews();
                      EXPECT_EQ(server.lastRequest<ReqSignUpGoogle>().gpg_auth_token(), "test-sign-in-token");
                      // For a Google account the address itself is sent as the login's password,
                      // which is why it must not reach the log. The news request goes out with an
                      // empty address.
                      EXPECT_EQ(server.lastRequest<ReqLogin>().password(), GMAIL);
                      EXPECT_EQ(server.lastRequest<ReqNews>().email(), "");
                      EXPECT_FALSE(logged);
                  },
                  [&] {
                      launch();
                      // Nothing is pressed in this run: the remembered account logs in alone,
                      // without a second sign-up. Its user name is the address with a suffix.
                      skipNews();
                      EXPECT_EQ(user().getUser_email(), std::string(GMAIL) + "#velmorant");
                      EXPECT_EQ(server.count("ReqSignUpGoogle"), 0);

                      logOut();
                      // Logging out also ends the phone's game services session, so pressing the
                      // button starts a full sign-in again. The server then answers that the
                      // account exists, and the client treats that as a way in rather than as a
                      // failure.
                      EXPECT_FALSE(phone.isSignedIn());
                      press(GOOGLE_BUTTON.normal);
                      skipNews();
                      EXPECT_EQ(server.lastReply<ResSignUpGoogle>().signup_result(),
                                ResSignUpGoogle::SIGNUP_ALREADY_EXIST);
                      EXPECT_FALSE(logged);
                  }});
}

TEST_F(Restarts, ALoginIsRememberedUntilTheLogout)
{
    overRestarts({[&] {
                      addHero();
                      reachCharacterSelection();
                      // Searches the files the client wrote directly in its folder for the
                      // password in plain text, since the login is remembered on disk between
                      // runs.
                      for (const auto& file : std::filesystem::directory_iterator(folder / "client")) {
                          if (file.is_regular_file()) {
                              EXPECT_EQ(support::readFile(file).find(TestServer::PASSWORD), std::string::npos) << file;
                          }
                      }
                  },
                  [&] {
                      launch();
                      skipNews();
                      EXPECT_TRUE(sees(HERO));
                      logOut();
                      settle();
                      // The count stays at one: the automatic login of this run is the only one,
                      // and going back to the login dialog does not start another.
                      EXPECT_EQ(server.count("ReqLogin"), 1);
                  },
                  [&] {
                      launch();
                      // After a logout the next run starts with an empty address field and sends
                      // nothing by itself.
                      EXPECT_EQ(waitFor<CDialogLogin>().getEmail(), "");
                      settle();
                      EXPECT_THAT(server.requestNames(), IsEmpty());
                  }});
}

TEST_F(News, OnlyATapOnThePictureOpensItsLink)
{
    logIn();
    waitFor<CDialogImageNews>();
    // Moving 30 points is too far to count as a tap, and the tap that follows lands beside the
    // picture. Neither may open the link.
    drag({400, 200}, {400, 230});
    tap({180, 240});
    EXPECT_THAT(phone.openedLinks, IsEmpty());

    // A finger that slips by 15 points still counts as a tap, so the limit lies somewhere between
    // 15 and 30. Opening the link leaves the news on screen.
    drag({400, 200}, {400, 215});
    EXPECT_THAT(phone.openedLinks, ElementsAre(testing::EndsWith("/news/welcome.png")));
    EXPECT_TRUE(isOpen<CDialogImageNews>());
}

TEST_F(News, AHiddenItemComesBackAfterTwoDays)
{
    logIn();
    waitFor<CDialogImageNews>();
    press("noti_3off.png");
    screenshot<CDialogImageNews>("-hidden");
    skipNews();

    logOut();
    logIn();
    // The character selection is reached without skipNews, which shows that the hidden item did
    // not open.
    waitFor<SelectCharacterScene>();

    logOut();
    // Moves the clock on by 172,800 seconds. After that the same item has to appear again.
    skipTime(2 * 24 * 3600);
    logIn();
    waitFor<CDialogImageNews>();
}

TEST_F(News, MissingAndUnreadablePicturesAreSkippedWithoutATouch)
{
    server.refuse("ReqNews");
    logIn();
    settle();
    // When the news request is refused the client does not go on to the characters; the login
    // dialog is the only one left.
    EXPECT_THAT(findAll<CDialog>(), ElementsAre(find<CDialogLogin>()));

    server.alterReply<ResNews>([&](auto& reply) {
        // Leaves two items in place of the server's own: an address with nothing behind it and a
        // text file that is no picture. The login must pass over both, and neither may stay in the
        // image cache, where it would be found again later.
        reply.clear_news();
        for (const char* path : {"/news/gone.png", "/game_resources/service_en.txt"})
            reply.add_news()->set_content(wire::toBase64(engine::concat("http://127.0.0.1:", server.webPort(), path)));
    });
    logIn();
    waitFor<SelectCharacterScene>();
    EXPECT_TRUE(std::filesystem::is_empty(folder / "client/imgcache"));
}

TEST_P(Forms, SignUpChecksItsBoxesAndStaysOpenAfterARefusal)
{
    press("bt_sign.png");
    press(find<engine::MenuItem>(&waitFor<CDialogAgreement>()));
    const auto submit = [&](const char* email, const char* password, const char* confirmation, const char* message) {
        type("Email:", email);
        type("Password:", password);
        type("Confirm Password:", confirmation);
        press("bt_conf.png");
        readMessage(message);
    };
    // The checks run in the order address, password, match, and only the first failure is
    // reported. An empty password with confirmation "x" therefore complains about the password,
    // and "word" against "Word" shows that case counts.
    submit("", "", "", "STR_NOT_AVAIL_EMAIL");
    submit("new@example.com", "", "x", "STR_NOT_AVAIL_PASS");
    submit("new@example.com", "word", "Word", "STR_NOT_PAIR_PASS");
    EXPECT_THAT(server.requestNames(), IsEmpty());

    // An address already in use and a refused request give the same message. The form must stay
    // open after each, because the next submit types into it without opening it again.
    submit(EMAIL, "x", "x", "STR_ALREADY_SIGN_UP");
    server.refuse("ReqSignUp");
    submit("new@example.com", "x", "x", "STR_ALREADY_SIGN_UP");
    submit("new@example.com", "x", "x", "STR_SIGNUP_SUCCESS");
    EXPECT_FALSE(isOpen<CDialogSignUp>());
}

TEST_P(Forms, APasswordIsChanged)
{
    press("bt_passc.png");
    // Reading the answer is left to the caller: mistakes found by the client appear as a passing
    // message, answers to a request as a dialog with one button.
    const auto submit = [&](const char* email, const char* old, const char* fresh, const char* confirmation) {
        type("Email:", email);
        type("Password:", old);
        type("New Password:", fresh);
        type("Confirm New Password:", confirmation);
        screenshot<CDialogPasswordChange>();
        press("bt_conf.png");
    };
    // Each row holds address, old password, new password, its repetition and the message. The
    // order of the checks matters: in the fourth row the new password equals the old one, but the
    // mismatch with "b" is reported first. Only the last row gets as far as the complaint about an
    // unchanged password.
    const std::array<const char*, 5> mistakes[] = {
        {"hero", "a", "b", "b", "STR_NOT_AVAIL_EMAIL"}, {EMAIL, "", "b", "b", "STR_NOT_AVAIL_PASS1"},
        {EMAIL, "a", "", "", "STR_NOT_AVAIL_PASS1"},    {EMAIL, "a", "a", "b", "STR_NOT_PAIR_PASS"},
        {EMAIL, "a", "a", "a", "STR_CHANGE_PASS"},
    };
    for (const auto& [email, old, fresh, confirmation, message] : mistakes) {
        submit(email, old, fresh, confirmation);
        readMessage(message);
    }

    // This input passes the client's own checks, so it is the server that turns the old password
    // down. The form stays open for the next attempt.
    submit(EMAIL, "wrong", "fresh", "fresh");
    EXPECT_TRUE(sees(mainText("STR_CONFIRM_EMAIL_OR_PASS"), &waitFor<CDialogOneButton>()));
    press("bt_conf.png");
    submit(EMAIL, TestServer::PASSWORD, "fresh", "fresh");
    EXPECT_TRUE(sees(mainText("STR_SUCCESS_CHANGE_PASS"), &waitFor<CDialogOneButton>()));
    press("bt_conf.png");

    // Logging in with the new password proves that the server has stored it.
    logIn(EMAIL, "fresh");
    skipNews();
}

TEST_P(Forms, AReminderClosesWhateverTheAnswerAndCanBeGivenUp)
{
    // Opens the form anew each time, so a second call works only if the previous answer has closed
    // it.
    const auto submit = [&] {
        press("bt_passf.png");
        type("Email:", EMAIL);
        screenshot<CDialogPasswordFind>();
        press("bt_conf.png");
    };
    submit();
    EXPECT_TRUE(sees(mainText("STR_SEND_TEMP_EMAIL"), &waitFor<CDialogOneButton>()));
    press("bt_conf.png");

    server.refuse("ReqFindPassword");
    submit();
    // This message is compared as fixed Korean text, not looked up by key, so it is expected in
    // both languages.
    EXPECT_TRUE(sees("서버와의 연결이 실패했습니다.", &waitFor<CDialogOneButton>()));
    press("bt_conf.png");

    // The request is given up while its answer is held back. When the answer arrives late it must
    // not open a dialog over the login.
    server.hold("ReqFindPassword");
    submit();
    press("bt_canc.png");
    server.release();
    settle();
    EXPECT_THAT(findAll<CDialog>(), ElementsAre(find<CDialogLogin>()));
}

TEST_P(Forms, ThoseThatNoScreenOpensWorkToo)
{
    // Keeping the handle allows the address to be read and the dialog to be hidden after both
    // buttons were used. Neither button closes it: confirm is followed by cancel on the same
    // dialog.
    const auto address = engine::create<CDialogSettingServerIP>();
    std::vector<enumPopupResult> answers;
    address->setPopupResultHandler([&](enumPopupResult answer) { answers.push_back(answer); });
    address->setDefaultStringIP("10.0.0.1");
    dialogs().pushDialog(address, false);
    screenshot<CDialogSettingServerIP>();
    press("bt_conf.png");
    press("bt_canc.png");
    EXPECT_THAT(answers, ElementsAre(POPUP_CONFIRM, POPUP_CANCEL));
    EXPECT_EQ(address->getStringIP(), "10.0.0.1");
    address->hide();

    dialogs().ShowGoogleLoginDialog();
    screenshot<CDialogLoginSocial>();
    press(GOOGLE_BUTTON.normal);
    EXPECT_THAT(playedSounds(), ElementsAre("sounds/button.mp3"));
}

IN_EACH_LANGUAGE(Forms);

} // namespace
