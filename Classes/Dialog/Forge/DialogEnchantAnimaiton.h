#pragma once

#include "Dialog/Inventory/DialogInventory.h"

namespace tarnwick {
class ResSwordSocketInstall;
class ResTrySwordPlus;
} // namespace tarnwick

/// The hammer screen. The player holds its button until the gauge is full; then it asks the server to enchant the
/// sword, or in socket mode to set the jewels. It reloads the character, plays the verdict and closes.
class CDialogEnchantAnimaiton : public CDialogInventory
{
public:
    /// An empty record stands for no stone.
    static auto create(const user_sword_info& sword, const user_items& buildUpStone, const user_items& protectStone,
                       const std::vector<user_items>& jewels, bool socketMode)
    {
        return engine::create<CDialogEnchantAnimaiton>(sword, buildUpStone, protectStone, jewels, socketMode);
    }
    CDialogEnchantAnimaiton(user_sword_info sword, user_items buildUpStone, user_items protectStone,
                            std::vector<user_items> jewels, bool socketMode);
    bool init() override;

    void setPopupExitCallBackHandler(ExitCallback onExit) { m_onExit = std::move(onExit); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch&) override { setEnchantButtonStatus(false); }
    void onTouchCancelled(const engine::Touch&) override { setEnchantButtonStatus(false); }

    bool getEnchantButtonStatus() const { return m_buttonHeld; }

private:
    void addTutorialHint();

    // Hammering
    void setEnchantButtonStatus(bool held);
    void startEnchantAnimation();
    void stopEnchantAnimation();
    void tickPlayHammerEffect();
    void updateEnchantProgress();
    void sendOrder();

    // The server's verdict
    void reqTrySwordPlus(int itemId, int uid, int stoneUid, int stoneId, bool lucky, int protectStoneUid);
    void reqSwordSocketInstall(int swordUid, const std::vector<user_items>& jewels);
    void onHandleTrySwordPlusResponse(const tarnwick::ResTrySwordPlus& reply);
    void onHandleSwordSocketInstallResponse(const tarnwick::ResSwordSocketInstall& reply);
    void acceptVerdict(bool success);
    void onEventCharacterUpdateDone() override;
    void scheduleExecStartResultAnimation() { startResultAnimation(m_success); }
    void startResultAnimation(bool success);
    void onResultAnimationDone(engine::Node* sprite);
    void onExitDialog();

    const user_sword_info m_sword;
    const user_items m_buildUpStone;
    const user_items m_protectStone;
    const std::vector<user_items> m_jewels;
    const bool m_socketMode;
    ExitCallback m_onExit;

    /// Null once the request is out. The button and the gauge go with it.
    engine::Node* m_background = nullptr;
    engine::Sprite* m_button = nullptr;
    engine::Node* m_gauge = nullptr;
    bool m_buttonHeld = false;
    int m_gaugeSteps = 0;
    bool m_success = false;
};
