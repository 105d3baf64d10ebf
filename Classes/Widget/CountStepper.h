#pragma once

#include "Engine/Label.h"

#include <optional>

/// Chooses how many pieces to trade: the count, the buttons that change it, and the gold that it comes to.
/// It starts at one piece.
class CountStepper : public engine::Node
{
public:
    struct Layout
    {
        engine::Vec2 count;
        float countFontSize = 14;
        engine::Vec2 plus;
        engine::Vec2 minus;
        std::optional<engine::Vec2> maximum;
        engine::Vec2 total;
    };

    CountStepper(const Layout& layout, int unitPrice, int limit);

    int count() const { return m_count; }

    /// The plate with the coin that the total is written on.
    engine::Node* totalPlate() const { return m_totalLabel->parent(); }

private:
    void onItemPlus();
    void onItemMinus();
    void onItemMax();
    void setCount(int count);

    int m_unitPrice;
    int m_limit;
    int m_count = 1;
    engine::Label* m_countLabel;
    engine::Label* m_totalLabel;
};
