#include "Dialog/Common/DialogInventoryExtand.h"

#include "Manager/DialogManager.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

CDialog* CDialogManager::ShowInventoryExtandDialog(int price, ResultCallback onResult)
{
    return show(CDialogInventoryExtand::create(price),
                [&](auto& dialog) { dialog.setPopupExitCallBackHandler(onResult); });
}

bool CDialogInventoryExtand::init()
{
    if (!initPopup())
        return false;
    Node* purse =
        addSprite(m_window, m_price == GOLD_PRICE ? "vil_inven_gold.jpg" : "vil_inven_cash.jpg", m_window->center());
    addLabel(purse, std::to_string(m_price), systemText(14), purse->center() + Vec2{20, 0});
    addYesNoButtons();
    // Korean in every language, on purpose.
    addLabel(m_window, "인벤토리를 확장하시겠습니까?", popupMessageStyle(), aboveCenter(82));
    return true;
}
