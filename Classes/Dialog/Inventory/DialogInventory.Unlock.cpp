/*
 * Sells the locked pages of the bag. A cover shows its page's price, and a touch on it leads to a
 * purchase dialog, a check of the balance, beforePageUnlock and then the request for gold or for
 * gems. Pages are bought in order, and m_unlockPrice keeps the price from the touch until the
 * reply. A successful reply goes on to onPageUnlocked.
 */
#include "Dialog/Inventory/DialogInventory.h"

#include "Dialog/Common/DialogInventoryExtand.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"

using namespace engine;

namespace {

/// This page costs gold, and the one after it gems.
constexpr int GOLD_PAGE = 2;
constexpr int GEM_PRICE = 10;

int priceOf(int page)
{
    // Page 2 costs gold; every other page counts as a gem page.
    return page == GOLD_PAGE ? CDialogInventoryExtand::GOLD_PRICE : GEM_PRICE;
}

bool ownsGoldPage()
{
    return warrior().getInventory_value() >= GOLD_PAGE;
}

} // namespace

Ptr<MenuItem> CDialogInventory::makeCover(int page)
{
    // The handler captures the page number, so each cover knows what it sells.
    const auto cover =
        makeButton({"vil_inven_exp.png", "vil_inven_exp.png"}, {this, [this, page] { onLockItemTouched(page); }});
    addPurse(cover.get(), page == GOLD_PAGE ? Currency::Gold : Currency::Gems, priceOf(page),
             cover->center() - Vec2{0, 45});
    return cover;
}

void CDialogInventory::onLockItemTouched(int page)
{
    removeItemDetailInfoView();
    m_unlockPrice = priceOf(page);
    // While only page 1 is open, touching the cover of page 3 gets the message to buy the earlier
    // page first.
    if (page == GOLD_PAGE || ownsGoldPage())
        dialogs().ShowInventoryExtandDialog(m_unlockPrice, {this, &CDialogInventory::onInventoryExtandDone});
    else // Korean in every language, on purpose.
        dialogs().ShowOneButtonDialog("첫 번째 인벤토리를 먼저 구매해주세요.");
}

void CDialogInventory::onInventoryExtandDone(enumPopupResult result)
{
    if (result != POPUP_CONFIRM)
        return;
    // The currency follows from what is owned, not from the touched page. That works because
    // onLockItemTouched lets only the gold page through while it is not owned.
    if (!ownsGoldPage()) {
        // A balance equal to the price is enough.
        if (warrior().getMoney() >= m_unlockPrice)
            beforePageUnlock({this, [this] { reqInventoryExtend(m_unlockPrice); }});
        else
            dialogs().ShowOneButtonDialog(mainText("STR_NOT_ENOUGH_GOLD"));
    } else if (user().getCash() >= m_unlockPrice) {
        // The request is handed over as a callback, so it is sent only when beforePageUnlock runs
        // it.
        beforePageUnlock({this, [this] { reqInventoryExtendForCash(m_unlockPrice); }});
    } else {
        dialogs().ShowOneButtonDialog(mainText("STR_NOT_ENOUGH_GEM"));
    }
}

void CDialogInventory::reqInventoryExtend(int price)
{
    startLoading(2);
    awaitReply(&CDialogInventory::onHandleInventoryExtendResponse);
    commands().sendCommand_ReqInventoryExtend(warrior().getNickName(), price);
}

void CDialogInventory::reqInventoryExtendForCash(int price)
{
    startLoading(2);
    awaitReply(&CDialogInventory::onHandleInventoryExtendForCashResponse);
    commands().sendCommand_ReqInventoryExtendForCash(user().getUser_email(), warrior().getNickName(), price);
}

// After a purchase the indicator stays on until the re-sync has taken the cover away, or that could be paid twice.

void CDialogInventory::onHandleInventoryExtendResponse(const tarnwick::ResInventoryExtend& reply)
{
    if (reply.resultd_id() == tarnwick::SUCCESS)
        onPageUnlocked();
    else
        stopLoading();
}

void CDialogInventory::onHandleInventoryExtendForCashResponse(const tarnwick::ResInventoryExtendForCash& reply)
{
    if (reply.result_id() != tarnwick::SUCCESS) {
        stopLoading();
        return;
    }
    // Gems are taken off only after the server has agreed, and by the same price that was sent.
    // The handler for gold leaves the balance alone.
    user().setCash(user().getCash() - m_unlockPrice);
    onPageUnlocked();
}
