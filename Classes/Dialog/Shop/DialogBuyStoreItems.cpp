/*
 * Asks for a count of one store item and hands the answer to the opener together with the item and
 * that count. The stepper made in init() holds the count, and the opener's handler is wrapped so
 * that the count is read from it when the player answers. The label is also made in init(), so
 * setMessage() must not be called before that.
 */
#include "Dialog/Shop/DialogBuyStoreItems.h"

#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Widget/CountStepper.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

constexpr CountStepper::Layout STEPPER{
    .count = {230, 130}, .countFontSize = 18, .plus = {280, 153}, .minus = {280, 114}, .total = {237, 82}};

} // namespace

CDialog* CDialogManager::ShowBuyStoreItemsDialog(const std::string& message, const item_info& item,
                                                 AnswerCallback<const buy_count_result&> onResult)
{
    return show(CDialogBuyStoreItems::create(item), [&](auto& dialog) {
        dialog.setPopupResultHandler(onResult);
        dialog.setMessage(message);
    });
}

bool CDialogBuyStoreItems::init()
{
    if (!initPopup())
        return false;
    TextStyle messageStyle = popupMessageStyle();
    messageStyle.size = 20;
    m_messageLabel = addLabel(m_window, m_item.name.name1 + " 을 구매하시겠습니까?", messageStyle, aboveCenter(72));
    addItemSlot(m_window, {m_item.id}, {120, 135});

    // The number of whole pieces the gold covers: 1000 gold at a price of 300 gives 3. A price of
    // 0 counts as 1 here, which keeps the division defined.
    const int affordable = warrior().getMoney() / std::max(m_item.price, 1);
    m_stepper = m_window->addChild(make<CountStepper>(STEPPER, m_item.price, affordable));

    TextStyle captionStyle = popupMessageStyle();
    captionStyle.box = {60, 30};
    Node* plate = m_stepper->totalPlate();
    // The x position is 10 - 60 = -50, measured in the plate, so the caption sits to the left of
    // its origin.
    addLabel(plate, " " + mainText("STR_PRICE") + " ", captionStyle, {10 - captionStyle.box.width, plate->center().y});

    addButton(m_window, CONFIRM_BUTTON, {110, 40}, {this, &CDialogBuyStoreItems::onYes});
    addButton(m_window, CANCEL_BUTTON, {290, 40}, {this, &CDialogBuyStoreItems::onNo});
    return true;
}

void CDialogBuyStoreItems::setPopupResultHandler(AnswerCallback<const buy_count_result&> onResult)
{
    // Captures the handler by value, because the answer comes long after this method has returned.
    const auto report = [this, onResult = std::move(onResult)](enumPopupResult result) {
        onResult(this, {result, m_item, {.item_id = m_item.id, .count = m_stepper->count()}});
    };
    ResultPopup::setPopupResultHandler({this, report});
}
