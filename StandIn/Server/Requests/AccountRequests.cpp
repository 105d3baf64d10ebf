/*
 * Handles the requests about an account: signing up and in, passwords, news, push messages, gems,
 * time and invitations. Each handler reads its request, works on the state through the call and
 * fills in the reply; accountRoutes hands them all to the game. Failures take two ways: sign-up
 * and login write their own result codes and return normally, while refuseUnless ends the request
 * without keeping changes. Many texts travel as Base64, so they are encoded just before they are
 * put into the reply.
 */
#include "Network/Base64.h"
#include "Network/proto/UserCommand.pb.h"
#include "StandIn/Server/Requests/Fields.h"
#include "StandIn/Server/Requests/Routes.h"
#include "StandIn/Server/Rules/Colosseum.h"
#include "StandIn/Server/Rules/Gifts.h"
#include "StandIn/Server/Rules/Inventory.h"
#include "StandIn/Server/Rules/Refusal.h"
#include "StandIn/Server/State/Password.h"

using namespace tarnwick;

namespace standin {
namespace {

// describeInvitation unpacks this by position, so the order of the fields matters.
struct InviteTier
{
    int friends;
    ItemCount reward;
    Text text;
};

constexpr InviteTier INVITE_TIERS[] = {
    {5, {ITEM_PROTECT_STONE, 1}, {"친구 5명 초대", "Invite 5 friends"}},
    {10, {145, 1}, {"친구 10명 초대", "Invite 10 friends"}},
};

constexpr Text INVITATION{"벨모란트에서 함께 검을 벼려요!", "Come and forge swords with me in Velmorant!"};

// A template because login and server time have separate reply types that share these two setters.
template <class Reply>
void writeSeason(Reply& reply, Time now)
{
    const Season season = seasonAt(now);
    reply.set_inning(season.inning);
    reply.set_limit_date(formatTime(season.end));
}

// Signing up and in, and the password requests, take the account from the payload: the envelope's e-mail is that of
// the last login, if there was one.

/// False if the e-mail is taken or something is missing.
template <class Request>
bool openAccount(Call& call, const Request& request)
{
    // These checks come before the hashing, so a rejected sign-up does not spend the iterations.
    // Only the hash is stored, not the password itself.
    if (request.email().empty() || request.password().empty() || call.world.findAccount(request.email()))
        return false;
    call.world.addAccount({.email = request.email(),
                           .passwordHash = hashPassword(request.password(), call.hashIterations),
                           .language = languageOf(request.language_type()),
                           .gems = STARTING_GEMS});
    return true;
}

void signUp(Call& call, const ReqSignUp& request, ResSignUp& reply)
{
    reply.set_signup_result(openAccount(call, request) ? ResSignUp::SIGNUP_SUCCESS : ResSignUp::SIGNUP_FAIL);
}

void signUpWithGoogle(Call& call, const ReqSignUpGoogle& request, ResSignUpGoogle& reply)
{
    // Tested ahead of openAccount, whose plain false could not tell a taken e-mail from a missing
    // field.
    if (call.world.findAccount(request.email()))
        reply.set_signup_result(ResSignUpGoogle::SIGNUP_ALREADY_EXIST);
    else if (openAccount(call, request))
        reply.set_signup_result(ResSignUpGoogle::SIGNUP_SUCCESS);
    else
        reply.set_signup_result(ResSignUpGoogle::SIGNUP_FAIL);
}

void logIn(Call& call, const ReqLogin& request, ResLogin& reply)
{
    Account* account = call.world.findAccount(request.email());
    // The account is tested first, so the hash is read only if there is one. The same pointer then
    // picks the result: null means the e-mail is unknown, otherwise the password was wrong. Either
    // way the stored language stays as it was.
    if (!account || !passwordMatches(request.password(), account->passwordHash)) {
        reply.set_result_login(account ? ResLogin::WRONG_PASSWORD : ResLogin::NOT_FOUND_EMAIL);
        return;
    }
    account->language = languageOf(request.language_type());
    reply.set_result_login(ResLogin::SUCCESS);
    reply.set_email(account->email);
    reply.set_cash(account->gems);
    reply.set_push(account->pushOff ? 1 : 0);
    // Echoes the client's own value, while the account keeps the converted one.
    reply.set_language_type(request.language_type());
    writeSeason(reply, call.now);
}

/// There is no session to end.
void logOut(Call&, const ReqLogout&, ResLogout&) {}

/// Sends no mail, and does not tell whether the account exists.
void remindOfPassword(Call&, const ReqFindPassword&, ResFindPassword&) {}

void changePassword(Call& call, const ReqChangePassword& request, ResChangePassword&)
{
    Account* account = call.world.findAccount(request.email());
    // Both causes share one message, unlike in logIn, which tells them apart. The check also
    // guards the pointer used below.
    refuseUnless(account && passwordMatches(request.oldpassword(), account->passwordHash), "wrong e-mail or password");
    // openAccount turns down empty passwords as well, so no account gets one by either path.
    refuseUnless(!request.newpassword().empty(), "an empty password");
    account->passwordHash = hashPassword(request.newpassword(), call.hashIterations);
}

/// Needs no account: after a Google login the request has no e-mail.
void listNews(Call& call, const ReqNews&, ResNews& reply)
{
    const std::string picture = wire::toBase64(call.webUrl + "/news/welcome.png");
    ResNews::News* news = reply.add_news();
    news->set_title(wire::toBase64("Welcome to Velmorant"));
    news->set_content(picture);
    news->set_news_url(picture);
}

void switchPush(Call& call, const ReqPushAlram& request, ResPushAlram&)
{
    // The meaning is inverted: 1 switches push off and any other number switches it on. logIn
    // reports it the same way round.
    call.account().pushOff = request.push() == 1;
}

void spendGems(Call& call, const ReqCashDecrease& request, ResCashDecrease& reply)
{
    pay(call.account().gems, request.cash());
    // Read after the payment, so the client gets the balance that is left.
    reply.set_cash(call.account().gems);
}

void tellTime(Call& call, const ReqServerTime& request, ResServerTime& reply)
{
    // The request carries the nickname as plain text, but the lookup takes it encoded: "Ari" is
    // looked up as "QXJp".
    writeTimes(reply, call.character(wire::toBase64(request.nickname())), call.now);
    writeSeason(reply, call.now);
}

void describeInvitation(Call& call, const ReqKaKaoInvite&, ResKaKaoInvite& reply)
{
    const Account& account = call.account();
    reply.set_invite_count(static_cast<int>(account.invited.size()));
    reply.set_kakao_link(wire::toBase64(call.webUrl + "/api/invite"));
    reply.set_msg(wire::toBase64(INVITATION.in(account.language)));
    // All tiers are sent whether reached or not. An account with 7 invited friends gets the count
    // 7 and both tiers, with the required 5 and 10 beside them.
    for (const auto& [friends, reward, text] : INVITE_TIERS) {
        ResKaKaoInvite::RewardItems* tier = reply.add_rewarditems();
        tier->set_title(wire::toBase64(call.names.item(reward.id, account.language)));
        tier->set_reward_ment(wire::toBase64(text.in(account.language)));
        tier->set_require_count(friends);
        tier->set_reward_item_id(reward.id);
        tier->set_reward_count(reward.count);
    }
}

// Adds the friend if the request brings a new one, then returns the whole list; without a friend
// it only lists. An id that is already known is left alone, so its stored name does not change.
// Names are stored decoded and encoded again for the reply.
void listInvitedFriends(Call& call, const ReqFacebookFriendsInvite& request, ResFacebookFriendsInvite& reply)
{
    // Has to be a reference, or the new friend would be added to a copy and lost.
    auto& invited = call.account().invited;
    const fb_friends& added = request.friend_();
    if (request.has_friend_() && std::ranges::count(invited, added.fb_id(), &InvitedFriend::id) == 0)
        invited.push_back({added.fb_id(), added.fb_invite_id(), wire::fromBase64OrSame(added.fb_nickname())});

    reply.set_invite_count(static_cast<int>(invited.size()));
    for (const auto& [id, inviteId, name] : invited) {
        fb_friends* entry = reply.add_friends();
        entry->set_fb_id(id);
        entry->set_fb_invite_id(inviteId);
        entry->set_fb_nickname(wire::toBase64(name));
    }
}

} // namespace

// Game::answer finds a handler by its request type, so a new handler has to be listed here or its
// requests are refused.
Routes accountRoutes()
{
    return {signUp,   signUpWithGoogle, logIn,     logOut,   remindOfPassword,   changePassword,
            listNews, switchPush,       spendGems, tellTime, describeInvitation, listInvitedFriends};
}

} // namespace standin
