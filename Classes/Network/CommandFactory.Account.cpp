/*
 * Builds the commands that concern the account: login, sign-up, password, cash, notices, server
 * time and friend invitations. Most methods create a Request for one payload type, fill in its
 * fields and return the finished envelope; sending it is left to the caller. The email goes to the
 * Request's constructor, into the payload, or both, depending on the command, so a new command
 * should be checked on both counts. Login and the two sign-ups share describeAccount for their
 * common fields.
 */
#include "Network/CommandFactory.h"

#include "Network/Request.h"
#include "Network/proto/UserCommand.pb.h"

namespace {

// A template because the three payload types offer the same setters without a common base that
// declares them. A type that lacks one of them does not compile.
template <class Payload>
void describeAccount(Payload& payload, const std::string& email, const std::string& password, const std::string& osType,
                     const std::string& osVersion, const std::string& device, tarnwick::MARKET_INFO market,
                     const std::string& clientVersion)
{
    payload.set_email(email);
    payload.set_password(password);
    payload.set_os_type(osType);
    payload.set_os_version(osVersion);
    payload.set_device(device);
    payload.set_market_info(market);
    payload.set_client_version(clientVersion);
    // The one value taken from the session instead of the arguments. It is the language at the
    // moment of building, read through the locked getter.
    payload.set_language_type(user().getUser_LanguageType());
}

} // namespace

tarnwick::Command CommandFactory::getReqLogin(const std::string& email, const std::string& password,
                                              const std::string& osType, const std::string& osVersion,
                                              const std::string& device, tarnwick::MARKET_INFO market,
                                              const std::string& clientVersion, const std::string& pushToken)
{
    // The email is given to the constructor here and also set in the payload by describeAccount.
    Request<tarnwick::ReqLogin> request(email);
    describeAccount(*request, email, password, osType, osVersion, device, market, clientVersion);
    request->set_push_token(pushToken);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqSignUp(const std::string& email, const std::string& password,
                                               const std::string& osType, const std::string& osVersion,
                                               const std::string& device, tarnwick::MARKET_INFO market,
                                               const std::string& clientVersion)
{
    // Unlike login, the constructor gets no email; the address travels in the payload alone.
    Request<tarnwick::ReqSignUp> request;
    describeAccount(*request, email, password, osType, osVersion, device, market, clientVersion);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqSignUpGoogle(const std::string& email, const std::string& password,
                                                     const std::string& osType, const std::string& osVersion,
                                                     const std::string& device, tarnwick::MARKET_INFO market,
                                                     const std::string& clientVersion, const std::string& gmail,
                                                     const std::string& gpgAuthToken)
{
    // Built with the email as login is, not as the plain sign-up. The Google address and its token
    // come on top of the full account description, so email and password are still sent.
    Request<tarnwick::ReqSignUpGoogle> request(email);
    describeAccount(*request, email, password, osType, osVersion, device, market, clientVersion);
    request->set_gmail(gmail);
    request->set_gpg_auth_token(gpgAuthToken);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqLogout(const std::string& email)
{
    Request<tarnwick::ReqLogout> request;
    request->set_email(email);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqFindPassword(const std::string& email)
{
    Request<tarnwick::ReqFindPassword> request;
    request->set_email(email);
    return request.envelope();
}

// The new password comes before the old one. Both are strings, so swapped arguments would compile
// without a warning.
tarnwick::Command CommandFactory::getReqChangePassword(const std::string& email, const std::string& newPassword,
                                                       const std::string& oldPassword)
{
    Request<tarnwick::ReqChangePassword> request;
    request->set_email(email);
    request->set_newpassword(newPassword);
    request->set_oldpassword(oldPassword);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqCashDecrease(const std::string& email, int cash)
{
    Request<tarnwick::ReqCashDecrease> request;
    request->set_email(email);
    // The number is passed on as given, and the cash held in CUser is not changed here.
    request->set_cash(cash);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqPushAlram(const std::string& email, int push)
{
    Request<tarnwick::ReqPushAlram> request(email);
    request->set_email(email);
    // The setting goes out as the plain number received, with no range check.
    request->set_push(push);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqNews(const std::string& email, tarnwick::MARKET_INFO market)
{
    Request<tarnwick::ReqNews> request(email);
    request->set_email(email);
    request->set_market_info(market);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqKaKaoInvite(const std::string& email)
{
    Request<tarnwick::ReqKaKaoInvite> request(email);
    request->set_email(email);
    return request.envelope();
}

// CUser sends this when the colosseum countdown reaches zero. The payload carries only the
// nickname; the email goes to the constructor alone.
tarnwick::Command CommandFactory::getReqServerTime(const std::string& email, const std::string& nickname)
{
    Request<tarnwick::ReqServerTime> request(email);
    request->set_nickname(nickname);
    return request.envelope();
}

// This overload names no friend and does not use the email. Both overloads fill the same payload
// type, so the friend's entry is what sets them apart.
tarnwick::Command CommandFactory::getReqFacebookFriendsInvited(const std::string& /*email*/, const std::string& fbId)
{
    // Without an id the caller still gets a valid USER command, only with no payload in it.
    if (fbId.empty())
        return envelopeWithoutPayload(tarnwick::Command::USER);

    Request<tarnwick::ReqFacebookFriendsInvite> request;
    request->set_fb_id(fbId);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqFacebookFriendsInvited(const std::string& email, const std::string& fbId,
                                                               const std::string& friendFbId,
                                                               const std::string& friendInviteId,
                                                               const std::string& friendNickname)
{
    Request<tarnwick::ReqFacebookFriendsInvite> request;
    request->set_email(email);
    request->set_fb_id(fbId);
    // The mutable accessor creates the nested message inside the payload, so filling the reference
    // is enough and nothing has to be set back. The reference must not outlive the request.
    tarnwick::fb_friends& invited = *request->mutable_friend_();
    invited.set_fb_id(friendFbId);
    invited.set_fb_invite_id(friendInviteId);
    invited.set_fb_nickname(friendNickname);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqAlive()
{
    // The payload has no fields set; its type alone carries the meaning.
    return Request<tarnwick::ReqAlive>().envelope();
}

tarnwick::Command CommandFactory::getReqDeviceRegister()
{
    // Built by hand without a Request: only the command type is set, and no payload is attached.
    tarnwick::Command envelope;
    envelope.set_commandtype(tarnwick::Command::USER);
    return envelope;
}
