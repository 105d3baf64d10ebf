/*
 * Builds requests for dungeon results, item mixing and upgrading, box opening, level rewards and
 * the version check. Each function fills a payload and returns its envelope, keeping nothing
 * afterwards. Both dungeon results write their loot through setLoot, while item mixing fills its
 * own entries because its fields differ.
 */
#include "Network/CommandFactory.h"

#include "Network/Request.h"
#include "Network/proto/DataCommand.pb.h"

namespace {

// A template, so that the loot entries of both dungeon payloads can use it without a common base
// class; an entry type only has to offer set_item_id and set_count. The entry is changed in place.
template <class Entry>
void setLoot(Entry& entry, int itemId, int count)
{
    entry.set_item_id(itemId);
    entry.set_count(count);
}

} // namespace

tarnwick::Command CommandFactory::getReqDungeonExploreDone(const std::string& email, const std::string& nickname,
                                                           const std::vector<int>& itemIds, int count, int dungeonId,
                                                           const std::string& enterDate, int defeatedMonsters,
                                                           int money, int level)
{
    // The loot list is repeated, and the other fields are single values that describe the run as a
    // whole.
    Request<tarnwick::ReqDungeonExploreDone> request;
    request->set_email(email);
    request->set_nickname(nickname);
    request->set_dungeon_id(dungeonId);
    request->set_enter_date(enterDate);
    request->set_depeat_monster(defeatedMonsters);
    request->set_money(money);
    request->set_level(level);
    // The one count applies to every id: ids 5, 5 and 9 with count 2 give three entries of 2 each,
    // and the two entries for 5 are not merged. No ids means no entries. The payload owns what
    // add_items() returns, so nothing has to be freed.
    for (const int itemId : itemIds)
        setLoot(*request->add_items(), itemId, count);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqInfiDungeonExploreDone(const std::string& email, const std::string& nickname,
                                                               int itemId, int count, int step,
                                                               const std::string& enterDate, int money, int level)
{
    Request<tarnwick::ReqInfiDungeonExploreDone> request;
    request->set_email(email);
    request->set_nickname(nickname);
    request->set_step(step);
    request->set_enter_date(enterDate);
    request->set_money(money);
    request->set_level(level);
    // An id of zero or below means there is no loot: the list stays empty and count is ignored.
    // With itemId 7 and count 3 it gets exactly one entry.
    if (itemId > 0)
        setLoot(*request->add_items(), itemId, count);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqDungeonExploreFindBox(int dungeonId, const std::string& email,
                                                              const std::string& nickname)
{
    Request<tarnwick::ReqDungeonExploreFindBox> request;
    request->set_dungeon_id(dungeonId);
    request->set_email(email);
    request->set_nickname(nickname);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqDungeonExploreExp(int dungeonId, const std::string& nickname, int level)
{
    Request<tarnwick::ReqDungeonExploreExp> request;
    request->set_dungeon_id(dungeonId);
    request->set_nickname(nickname);
    request->set_level(level);
    return request.envelope();
}

// The order of the ingredients is kept, and two stacks of the same item stay two entries, told
// apart by uid.
tarnwick::Command CommandFactory::getReqItemMix(const std::vector<user_items>& ingredients, const std::string& email,
                                                const std::string& nickname)
{
    Request<tarnwick::ReqItemMix> request;
    request->set_email(email);
    request->set_nickname(nickname);
    for (const user_items& ingredient : ingredients) {
        auto& entry = *request->add_item();
        entry.set_uid(ingredient.uid);
        entry.set_item_id(ingredient.item_id);
        // The amount field is called ea in this payload, which is why setLoot, with its set_count,
        // does not fit.
        entry.set_ea(ingredient.count);
    }
    return request.envelope();
}

// Four of the integers are ids or uids that the compiler cannot tell apart, and the sword's item
// id comes before its uid while the stone's uid comes before its id. Check the order at each call.
tarnwick::Command CommandFactory::getReqTrySwordPlus(const std::string& nickname, int itemId, int uid, int stoneUid,
                                                     int stoneId, bool lucky, int protectStoneUid)
{
    Request<tarnwick::ReqTrySwordPlus> request;
    request->set_nickname(nickname);
    request->set_item_id(itemId);
    request->set_uid(uid);
    request->set_stone_uid(stoneUid);
    request->set_stone_id(stoneId);
    request->set_lucky(lucky);
    // Set on every call; no value is singled out here to mean that no protecting stone is used.
    request->set_protect_stone_uid(protectStoneUid);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqRandomBoxOpen(const std::string& email, const std::string& nickname,
                                                      int boxItemId, int boxUid)
{
    Request<tarnwick::ReqRandomBoxOpen> request;
    request->set_email(email);
    request->set_nickname(nickname);
    request->set_box_item_id(boxItemId);
    request->set_box_uid(boxUid);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqLevelUpReward(const std::string& email, const std::string& nickname, int level)
{
    Request<tarnwick::ReqLevelUpReward> request;
    request->set_email(email);
    request->set_nickname(nickname);
    request->set_level(level);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqVersionChk(const std::string& email, tarnwick::MARKET_INFO market,
                                                   const std::string& clientVersion)
{
    // The email is handed to the Request constructor instead of a payload setter, unlike in the
    // other functions here.
    Request<tarnwick::ReqVersionChk> request(email);
    request->set_market(market);
    request->set_client_version(clientVersion);
    return request.envelope();
}
