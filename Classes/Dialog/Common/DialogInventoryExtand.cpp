/*
 * Shows the price and a yes-or-no question, and hands the answer to the opener's callback.
 */
#include "Dialog/Common/DialogInventoryExtand.h"

#include "Manager/DialogManager.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

CDialog* CDialogManager::ShowInventoryExtandDialog(int price, ResultCallback onResult)
{
    return show(CDialogInventoryExtand::create(price),
                [&](auto& dialog) { dialog.setPopupExitCallBackHandler(onResult); });
}

bool CDialogInventoryExtand::init()
{
    if (!initPopup())
        return false;
    // The price alone picks the currency: 10000 shows as gold, while 9999 or 50 would show as
    // gems.
    addPurse(m_window, m_price == GOLD_PRICE ? Currency::Gold : Currency::Gems, m_price, m_window->center());
    addYesNoButtons();
    // Korean in every language, on purpose.
    addLabel(m_window, "인벤토리를 확장하시겠습니까?", popupMessageStyle(), aboveCenter(82));
    return true;
}
