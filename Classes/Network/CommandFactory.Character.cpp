/*
 * Turns character actions, such as creating, deleting, changing equipment or using a ticket, into
 * request envelopes. Each function makes a Request for one payload type, fills the payload through
 * operator-> and returns what envelope() gives. The functions share no state and do not call each
 * other, so they can be used in any order. Within a function the fields must be set before
 * envelope(), because the returned Command is a separate value that later setters would not reach.
 * Ranges and empty strings are left to the caller.
 */
#include "Network/CommandFactory.h"

#include "Network/Request.h"
#include "Network/proto/CharacterCommand.pb.h"

tarnwick::Command CommandFactory::getReqCharacterList(const std::string& email)
{
    Request<tarnwick::ReqGetCharacterList> request;
    request->set_email(email);
    return request.envelope();
}

// The slot goes out as given, so the caller picks one that is in range and free before asking.
tarnwick::Command CommandFactory::getReqCharacterCreate(const std::string& email, const std::string& nickname, int slot)
{
    Request<tarnwick::ReqCharacterCreate> request;
    request->set_email(email);
    request->set_nickname(nickname);
    request->set_slot(slot);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqCharacterDelete(const std::string& email, const std::string& nickname)
{
    Request<tarnwick::ReqCharacterDelete> request;
    request->set_email(email);
    request->set_nickname(nickname);
    return request.envelope();
}

// Sends a snapshot of the character rather than a difference: every value is read from its getter
// during this call, so a change made afterwards needs a new request. The character itself is only
// read. The payload carries the nickname and slot but no email.
tarnwick::Command CommandFactory::getReqCharacterUpdate(const CWarrior& character)
{
    Request<tarnwick::ReqCharacterUpdate> request;
    request->set_nickname(character.getNickName());
    request->set_slot(character.getSlot());
    request->set_hp(character.getCurrent_hp());
    request->set_total_hp(character.getTotal_hp());
    request->set_level(character.getLevel());
    request->set_exp(character.getExp());
    request->set_win(character.getWin());
    request->set_lose(character.getLose());
    request->set_chaos(character.getChaos());
    request->set_wear_sword(character.getWear_sword());
    request->set_wear_armor(character.getWear_armor());
    request->set_tutorial(character.getTutorial());
    request->set_default_power(character.getDefault_power());
    request->set_ticket(character.getTicket());
    request->set_recovery(character.getRecovery());
    request->set_ticket_use_time(character.getTicket_use_time());
    request->set_recovery_use_time(character.getRecovery_use_time());
    request->set_money(character.getMoney());
    return request.envelope();
}

// The amount is passed on without being added to anything: for exp 120 the field holds 120,
// whatever the character has already.
tarnwick::Command CommandFactory::getReqExpIncrease(const std::string& nickname, int exp)
{
    Request<tarnwick::ReqExpIncrease> request;
    request->set_nickname(nickname);
    request->set_exp(exp);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqGetCharacterColosseumRecord(const std::string& nickname)
{
    Request<tarnwick::ReqGetCharacterColosseumRecord> request;
    request->set_nickname(nickname);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqGetCharacterInfoNickname(const std::string& nickname)
{
    Request<tarnwick::ReqGetCharacterInfoNickname> request;
    request->set_nickname(nickname);
    return request.envelope();
}

// The value is not clamped and the total is not sent along, so limiting hp to the character's
// range is up to the caller.
tarnwick::Command CommandFactory::getReqChangeHp(const std::string& nickname, int hp)
{
    Request<tarnwick::ReqChangeHp> request;
    request->set_nickname(nickname);
    request->set_hp(hp);
    return request.envelope();
}

// Carries a single piece of equipment, while getReqCharacterUpdate sends the whole state; a sword
// change therefore cannot overwrite other values with old ones.
tarnwick::Command CommandFactory::getReqChangeWearSword(const std::string& nickname, int swordUid)
{
    Request<tarnwick::ReqChangeWearSword> request;
    request->set_nickname(nickname);
    request->set_wear_sword(swordUid);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqChangeWearArmor(const std::string& nickname, int armorUid)
{
    Request<tarnwick::ReqChangeWearArmor> request;
    request->set_nickname(nickname);
    request->set_wear_armor(armorUid);
    return request.envelope();
}

// The time is an opaque string here. It is neither parsed nor reformatted, so the caller must
// already have it in the form the receiver expects.
tarnwick::Command CommandFactory::getReqTicketUse(const std::string& nickname, const std::string& time)
{
    Request<tarnwick::ReqTicketUse> request;
    request->set_nickname(nickname);
    request->set_time(time);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqRecoveryUse(const std::string& nickname, const std::string& time)
{
    Request<tarnwick::ReqRecoveryUse> request;
    request->set_nickname(nickname);
    request->set_time(time);
    return request.envelope();
}

// Takes the email as well as the nickname, unlike the hp and equipment changes above.
tarnwick::Command CommandFactory::getReqChangeTutorial(const std::string& email, const std::string& nickname,
                                                       int tutorial)
{
    Request<tarnwick::ReqChangeTutorial> request;
    request->set_email(email);
    request->set_nickname(nickname);
    request->set_tutorial(tutorial);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqInventoryExtend(const std::string& nickname, int price)
{
    Request<tarnwick::ReqInventoryExtend> request;
    request->set_nickname(nickname);
    request->set_price(price);
    return request.envelope();
}

// Differs from getReqInventoryExtend in its payload type and in the added email. The caller
// chooses the kind of payment by choosing the function, and supplies the price in both cases.
tarnwick::Command CommandFactory::getReqInventoryExtendForCash(const std::string& email, const std::string& nickname,
                                                               int price)
{
    Request<tarnwick::ReqInventoryExtendForCash> request;
    request->set_email(email);
    request->set_nickname(nickname);
    request->set_price(price);
    return request.envelope();
}
