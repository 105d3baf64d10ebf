/*
 * Lets the player pick a number of pieces from one stack, with the stack's count as the stepper's
 * limit and the item's sell price as its unit price. The stack and its cell index are kept
 * unchanged for the owner, which reads them along with the count once the choice is confirmed.
 */
#include "Dialog/Shop/DialogCalculator.h"

#include "Data/ItemFactory.h"
#include "Widget/CountStepper.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"

using namespace engine;

namespace {

constexpr CountStepper::Layout STEPPER{
    .count = {174, 128}, .plus = {217, 153}, .minus = {217, 114}, .maximum = Vec2{260, 135}, .total = {217, 82}};

} // namespace

bool CDialogCalculator::init()
{
    if (!initWithColor(DIMMED))
        return false;
    addWindow("vil_inven_calwin.png");
    addStackCount(addItemSlot(m_window, {m_item.item_id}, {100, 135}), m_item.count);
    const int unitPrice = itemFactory().getItem(m_item.item_id).sell_price;
    m_stepper = m_window->addChild(make<CountStepper>(STEPPER, unitPrice, m_item.count));
    addButton(m_window, CONFIRM_BUTTON, {m_window->width() / 4, 40}, {this, &CDialogCalculator::onApply});
    addButton(m_window, CANCEL_BUTTON, {m_window->width() * 3 / 4, 40}, {this, &CDialogCalculator::onCancel});
    return true;
}

int CDialogCalculator::getItemCount() const
{
    // Needs the stepper from init(), and gives its present value, not one frozen at confirmation.
    return m_stepper->count();
}
