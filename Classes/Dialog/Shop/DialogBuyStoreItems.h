#pragma once

#include "Dialog/Common/ResultPopup.h"
#include "Engine/Label.h"
#include "Model/Items.h"

class CountStepper;

struct buy_count_result
{
    enumPopupResult result = POPUP_CANCEL;
    item_info item;
    user_items line; ///< Only the item id and the count.
};

/// Asks how many pieces to buy, up to what the character's gold pays for. The opener does the buying.
class CDialogBuyStoreItems : public ResultPopup
{
public:
    static auto create(const item_info& item) { return engine::create<CDialogBuyStoreItems>(item); }
    explicit CDialogBuyStoreItems(item_info item) : m_item(std::move(item)) {}
    bool init() override;

    void setPopupResultHandler(AnswerCallback<const buy_count_result&> onResult);
    void setMessage(const std::string& text) { m_messageLabel->setText(text); }

private:
    item_info m_item;
    engine::Label* m_messageLabel = nullptr;
    CountStepper* m_stepper = nullptr;
};
