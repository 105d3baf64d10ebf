/*
 * Answers the requests about items: listing bags and storage, describing swords, using, buying,
 * selling and moving things, setting jewels and redeeming the coupon. A request that names a
 * character is resolved by nickname; one that gives only a uid goes through holderOf, which finds
 * the bag it is in. The changes themselves are made by the rule functions, and the handlers
 * translate between messages and the types these take. Bags belong to characters, while storage
 * and gems belong to the account.
 */
#include "Network/Base64.h"
#include "Network/proto/ItemCommand.pb.h"
#include "StandIn/Server/Requests/Fields.h"
#include "StandIn/Server/Requests/Routes.h"
#include "StandIn/Server/Rules/Gifts.h"
#include "StandIn/Server/Rules/Inventory.h"
#include "StandIn/Server/Rules/Supplies.h"
#include "StandIn/Server/Rules/Trade.h"

using namespace tarnwick;

namespace standin {
namespace {

// These numbers are sent to the client as they are, so they must not be renumbered.
enum class Location
{
    Bag = 1,
    Storage = 2
};

template <class Reply>
void writeItems(Reply& reply, const Items& items, const std::string& owner, Location location)
{
    // The owner, the location and the type are not read from the item's own fields: the first two
    // come from the caller, the last follows from the id.
    for (const Item& item : items) {
        auto* entry = reply.add_items();
        entry->set_uid(item.uid);
        entry->set_nickname(wire::toBase64(owner));
        entry->set_item_id(item.id);
        entry->set_count(item.count);
        entry->set_location(static_cast<int>(location));
        entry->set_type(typeOf(item.id));
    }
}

// Unlike readItemCounts this keeps the uid, for requests that mean particular items and not just a
// kind.
template <class Entries>
Items readItems(const Entries& entries)
{
    Items items;
    for (const auto& entry : entries)
        items.push_back({entry.item_id(), entry.count(), entry.uid()});
    return items;
}

const Item* findInAccount(const Account& account, int uid)
{
    // Every bag is tried before the storage. The result points into the account, so it is good
    // only until those lists change, and is null if the uid is in neither.
    for (const Character& character : account.characters) {
        if (const Item* item = findByUid(character.bag, uid))
            return item;
    }
    return findByUid(account.storage, uid);
}

void listBag(Call& call, const ReqMyInventoryItemList& request, ResMyInventoryItemList& reply)
{
    const Character& character = call.character(request.nickname());
    writeItems(reply, character.bag, character.name, Location::Bag);
}

void listStorage(Call& call, const ReqMyWareHouseItemList&, ResMyWareHouseItemList& reply)
{
    writeItems(reply, call.account().storage, "", Location::Storage);
}

/// The client also asks about costumes and about uid 0; those are passed over.
void describeSwords(Call& call, const ReqCharacterEquipmentsInfo& request, ResCharacterEquipmentsInfo& reply)
{
    const Account& account = call.account();
    for (int uid : request.item_uid()) {
        const Item* sword = findInAccount(account, uid);
        // A uid that is skipped gets no entry, so the reply can be shorter than the request.
        // Entries have to be matched by the uid that writeSword puts in, not by position.
        if (!sword || !isSword(sword->id))
            continue;
        auto& entry = *reply.add_sword_info();
        writeSword(entry, *sword);
        entry.set_result_id_sword(SUCCESS);
        entry.set_build_up_gold(enchantGold(*sword));
        entry.set_build_up_stone(enchantStones(*sword));
    }
}

void useItems(Call& call, const ReqItemUse& request, ResItemUse&)
{
    for (const auto& entry : request.items()) {
        // Looked up for each entry, as the items of one request may lie in the bags of different
        // characters.
        Character& holder = call.holderOf(entry.uid());
        // The request gives only uid and count, so the item id is taken from the holder's own
        // item.
        useUp(holder, entry.uid(), {ownedItem(holder, entry.uid()).id, entry.count()});
    }
}

void usePotion(Call& call, const ReqUsePotion& request, ResUsePotion& reply)
{
    Character& character = call.character(request.nickname());
    drinkPotion(character, request.uid(), request.item_id());
    reply.set_hp(character.hp);
    reply.set_result_msg(REQUEST_SUCCESS);
    reply.set_server_time(formatTime(call.now));
}

void setJewels(Call& call, const ReqSwordSocketInstall& request, ResSwordSocketInstall&)
{
    // One look-up is enough, since all the jewels go into the same sword.
    Character& holder = call.holderOf(request.sword_uid());
    for (const auto& jewel : request.jewel_item_id())
        setJewel(holder, request.sword_uid(), jewel.uid(), jewel.item_id());
}

void removeJewels(Call& call, const ReqSwordSocketDelete& request, ResSwordSocketDelete&)
{
    Character& holder = call.holderOf(request.uid());
    // Jewels in a sword are kept as bare item ids, so here they are named by id alone, while
    // setting one also takes its uid.
    for (const auto& jewel : request.jewel())
        removeJewel(holder, request.uid(), jewel.jewel_item_id(), call.dice);
}

void buy(Call& call, const ReqBuyItemGameShop& request, ResBuyItemGameShop&)
{
    buyInStore(call.character(request.nickname()), readItemCounts(request.item()), request.total_price(), call.dice);
}

void sell(Call& call, const ReqItemSale& request, ResItemSale&)
{
    // A sale is about particular items in the bag and needs their uids; buying, above, names only
    // kinds and counts.
    sellToStore(call.character(request.nickname()), readItems(request.item()), request.sale_price_total());
}

void buyInGemShop(Call& call, const ReqBuyItemCashShop& request, ResBuyItemCashShop& reply)
{
    Account& account = call.account();
    reply.set_cash(account.gems); // for a refusal
    buyWithGems(account, call.character(request.nickname()), {request.item_id(), request.count()}, request.price(),
                call.dice);
    // Replaces the balance set above with the one left after the purchase.
    reply.set_cash(account.gems);
}

void arrangeItems(Call& call, const ReqItemArrange& request, ResItemArrange&)
{
    // The storage is the account's and not the character's, so it is passed in beside the
    // character, with the two lists the client sent.
    arrange(call.character(request.nickname()), call.account().storage, readItems(request.inven_item()),
            readItems(request.ware_iem()));
}

void useCoupon(Call& call, const ReqUseCoupon& request, ResUseCoupon& reply)
{
    // Resolved before the code is compared, so an unknown character is refused even when the
    // coupon number is wrong.
    Character& character = call.character(request.nickname());
    if (request.coupon_number() != COUPON_CODE) {
        reply.set_result_msg(REQUEST_FAIL);
        return;
    }
    const auto reward = redeemCoupon(call.account(), character, call.dice);
    // An empty reward is how redeemCoupon tells that the coupon was used before; the reply's list
    // of rewards then stays empty too.
    reply.set_result_msg(reward.empty() ? ALREADY_USED_COUPON : REQUEST_SUCCESS);
    writeItemCounts(*reply.mutable_rewarditems(), reward);
}

} // namespace

Routes itemRoutes()
{
    return {listBag,      listStorage, describeSwords, useItems,     usePotion,    setJewels,
            removeJewels, buy,         sell,           buyInGemShop, arrangeItems, useCoupon};
}

} // namespace standin
