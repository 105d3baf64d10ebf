#pragma once

#include "Dialog/Common/ResultPopup.h"

/// Asks whether to buy another page of the bag. The opener does the buying.
class CDialogInventoryExtand : public ResultPopup
{
public:
    /// This price is in gold, any other in gems.
    static constexpr int GOLD_PRICE = 10000;

    static auto create(int price) { return engine::create<CDialogInventoryExtand>(price); }
    explicit CDialogInventoryExtand(int price) : m_price(price) {}
    bool init() override;

private:
    int m_price;
};
