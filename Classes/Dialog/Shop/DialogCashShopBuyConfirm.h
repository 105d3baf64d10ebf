#pragma once

#include "Data/ShopTable.h"
#include "Dialog/Inventory/DialogInventory.h"

namespace tarnwick {
class ResBuyItemCashShop;
}

/// Shows one offer of the gem shop and buys it. Of the bag it needs only the re-sync.
class CDialogCashShopBuyConfirm : public CDialogInventory
{
public:
    static auto create(const _shopitem_info& offer) { return engine::create<CDialogCashShopBuyConfirm>(offer); }
    explicit CDialogCashShopBuyConfirm(const _shopitem_info& offer) : m_offer(offer) {}
    bool init() override;

    /// Called when a purchase has run its course, also a refused one.
    void setPopupResultHandler(AnswerCallback<const _shopitem_info&> onBought) { m_onBought = std::move(onBought); }

protected:
    void onEventCharacterUpdateDone() override;

private:
    void onBuyItem();
    void onCancel() { hide(); }
    void onCommonDone() { hide(); }

    void buyNextPotions();
    void reqBuyItemCashShop(ITEM_ID item, unsigned price, int count);
    void onHandleBuyItemCashShopResponse(const tarnwick::ResBuyItemCashShop& reply);

    _shopitem_info m_offer;
    AnswerCallback<const _shopitem_info&> m_onBought;
    int m_potionPurchases = 0;
};
