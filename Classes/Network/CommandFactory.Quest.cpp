/*
 * Builds the quest requests, which all begin with the same email and nickname. questRequest makes
 * the payload with those two fields set, and each public function adds its own before taking the
 * envelope. Requests that carry a language read it from the shared user() object, so their result
 * depends on more than their arguments.
 */
#include "Network/CommandFactory.h"

#include "Network/Request.h"
#include "Network/proto/QuestCommand.pb.h"

#include <Poco/String.h>

namespace {

// Payload cannot be deduced from the arguments, so callers must name it. The half-filled request
// is returned by value, which needs Request to be movable or copyable.
template <class Payload>
Request<Payload> questRequest(const std::string& email, const std::string& nickname)
{
    Request<Payload> request;
    request->set_email(email);
    request->set_nickname(nickname);
    return request;
}

std::string upperCaseLanguage()
{
    // toUpper returns a new string, so the stored setting keeps its case: "en" is sent as "EN" and
    // remains "en" in user().
    return Poco::toUpper(user().getUser_LanguageType());
}

} // namespace

tarnwick::Command CommandFactory::getReqMyQuest(const std::string& email, const std::string& nickname)
{
    auto request = questRequest<tarnwick::ReqMyQuest>(email, nickname);
    request->set_language_type(upperCaseLanguage());
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqAcceptQuest(const std::string& email, const std::string& nickname, int questId)
{
    auto request = questRequest<tarnwick::ReqAcceptQuest>(email, nickname);
    request->set_quest_id(questId);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqGiveUpQuest(const std::string& email, const std::string& nickname, int questId)
{
    auto request = questRequest<tarnwick::ReqGiveUpQuest>(email, nickname);
    request->set_quest_id(questId);
    return request.envelope();
}

// Reports one target of one quest and carries no amount, so several hits on a target are not
// summed up here.
tarnwick::Command CommandFactory::getReqSendOnGoingQuestMission(const std::string& email, const std::string& nickname,
                                                                int questId, int targetId)
{
    auto request = questRequest<tarnwick::ReqSendOnGoingQuestMission>(email, nickname);
    request->set_quest_id(questId);
    request->set_target_id(targetId);
    request->set_language_type(upperCaseLanguage());
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqNotRewardClearQuest(const std::string& email, const std::string& nickname)
{
    auto request = questRequest<tarnwick::ReqNotRewardClearQuest>(email, nickname);
    request->set_language_type(upperCaseLanguage());
    return request.envelope();
}

// Both the uid and the quest id are sent, and the chosen reward is set on every call.
tarnwick::Command CommandFactory::getReqQuestReward(const std::string& email, const std::string& nickname, int uid,
                                                    int questId, int rewardItemId)
{
    auto request = questRequest<tarnwick::ReqQuestReward>(email, nickname);
    request->set_uid(uid);
    request->set_quest_id(questId);
    request->set_reward_item_id(rewardItemId);
    return request.envelope();
}
