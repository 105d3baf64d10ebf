/*
 * Serves the rankings, the search for an opponent and the outcome of fights, across all accounts.
 * Rankings and matches work on a copy of every character, which may be filtered, sorted and moved
 * from without touching the world. For a ranking the order is filter, rank, then cut out the page,
 * since a page means nothing before the sorting. Only reportFight works on the live characters,
 * because its result has to last.
 */
#include "Network/Base64.h"
#include "Network/proto/ColosseumCommand.pb.h"
#include "StandIn/Server/Requests/Fields.h"
#include "StandIn/Server/Requests/Routes.h"
#include "StandIn/Server/Rules/Colosseum.h"
#include "StandIn/Server/Rules/Inventory.h"
#include "StandIn/Server/Rules/Refusal.h"
#include "StandIn/Server/Rules/Supplies.h"

#include <Poco/String.h>

#include <set>

using namespace tarnwick;

namespace standin {
namespace {

// Only 1 means chaos; every other number, 0 included, counts as honour.
FightKind fightKindOf(int isChaos)
{
    return isChaos == 1 ? FightKind::Chaos : FightKind::Honour;
}

template <class Reply>
void writeRanking(Reply& reply, std::span<const Character> characters, const Names& names)
{
    for (const Character& character : characters) {
        const Item* worn = wornSwordOf(character);
        // A character without a worn sword gets a default Item, so the sword fields of its row are
        // filled all the same.
        const Item sword = worn ? *worn : Item{};
        auto* row = reply.add_user_info();
        row->set_nickname(wire::toBase64(character.name));
        row->set_level(levelOf(character));
        row->set_colosseum_point(character.honour);
        row->set_chaos(character.chaos);
        row->set_sword_item_id(sword.id);
        row->set_sword_plus(sword.plus);
        // These requests name no language.
        row->set_sword_item_name(wire::toBase64(names.item(sword.id, Language::English)));
    }
}

void listRanking(Call& call, const ReqColosseumUserList& request, ResColosseumUserList& reply)
{
    std::vector<Character> characters = call.world.everyone();
    rank(characters, fightKindOf(request.sort()));
    // Counts everyone and not just the page, so the client can tell how far the list goes.
    reply.set_total_user_count(static_cast<int>(characters.size()));
    writeRanking(reply, pageOf(request, characters), call.names);
}

void searchRanking(Call& call, const ReqColosseumSearch& request, ResColosseumSearch& reply)
{
    const std::string word = Poco::toLower(request.search_word());
    std::vector<Character> characters = call.world.everyone();
    // Keeps names that contain the word anywhere, in either case: "ann" finds "Joanna". An empty
    // word is found in every name and so keeps them all.
    std::erase_if(characters,
                  [&](const Character& one) { return Poco::toLower(one.name).find(word) == std::string::npos; });
    rank(characters, FightKind::Honour);
    writeRanking(reply, pageOf(request, characters), call.names);
}

void writeOpponent(ResQuickMatch& reply, const Character& opponent)
{
    reply.set_nickname(wire::toBase64(opponent.name));
    reply.set_level(levelOf(opponent));
    reply.set_total_hp(totalHpOf(opponent));
    reply.set_default_power(powerOf(opponent));
    reply.set_wear_sword_uid(opponent.wornSword);
    reply.set_wear_armor_item_id(wornArmourOf(opponent));
    // Without a worn sword the sword's own fields stay unset.
    if (const Item* sword = wornSwordOf(opponent))
        writeSword(reply, *sword);
}

void findOpponent(Call& call, const ReqQuickMatch& request, ResQuickMatch& reply)
{
    const Character& character = call.character(request.nickname());
    // Written before the ticket is checked, so that a refusal for time carries the times too. The
    // ticket is only checked here; useTicket is what marks it as used.
    writeTimes(reply, character, call.now);
    if (!hasTicket(character, call.now)) {
        reply.set_result_msg(NOT_READY_FOR_TIME);
        return;
    }

    // Starts with the character's own name, so nobody meets themselves. The fought names are
    // decoded first, because they are compared with plain names.
    std::set<std::string> excluded{character.name};
    for (const auto& fought : request.fought_user())
        excluded.insert(wire::fromBase64OrSame(fought.nickname()));
    std::vector<Character> candidates = call.world.everyone();
    std::erase_if(candidates, [&](const Character& other) { return excluded.contains(other.name); });

    // The result is settled before the list is moved into pickOpponent, which is never given an
    // empty one.
    reply.set_result_msg(candidates.empty() ? SEARCH_FAIL : SEARCH_SUCCESS);
    if (!candidates.empty())
        writeOpponent(reply, pickOpponent(std::move(candidates), levelOf(character), call.dice));
}

void reportFight(Call& call, const ReqColosseumCombatResult& request, ResColosseumCombatResult& reply)
{
    Character& challenger = call.character(request.nickname_my());
    // Both nicknames come from the same request and are compared as they travel, without decoding.
    const bool won = request.nickname_win() == request.nickname_my();
    refuseUnless(won || request.nickname_lose() == request.nickname_my(), "not a fight of this character");
    // The opponent is whichever side the challenger is not. With A reporting, winner B and loser
    // A, won is false and the defender is B. If A is named on both sides, the defender turns out
    // to be A and is refused below.
    Character* defender =
        call.world.findCharacter(wire::fromBase64OrSame(won ? request.nickname_lose() : request.nickname_win()));
    refuseUnless(defender && defender != &challenger, "no such opponent");

    const FightKind kind = fightKindOf(request.is_chaos());
    const int points = settleFight(challenger, *defender, kind, won, call.now);
    // A fight yields points of one kind only, so the other field is set to 0.
    reply.set_point(kind == FightKind::Honour ? points : 0);
    reply.set_chaos(kind == FightKind::Chaos ? points : 0);
}

} // namespace

Routes colosseumRoutes()
{
    return {listRanking, searchRanking, findOpponent, reportFight};
}

} // namespace standin
