/*
 * Answers the requests about the characters of one account, from listing and creating them to
 * wearing, healing and buying bag pages. A handler finds its character through Call, lets a rule
 * function change it, and only then copies fields into the reply, so the client sees the state
 * after the change. writeCharacter fills the full record for both the list and the single look-up,
 * which keeps the two alike. Lasting state sits in the account and its characters; the handlers
 * keep none of their own.
 */
#include "Network/Base64.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "StandIn/Server/Requests/Fields.h"
#include "StandIn/Server/Requests/Routes.h"
#include "StandIn/Server/Rules/Gifts.h"
#include "StandIn/Server/Rules/Inventory.h"
#include "StandIn/Server/Rules/Supplies.h"
#include "StandIn/Server/Rules/Trade.h"

using namespace tarnwick;

namespace standin {
namespace {

// Counted in bytes of the decoded name, so a name in multi-byte letters reaches the limit with
// fewer than 64 of them.
constexpr std::size_t MAX_NAME_BYTES = 64;

/// Every field: the client overwrites its record with it.
template <class Record>
void writeCharacter(Record& record, const Character& character, Call& call)
{
    record.set_nickname(wire::toBase64(character.name));
    record.set_slot(character.slot);
    record.set_hp(character.hp);
    record.set_money(character.gold);
    record.set_tutorial(static_cast<int>(character.tutorial));
    record.set_wear_sword(character.wornSword);
    record.set_wear_armor(character.wornArmour);
    record.set_wear_armor_item_id(wornArmourOf(character));
    record.set_inventory_value(character.bagPages);
    record.set_levelup_reward(character.levelRewards);
    // Recovery and ticket are not stored as flags but worked out from their last use and the time
    // of this request, then sent as 1 or 0.
    record.set_recovery(hasRecovery(character, call.now) ? 1 : 0);
    record.set_ticket(hasTicket(character, call.now) ? 1 : 0);
    record.set_win(character.wins);
    record.set_lose(character.losses);
    record.set_chaos(character.chaos);
    record.set_colosseum_point(character.honour);
    record.set_colosseum_rank(call.world.rankOf(character));
    writeExperience(record, character);
    writeTimes(record, character, call.now);
}

void listCharacters(Call& call, const ReqGetCharacterList&, ResGetCharacterList& reply)
{
    // Not a const loop, because listing can change a character: the kit is topped up before the
    // record is written, so the reply already reflects it.
    for (Character& character : call.account().characters) {
        // Every start of the tutorial comes by here, and no step within it does.
        if (character.tutorial == Tutorial::Undecided)
            topUpTutorialKit(character);
        writeCharacter(*reply.add_characterinfo(), character, call);
    }
}

void describeCharacter(Call& call, const ReqGetCharacterInfoNickname& request, ResGetCharacterInfoNickname& reply)
{
    writeCharacter(reply, call.character(request.nickname()), call);
}

void createCharacter(Call& call, const ReqCharacterCreate& request, ResCharacterCreate& reply)
{
    // Set first so that the early return below reports it. That covers an empty name, one above 64
    // bytes, and one already taken anywhere in the world, not just in this account.
    reply.set_create_result(ResCharacterCreate::ERROR);
    Account& account = call.account();
    const std::string name = wire::fromBase64OrSame(request.nickname());
    if (name.empty() || name.size() > MAX_NAME_BYTES || call.world.findCharacter(name))
        return;
    // By now the name is acceptable, so a null from addCharacter is reported as a slot problem.
    const bool added = addCharacter(account, name, call.now) != nullptr;
    reply.set_create_result(added ? ResCharacterCreate::SUCCESS : ResCharacterCreate::DUPLICATE_SLOT);
}

void deleteCharacter(Call& call, const ReqCharacterDelete& request, ResCharacterDelete&)
{
    // The slot is copied out because erase_if shifts the characters while it runs, and a reference
    // to the doomed one would soon show another. An unknown nickname is refused here, before
    // anything is erased.
    const int slot = call.character(request.nickname()).slot;
    std::erase_if(call.account().characters, [&](const Character& character) { return character.slot == slot; });
}

void changeTutorial(Call& call, const ReqChangeTutorial& request, ResChangeTutorial& reply)
{
    Character& character = call.character(request.nickname());
    writeItemCounts(*reply.mutable_items(),
                    endTutorial(character, static_cast<Tutorial>(request.tutorial()), call.dice));
    // Written after endTutorial has run, so that level and experience include whatever the ending
    // changed.
    writeExperience(reply, character);
}

void changeHp(Call& call, const ReqChangeHp& request, ResChangeHp&)
{
    setHp(call.character(request.nickname()), request.hp());
}

void increaseExp(Call& call, const ReqExpIncrease& request, ResExpIncrease& reply)
{
    Character& character = call.character(request.nickname());
    gainExp(character, request.exp());
    writeExperience(reply, character);
}

void changeSword(Call& call, const ReqChangeWearSword& request, ResChangeWearSword&)
{
    wearSword(call.character(request.nickname()), request.wear_sword());
}

void changeArmour(Call& call, const ReqChangeWearArmor& request, ResChangeWearArmor& reply)
{
    Character& character = call.character(request.nickname());
    wearArmour(character, request.wear_armor());
    // Both figures are read after the change, so they hold for the new armour and not for the old.
    reply.set_hp(character.hp);
    reply.set_total_hp(totalHpOf(character));
}

void useRecovery(Call& call, const ReqRecoveryUse& request, ResRecoveryUse& reply)
{
    Character& character = call.character(request.nickname());
    // Kept in a variable because recoveryUsedAt is overwritten below, while the result message
    // must still tell how things stood when the request came in.
    const bool ready = hasRecovery(character, call.now);
    if (ready) {
        character.recoveryUsedAt = call.now;
        healFully(character);
    }
    reply.set_result_msg(ready ? REQUEST_SUCCESS : NOT_READY_FOR_TIME);
    reply.set_hp(character.hp);
    // Sent on a failure as well, together with the unchanged HP, so that a client that asked too
    // early can set its countdown right.
    writeTimes(reply, character, call.now);
}

/// The quick match has already checked that there is one.
void useTicket(Call& call, const ReqTicketUse& request, ResTicketUse& reply)
{
    Character& character = call.character(request.nickname());
    character.ticketUsedAt = call.now;
    writeTimes(reply, character, call.now);
}

void describeColosseumRecord(Call& call, const ReqGetCharacterColosseumRecord& request,
                             ResGetCharacterColosseumRecord& reply)
{
    const Character& character = call.character(request.nickname());
    reply.set_rank(call.world.rankOf(character));
    reply.set_win(character.wins);
    reply.set_lose(character.losses);
    reply.set_colosseum_point(character.honour);
}

void extendBagForGold(Call& call, const ReqInventoryExtend& request, ResInventoryExtend&)
{
    // Gold belongs to the character and gems to the account, which is why both are handed over
    // along with the currency.
    unlockBagPage(call.account(), call.character(request.nickname()), Currency::Gold, request.price());
}

void extendBagForGems(Call& call, const ReqInventoryExtendForCash& request, ResInventoryExtendForCash&)
{
    unlockBagPage(call.account(), call.character(request.nickname()), Currency::Gems, request.price());
}

} // namespace

// The handlers are local to this file, so this list is the only way to reach them: a new one must
// be added here to be served.
Routes characterRoutes()
{
    return {listCharacters,   describeCharacter, createCharacter, deleteCharacter,
            changeTutorial,   changeHp,          increaseExp,     changeSword,
            changeArmour,     useRecovery,       useTicket,       describeColosseumRecord,
            extendBagForGold, extendBagForGems};
}

} // namespace standin
