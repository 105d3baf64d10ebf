/*
 * Builds the requests for colosseum lists, searches, matches, results and letters. Each function
 * fills one payload and returns its envelope, with no state kept between calls. Most values are
 * plain copies; the exception is the quick match, which also walks a list of nicknames and encodes
 * each one through CommandHandler.
 */
#include "Network/CommandFactory.h"

#include "Network/CommandHandler.h"
#include "Network/Request.h"
#include "Network/proto/ColosseumCommand.pb.h"

// The start and end index are copied without being compared or limited, so paging is kept entirely
// by the caller, who moves both for the next page.
tarnwick::Command CommandFactory::getReqColosseumUserList(int sort, int indexStart, int indexEnd)
{
    Request<tarnwick::ReqColosseumUserList> request;
    request->set_sort(sort);
    request->set_index_start(indexStart);
    request->set_index_end(indexEnd);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqColosseumSearch(const std::string& searchWord, int indexStart, int indexEnd)
{
    Request<tarnwick::ReqColosseumSearch> request;
    request->set_search_word(searchWord);
    request->set_index_start(indexStart);
    request->set_index_end(indexEnd);
    return request.envelope();
}

// The two kinds of nickname differ: the player's own must already be encoded, while
// foughtNicknames must be plain text.
tarnwick::Command CommandFactory::getReqQuickMatch(const std::string& nickname, int level, int colosseumPoint,
                                                   bool isChaos, const std::vector<std::string>& foughtNicknames)
{
    Request<tarnwick::ReqQuickMatch> request;
    request->set_nickname(nickname);
    request->set_level(level);
    request->set_colosseum_point(colosseumPoint);
    request->set_is_chaos(isChaos);
    // Adds one entry per name, in order and with duplicates kept; an empty list adds none. A plain
    // "abc" is stored as "YWJj". Passing "YWJj" here would encode it a second time, to "WVdKag==",
    // which no longer matches the name.
    for (const std::string& fought : foughtNicknames)
        request->add_fought_user()->set_nickname(CommandHandler::toBase64(fought));
    return request.envelope();
}

// The caller decides who won. The player's own nickname travels beside those of winner and loser
// and is not compared with them, and each level must belong to the nickname given just before it.
tarnwick::Command CommandFactory::getReqColosseumCombatResult(const std::string& myNickname, const std::string& winner,
                                                              int winnerLevel, const std::string& loser, int loserLevel,
                                                              const std::string& date, bool isChaos)
{
    Request<tarnwick::ReqColosseumCombatResult> request;
    request->set_nickname_my(myNickname);
    request->set_nickname_win(winner);
    request->set_level_win(winnerLevel);
    request->set_nickname_lose(loser);
    request->set_level_lose(loserLevel);
    request->set_date(date);
    request->set_is_chaos(isChaos);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqGetColosseumUserInfo(const std::string& nickname)
{
    Request<tarnwick::ReqGetColosseumUserInfo> request;
    request->set_nickname(nickname);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqColosseumLetterNew(const std::string& nickname)
{
    Request<tarnwick::ReqColosseumLetterNew> request;
    request->set_nickname(nickname);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqColosseumLetter(const std::string& nickname, int type, int indexStart,
                                                        int indexEnd)
{
    Request<tarnwick::ReqColosseumLetter> request;
    request->set_nickname(nickname);
    request->set_type(type);
    request->set_index_start(indexStart);
    request->set_index_end(indexEnd);
    return request.envelope();
}

// The letter and reward confirmations are separate integers, so one can be changed without
// deriving it from the other.
tarnwick::Command CommandFactory::getReqColosseumLetterConfirm(int uid, int letterConfirm, int rewardConfirm,
                                                               const std::string& email, const std::string& nickname,
                                                               int type)
{
    Request<tarnwick::ReqColosseumLetterConfirm> request;
    request->set_uid(uid);
    request->set_letter_confirm(letterConfirm);
    request->set_reward_confirm(rewardConfirm);
    request->set_email(email);
    request->set_nickname(nickname);
    request->set_type(type);
    return request.envelope();
}
