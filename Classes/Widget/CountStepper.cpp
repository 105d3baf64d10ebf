/*
 * Lets the player pick a count with buttons and shows the matching total. Each handler works out a
 * count within its bounds and passes it to setCount, which does no clamping itself but keeps the
 * field and both labels in step.
 */
#include "Widget/CountStepper.h"

#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

#include <algorithm>

using namespace engine;

CountStepper::CountStepper(const Layout& layout, int unitPrice, int limit) : m_unitPrice(unitPrice), m_limit(limit)
{
    addButton(this, {"vil_inven_cal_up.png", "vil_inven_cal_up01.png"}, layout.plus, {this, &CountStepper::onItemPlus});
    addButton(this, {"vil_inven_cal_down.png", "vil_inven_cal_down01.png"}, layout.minus,
              {this, &CountStepper::onItemMinus});
    // Without a position for it, the maximum button is left out.
    if (layout.maximum) {
        addButton(this, {"vil_inven_cal_max.png", "vil_inven_cal_max01.png"}, *layout.maximum,
                  {this, &CountStepper::onItemMax});
    }
    m_countLabel = addLabel(this, "", gameText(layout.countFontSize, {40, 20}), layout.count);
    Node* plate = addSprite(this, "vil_inven_gold.jpg", layout.total);
    m_totalLabel = addLabel(plate, "", gameText(14, {100, 20}), plate->center() + Vec2{10, 0});
    // Must come after both labels exist, because setCount writes to them.
    setCount(1);
}

void CountStepper::onItemPlus()
{
    setCount(std::min(m_count + 1, m_limit));
}

void CountStepper::onItemMinus()
{
    setCount(std::max(m_count - 1, 1));
}

void CountStepper::onItemMax()
{
    setCount(m_limit);
}

void CountStepper::setCount(int count)
{
    m_count = count;
    m_countLabel->setText(std::to_string(count));
    // Widened before multiplying: 100000 pieces at 30000 come to 3000000000, more than a 32-bit
    // int holds.
    m_totalLabel->setText(std::to_string(std::int64_t{count} * m_unitPrice));
}
