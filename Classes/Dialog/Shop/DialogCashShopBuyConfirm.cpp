/*
 * Shows one offer and buys it: a request goes out, its reply sets the gem balance, and a re-sync
 * of the character follows. The end of that re-sync decides what comes next, either another
 * request or the report to the opener. The potion set is bought as several purchases in a row,
 * counted by m_potionPurchases, each sent after the re-sync of the one before.
 */
#include "Dialog/Shop/DialogCashShopBuyConfirm.h"

#include "Dialog/Shop/ReplyShield.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Widget/Placing.h"

#include <cstdlib>

CDialog* CDialogManager::ShowCashShopBuyConfirmDialog(const _shopitem_info& offer,
                                                      AnswerCallback<const _shopitem_info&> onBought)
{
    return show(CDialogCashShopBuyConfirm::create(offer),
                [&](auto& dialog) { dialog.setPopupResultHandler(onBought); });
}

bool CDialogCashShopBuyConfirm::init()
{
    if (!initWithColor(DIMMED))
        return false;
    addWindow(std::string(m_offer.detail_picture));
    addButton(m_window, BUY_BUTTON, {89, 28}, {this, &CDialogCashShopBuyConfirm::onBuyItem});
    addButton(m_window, CANCEL_BUTTON, {249, 28}, {this, &CDialogCashShopBuyConfirm::onCancel});
    ReplyShield::addTo(*this);
    return true;
}

void CDialogCashShopBuyConfirm::onBuyItem()
{
    // A negative price counts by its size: -50 is compared with the balance, and sent, as 50. A
    // balance equal to the price is enough.
    const int price = std::abs(m_offer.price);
    if (price > user().getCash())
        dialogs().ShowOneButtonDialog(mainText("STR_NOT_ENOUGH_GEM"), {this, &CDialogCashShopBuyConfirm::onCommonDone});
    else if (m_offer.item_id == ITEM_POTION_SET)
        buyNextPotions();
    else
        reqBuyItemCashShop(m_offer.item_id, price, m_offer.count);
}

void CDialogCashShopBuyConfirm::buyNextPotions()
{
    // The counter moves on when the request is sent, not when it succeeds, so a refused purchase
    // is not repeated.
    const _shopitem_info& potions = POTION_SET_PURCHASES[m_potionPurchases++];
    reqBuyItemCashShop(potions.item_id, potions.price, potions.count);
}

void CDialogCashShopBuyConfirm::reqBuyItemCashShop(ITEM_ID item, unsigned price, int count)
{
    startLoading(2);
    awaitReply(&CDialogCashShopBuyConfirm::onHandleBuyItemCashShopResponse);
    commands().sendCommand_ReqBuyItemCashShop(user().getUser_email(), warrior().getNickName(), item, price, count);
}

// A refusal gets no message and does not stop the potion set, both on purpose.
void CDialogCashShopBuyConfirm::onHandleBuyItemCashShopResponse(const tarnwick::ResBuyItemCashShop& reply)
{
    if (reply.result_id() == tarnwick::SUCCESS)
        user().setCash(reply.cash());
    stopLoading();
    updateSyncServerData(false);
}

void CDialogCashShopBuyConfirm::onEventCharacterUpdateDone()
{
    CDialogInventory::onEventCharacterUpdateDone();
    // With two purchases in the set, the counter is 1 after the first, so 1 < 2 sends the second;
    // then 2 < 2 fails and the opener is told.
    if (m_offer.item_id == ITEM_POTION_SET && m_potionPurchases < std::ssize(POTION_SET_PURCHASES)) {
        buyNextPotions();
        return;
    }
    m_onBought(this, m_offer);
    hide();
}
