/*
 * Answers what happens in dungeons and to the goods brought back: finds, loot, enchanting, boxes,
 * crafting and level rewards. Where chance decides, the rule function draws from call.dice, the
 * character is changed, and the reply tells the client what came out. The loot of a finished
 * dungeon goes the other way: the client lists it and the server books it.
 */
#include "Network/proto/DataCommand.pb.h"
#include "StandIn/Server/Requests/Fields.h"
#include "StandIn/Server/Requests/Routes.h"
#include "StandIn/Server/Rules/Dungeons.h"
#include "StandIn/Server/Rules/Gifts.h"
#include "StandIn/Server/Rules/Inventory.h"
#include "StandIn/Server/Rules/Supplies.h"
#include "StandIn/Server/Rules/Trade.h"

using namespace tarnwick;

namespace standin {
namespace {

/// There is no newer client to offer.
void checkVersion(Call&, const ReqVersionChk&, ResVersionChk& reply)
{
    reply.set_result_msg(REQUEST_SUCCESS);
}

void findTreasure(Call& call, const ReqDungeonExploreFindBox& request, ResDungeonExploreFindBox& reply)
{
    Character& character = call.character(request.nickname());
    const Loot loot = rollTreasure(request.dungeon_id(), call.dice);
    earn(character.gold, loot.gold);
    // Ids are handed over one at a time, so an id that was rolled twice is given twice.
    for (ITEM_ID id : loot.items)
        give(character, ItemCount{id}, call.dice);
    // This is the gold just found, not the character's new total.
    reply.set_money(loot.gold);
    writeItemIds(*reply.mutable_item(), loot.items);
}

void findExp(Call& call, const ReqDungeonExploreExp& request, ResDungeonExploreExp& reply)
{
    Character& character = call.character(request.nickname());
    // The roll depends on the level, so it has to come before gainExp, which can raise that level.
    const int exp = rollFoundExp(request.dungeon_id(), levelOf(character), call.dice);
    gainExp(character, exp);
    reply.set_exp_get(exp);
    writeExperience(reply, character);
}

/// Takes the client's word for the loot, as it must for the fights that won it.
template <class Request, class Reply>
void bringLootHome(Call& call, const Request& request, Reply&)
{
    // One template serves both kinds of dungeon, as their requests have the same field names. The
    // reply is left unnamed because nothing is written to it.
    Character& character = call.character(request.nickname());
    earn(character.gold, request.money());
    give(character, readItemCounts(request.items()), call.dice);
}

void enchantSword(Call& call, const ReqTrySwordPlus& request, ResTrySwordPlus& reply)
{
    Character& character = call.character(request.nickname());
    const EnchantOrder order{request.uid(), request.item_id(), request.stone_uid(), request.stone_id(),
                             request.protect_stone_uid()};
    reply.set_try_result(enchant(character, order, call.dice));
    // Looked up afresh after the attempt, because the sword may no longer be in the bag and an
    // older pointer might not hold. A sword that is gone is reported with plus 0.
    const Item* sword = findByUid(character.bag, request.uid());
    reply.set_plus_value(sword ? sword->plus : 0);
}

void openRandomBox(Call& call, const ReqRandomBoxOpen& request, ResRandomBoxOpen& reply)
{
    Character& character = call.character(request.nickname());
    writeItemIds(*reply.mutable_item(), openBox(character, request.box_uid(), request.box_item_id(), call.dice));
}

void mixItems(Call& call, const ReqItemMix& request, ResItemMix& reply)
{
    Items materials;
    // An Item is filled in the order id, count, uid; in this message the count is called ea.
    for (const auto& entry : request.item())
        materials.push_back({entry.item_id(), entry.ea(), entry.uid()});
    reply.set_complete_item_id(craft(call.character(request.nickname()), materials, call.dice));
}

void rewardLevel(Call& call, const ReqLevelUpReward& request, ResLevelUpReward& reply)
{
    Character& character = call.character(request.nickname());
    writeItemCounts(*reply.mutable_items(), claimLevelReward(character, request.level(), call.dice));
}

} // namespace

Routes dataRoutes()
{
    // A template has no address until its types are named, so bringLootHome is listed once for
    // each pair of request and reply.
    return {checkVersion,
            findTreasure,
            findExp,
            bringLootHome<ReqDungeonExploreDone, ResDungeonExploreDone>,
            bringLootHome<ReqInfiDungeonExploreDone, ResInfiDungeonExploreDone>,
            enchantSword,
            openRandomBox,
            mixItems,
            rewardLevel};
}

} // namespace standin
