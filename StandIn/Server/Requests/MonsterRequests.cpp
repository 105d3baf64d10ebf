/*
 * Turns the rolls and figures of the dungeon rules into replies about monsters, their drops and
 * the rewards of an infinite run. The handlers that answer with a monster differ only in how they
 * come by its id; a shared template then fills in the reply. Nothing here changes the character:
 * what is rolled is only reported.
 */
#include "Network/Base64.h"
#include "Network/proto/MonsterCommand.pb.h"
#include "StandIn/Server/Requests/Fields.h"
#include "StandIn/Server/Requests/Routes.h"
#include "StandIn/Server/Rules/Dungeons.h"
#include "StandIn/Server/Rules/Quests.h"

using namespace tarnwick;

namespace standin {
namespace {

/// Leaves out the description and the picture: the client takes them from its own catalogue.
template <class Reply>
void writeMonster(Reply& reply, MONSTER_ID id, Call& call)
{
    // The figures depend on the id alone, so a monster looks the same whether it was asked for or
    // met. An unknown id throws here, before any field is set.
    const MonsterFigures monster = monsterFigures(id);
    reply.set_monster_id(id);
    reply.set_name(wire::toBase64(call.names.monster(id, call.account().language)));
    reply.set_level(monster.level);
    reply.set_hp(monster.hp);
    reply.set_attribute(static_cast<int>(monster.element));
    reply.set_type1_power_min(monster.attack.damage.least);
    reply.set_type1_power_max(monster.attack.damage.most);
    reply.set_type1_delay(monster.attack.delayMs);
    // Both attacks go out together with the chance of the heavy one in percent; no blow is rolled
    // here.
    reply.set_type2_probablity(monster.heavyPercent);
    reply.set_type2_power_min(monster.heavyAttack.damage.least);
    reply.set_type2_power_max(monster.heavyAttack.damage.most);
    reply.set_type2_delay(monster.heavyAttack.delayMs);
    reply.set_reward_exp(monster.exp);
    reply.set_reward_gold_min(monster.gold.least);
    reply.set_reward_gold_max(monster.gold.most);
}

void describeMonster(Call& call, const ReqGetMonsterFromId& request, ResGetMonsterFromId& reply)
{
    writeMonster(reply, request.monster_id(), call);
}

void meetInDungeon(Call& call, const ReqGetMonsterFromDungeonEnter& request, ResGetMonsterFromDungeonEnter& reply)
{
    const Character& character = call.character(request.nickname());
    // The level limits which monsters can turn up, and the monsters that the character's quests
    // ask for get an extra chance. The dungeon number comes straight from the request and is
    // checked inside the roll.
    const MONSTER_ID id = rollEncounter(request.dungeon_id(), levelOf(character), wantedMonsters(character), call.dice);
    writeMonster(reply, id, call);
}

void meetOnStep(Call& call, const ReqGetMonsterFromEnterInfinite& request, ResGetMonsterFromEnterInfinite& reply)
{
    writeMonster(reply, rollInfiniteMonster(request.step(), call.dice), call);
}

void listDrops(Call& call, const ReqGetMonsterDropItemList& request, ResGetMonsterDropItemList& reply)
{
    // Each request rolls afresh, so asking twice about the same monster can bring different loot.
    const Loot loot = rollDrops(request.monster_id(), request.lucky(), call.dice);
    reply.set_money(loot.gold);
    writeItemIds(*reply.mutable_items(), loot.items);
}

void offerStepReward(Call& call, const ReqGetInfiniteReward& request, ResGetInfiniteReward& reply)
{
    // The step alone sets what is on offer; no character is looked up.
    const ItemCount reward = rollInfiniteReward(request.step(), call.dice);
    reply.set_item_id(reward.id);
    reply.set_ea(reward.count);
}

} // namespace

Routes monsterRoutes()
{
    return {describeMonster, meetInDungeon, meetOnStep, listDrops, offerStepReward};
}

} // namespace standin
