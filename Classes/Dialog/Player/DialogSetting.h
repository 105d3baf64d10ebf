#pragma once

#include "Dialog/Inventory/DialogInventory.h"
#include "Widget/MenuRadio.h"

namespace tarnwick {
class ResPushAlram;
}

/// Music, sound, push messages and the language, and the way to the terms and the coupon entry. Of the bag it uses only
/// the re-sync.
class CDialogSetting : public CDialogInventory
{
public:
    bool init() override;

private:
    UxMenuRadio* addSwitch(engine::Vec2 position, const UxMenuRadio::Handler& handler);
    void addLanguageChoice();
    void updateSettingInfo();

    void onBGMOnOff(UxMenuRadio* sender);
    void onEffectSoundOnOff(UxMenuRadio* sender);
    void onPushOnOff(UxMenuRadio* sender);
    void reqPushAlram(int push);
    void onHandlePushAlramResponse(const tarnwick::ResPushAlram& reply);

    void onSelectLanguage();
    void onShowTerms();
    void onCoupon();
    void onCouponDone(const std::vector<user_items>& items);

    void onBack() override;
    void onDoneLanguageSettingChanged() { hide(); }

    std::string m_languageAtOpening;
    UxMenuRadio* m_musicSwitch = nullptr;
    UxMenuRadio* m_soundSwitch = nullptr;
    UxMenuRadio* m_pushSwitch = nullptr;
    engine::PictureItem* m_languageButton = nullptr;
    int m_pendingPush = 0;
};
