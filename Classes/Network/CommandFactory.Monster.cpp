/*
 * Builds the requests for monster data, monsters met on entering a dungeon, drop lists and
 * infinite dungeon rewards, each by copying its arguments into one payload and returning the
 * envelope.
 */
#include "Network/CommandFactory.h"

#include "Network/Request.h"
#include "Network/proto/MonsterCommand.pb.h"

tarnwick::Command CommandFactory::getReqGetMonsterFromId(int monsterId)
{
    Request<tarnwick::ReqGetMonsterFromId> request;
    request->set_monster_id(monsterId);
    return request.envelope();
}

// Takes the level from the caller, whereas the infinite variant below sends a step and no level.
tarnwick::Command CommandFactory::getReqGetMonsterFromDungeonEnter(int dungeonId, int level,
                                                                   const std::string& nickname)
{
    Request<tarnwick::ReqGetMonsterFromDungeonEnter> request;
    request->set_dungeon_id(dungeonId);
    request->set_level(level);
    request->set_nickname(nickname);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqGetMonsterFromEnterInfinite(int step, const std::string& nickname)
{
    Request<tarnwick::ReqGetMonsterFromEnterInfinite> request;
    request->set_step(step);
    request->set_nickname(nickname);
    return request.envelope();
}

// The lucky flag is only passed on; no drop is drawn or changed here.
tarnwick::Command CommandFactory::getReqGetMonsterDropItemList(int monsterId, bool lucky)
{
    Request<tarnwick::ReqGetMonsterDropItemList> request;
    request->set_monster_id(monsterId);
    request->set_lucky(lucky);
    return request.envelope();
}

// Carries the step alone, without a nickname, so the request does not say which character is
// asking.
tarnwick::Command CommandFactory::getReqGetInfiniteReward(int step)
{
    Request<tarnwick::ReqGetInfiniteReward> request;
    request->set_step(step);
    return request.envelope();
}
