#pragma once

#include "Dialog/Dialog.h"
#include "Engine/EditBox.h"
#include "Model/Items.h"

#include <array>

namespace tarnwick {
class ResUseCoupon;
}

/// Takes a coupon's code in four parts and redeems it. It changes nothing of the character: that is left to the opener.
class CDialogCouponInput : public CDialog
{
public:
    /// Gets what the coupon gave: nothing after a cancel, or for a code that was turned down.
    using RewardCallback = AnswerCallback<const std::vector<user_items>&>;

    bool init() override;

    void setPopupResultHandler(RewardCallback onResult) { m_onResult = std::move(onResult); }

    virtual enumPopupResult getPopupResult() const { return m_popupResult; }
    virtual void setPopupResult(enumPopupResult result) { m_popupResult = result; }

private:
    static constexpr std::size_t PARTS = 4;
    static constexpr std::size_t PART_LENGTH = 4;

    std::string getStringInput() const;
    void onOK();
    void onCancel() { close({}); }
    void close(const std::vector<user_items>& rewards);

    void reqUseCoupon(const std::string& code);
    void onHandleUseCouponResponse(const tarnwick::ResUseCoupon& reply);

    std::array<engine::EditBox*, PARTS> m_parts{};
    RewardCallback m_onResult;
    enumPopupResult m_popupResult = POPUP_CONFIRM;
};
