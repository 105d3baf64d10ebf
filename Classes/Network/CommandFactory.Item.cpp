/*
 * Builds the requests that look up, buy, sell, arrange, use and socket items. Single values are
 * copied straight into the payload, while lists become one repeated entry per element, in the
 * order given. Which parts of a user_items reach the payload differs from request to request, so
 * addStacks serves just the ones that need uid, item id and count together. An empty list is
 * usually sent as an empty repeated field, but using items has its own path for that case.
 */
#include "Network/CommandFactory.h"

#include "Data/ItemId.h"
#include "Network/Request.h"
#include "Network/proto/ItemCommand.pb.h"

namespace {

// Appends to a repeated field and leaves what is already in it. It is a template because the lists
// it fills may hold different message types; each needs set_uid, set_item_id and set_count. Add()
// returns an entry owned by the field, so the reference needs no cleanup.
template <class Entries>
void addStacks(Entries& entries, const std::vector<user_items>& items)
{
    for (const user_items& item : items) {
        auto& entry = *entries.Add();
        entry.set_uid(item.uid);
        entry.set_item_id(item.item_id);
        entry.set_count(item.count);
    }
}

} // namespace

tarnwick::Command CommandFactory::getReqGetItemInfoFromItemId(int itemId)
{
    Request<tarnwick::ReqGetItemInfoFromItemId> request;
    request->set_item_id(itemId);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqMyInventoryItemList(const std::string& nickname)
{
    Request<tarnwick::ReqMyInventoryItemList> request;
    request->set_nickname(nickname);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqMyWareHouseItemList(const std::string& email)
{
    Request<tarnwick::ReqMyWareHouseItemList> request;
    request->set_email(email);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqCharacterEquipmentsInfo(const std::vector<int>& uids)
{
    Request<tarnwick::ReqCharacterEquipmentsInfo> request;
    // The field is a list of plain numbers, so the whole range is appended in one call, with order
    // and duplicates kept.
    request->mutable_item_uid()->Add(uids.begin(), uids.end());
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqGetItem(const std::string& nickname, const std::vector<int>& itemIds, int count)
{
    Request<tarnwick::ReqGetItem> request;
    // The nickname is stored in each entry and not in the request itself, so an empty id list
    // sends no nickname either. Ids 7 and 8 with count 3 give two entries of 3, both with the same
    // nickname.
    for (const int itemId : itemIds) {
        auto& entry = *request->add_items();
        entry.set_nickname(nickname);
        entry.set_item_id(itemId);
        entry.set_count(count);
    }
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqBuyItemGameShop(const std::vector<user_items>& items, const std::string& email,
                                                        const std::string& nickname, int totalPrice)
{
    Request<tarnwick::ReqBuyItemGameShop> request;
    request->set_email(email);
    request->set_nickname(nickname);
    request->set_total_price(totalPrice);
    // Leaves out the uid, so addStacks is not used; only the item id and count are copied. The
    // total price is not worked out from these entries and must come ready from the caller.
    for (const user_items& item : items) {
        auto& entry = *request->add_item();
        entry.set_item_id(item.item_id);
        entry.set_count(item.count);
    }
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqItemSale(const std::vector<user_items>& items, const std::string& nickname,
                                                 int totalPrice)
{
    Request<tarnwick::ReqItemSale> request;
    request->set_nickname(nickname);
    request->set_sale_price_total(totalPrice);
    addStacks(*request->mutable_item(), items);
    return request.envelope();
}

// Sends both containers whole, each in its own list, so a stack moved from one to the other must
// already have been taken out of the first; otherwise it is listed twice.
tarnwick::Command CommandFactory::getReqItemArrange(const std::vector<user_items>& inventory,
                                                    const std::vector<user_items>& storage, const std::string& email,
                                                    const std::string& nickname)
{
    Request<tarnwick::ReqItemArrange> request;
    request->set_email(email);
    request->set_nickname(nickname);
    addStacks(*request->mutable_inven_item(), inventory);
    addStacks(*request->mutable_ware_iem(), storage);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqSwordSocketInstall(int swordUid, const std::vector<user_items>& jewels)
{
    Request<tarnwick::ReqSwordSocketInstall> request;
    request->set_sword_uid(swordUid);
    // Copies the uid and item id of each jewel but not its count, so a stack of several still
    // gives one entry.
    for (const user_items& jewel : jewels) {
        auto& entry = *request->add_jewel_item_id();
        entry.set_uid(jewel.uid);
        entry.set_item_id(jewel.item_id);
    }
    return request.envelope();
}

// Jewels are named by item id alone here, while installing them also sends their uid.
tarnwick::Command CommandFactory::getReqSwordSocketDelete(int swordUid, const std::vector<int>& jewelItemIds)
{
    Request<tarnwick::ReqSwordSocketDelete> request;
    request->set_uid(swordUid);
    for (const int itemId : jewelItemIds)
        request->add_jewel()->set_jewel_item_id(itemId);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqBuyItemCashShop(const std::string& email, const std::string& nickname,
                                                        int itemId, unsigned price, int count)
{
    Request<tarnwick::ReqBuyItemCashShop> request;
    request->set_email(email);
    request->set_nickname(nickname);
    request->set_item_id(itemId);
    // The field is signed, so price must not exceed 2147483647 to keep its value; 1200 passes
    // through unchanged.
    request->set_price(static_cast<int>(price));
    request->set_count(count);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqUsePotion(const std::string& nickname, int uid, int itemId)
{
    Request<tarnwick::ReqUsePotion> request;
    request->set_nickname(nickname);
    request->set_uid(uid);
    request->set_item_id(itemId);
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqItemUse(const std::vector<user_items>& items)
{
    // Returns before any Request is made, so an empty list gives an ITEM envelope with no payload
    // instead of a payload with no entries.
    if (items.empty())
        return envelopeWithoutPayload(tarnwick::Command::ITEM);

    Request<tarnwick::ReqItemUse> request;
    for (const user_items& item : items) {
        auto& entry = *request->add_items();
        entry.set_uid(item.uid);
        // A revive item is used one at a time, however many the stack holds: a stack of 5 is sent
        // as 1. For other items the count in user_items is the amount to use, so 5 is sent as 5.
        entry.set_count(item.item_id == ITEM_REVIVE ? 1 : item.count);
    }
    return request.envelope();
}

tarnwick::Command CommandFactory::getReqUseCoupon(const std::string& email, const std::string& nickname,
                                                  const std::string& couponNumber)
{
    Request<tarnwick::ReqUseCoupon> request;
    request->set_email(email);
    request->set_nickname(nickname);
    request->set_coupon_number(couponNumber);
    return request.envelope();
}
