/*
 * Turns a held button into one request to the server and shows the verdict. While the button is
 * held, one timer fills the gauge and another plays the hammer sound; letting go stops both and
 * empties the gauge. Once the gauge is full, the picture is removed and either the enchant or the
 * jewels are sent. The reply only stores m_success and starts a reload of the character; the end
 * of that reload plays the effect, whose last step calls the exit handler and hides the dialog.
 */
#include "Dialog/Forge/DialogEnchantAnimaiton.h"

#include "Data/Animations.h"
#include "Data/Sheets.h"
#include "Engine/Log.h"
#include "Manager/AudioManager.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/Texts.h"
#include "Model/SwordStats.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/DataCommand.pb.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Scene/Tutorial.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;
using namespace engine::actions;

namespace {

// With ten steps of 0.2 seconds the gauge is full after 2 seconds, and the tick after that, at
// about 2.2, sends the request.
constexpr double STEP_SECONDS = 0.2;
constexpr double STROKE_SECONDS = 0.6;

/// The request goes one step after the gauge is full.
constexpr int FULL_GAUGE_STEPS = 10;

// How one outcome is shown. The frame names share the start given in frames, and frameCount times
// STEP_SECONDS gives the length: 7 * 0.2 = 1.4 seconds for success, 8 * 0.2 = 1.6 for failure.
struct Verdict
{
    const char* frames;
    int frameCount;
    const char* sound;
};

constexpr Verdict SUCCEEDED{"vil_eff_success", 7, "enchanton.mp3"};
constexpr Verdict FAILED{"vil_eff_fail", 8, "enchantoff.mp3"};

} // namespace

CDialog* CDialogManager::ShowEnchantAnimationDialog(const user_sword_info& sword, const user_items& buildUpStone,
                                                    const user_items& protectStone,
                                                    const std::vector<user_items>& jewels, bool socketMode,
                                                    ExitCallback onExit)
{
    return show(CDialogEnchantAnimaiton::create(sword, buildUpStone, protectStone, jewels, socketMode),
                [&](auto& dialog) { dialog.setPopupExitCallBackHandler(onExit); });
}

CDialogEnchantAnimaiton::CDialogEnchantAnimaiton(user_sword_info sword, user_items buildUpStone,
                                                 user_items protectStone, std::vector<user_items> jewels,
                                                 bool socketMode)
    : m_sword(std::move(sword)), m_buildUpStone(std::move(buildUpStone)), m_protectStone(std::move(protectStone)),
      m_jewels(std::move(jewels)), m_socketMode(socketMode)
{}

bool CDialogEnchantAnimaiton::init()
{
    if (!initWithColor(DIMMED))
        return false;
    frames().addSheet(EFFECT_SHEET);
    m_background = addSprite(this, "vil_ani_enchant01.jpg", center() - Vec2{0, 15});
    m_button = addSprite(m_background, ENCHANT_BUTTON.normal, {m_background->width() / 2, -25});
    m_gauge = addSprite(m_background, "vil_for_gage01.png", {4, 19});
    // Anchored at its left edge, the gauge grows to the right as its x scale goes from 0 to 1.
    m_gauge->setAnchor({0, 1});
    m_gauge->setScaleX(0);
    if (tutorial().isTutoring())
        addTutorialHint();
    return true;
}

void CDialogEnchantAnimaiton::addTutorialHint()
{
    tutorial().addTouchGuideButton(m_button);
    Label* hint = addLabel(m_button, tutorialText("TUTORIAL_ENCHANT_MSG"), gameText(24, {600, 0}),
                           {m_button->width() / 2, -m_button->height() - 24});
    hint->runAction(repeatForever(sequence({fadeIn(2), fadeOut(2)})));
}

bool CDialogEnchantAnimaiton::onTouchBegan(const Touch& touch)
{
    // m_background is tested first because the button is gone once the order is out.
    if (m_background && m_button->containsWorldPoint(touch.location))
        setEnchantButtonStatus(true);
    return true;
}

void CDialogEnchantAnimaiton::setEnchantButtonStatus(bool held)
{
    // Acts only on a change. This also covers a finger lifted after the order went out: the state
    // is already false, so the removed button is not touched.
    if (std::exchange(m_buttonHeld, held) == held)
        return;
    m_button->setFrame(held ? ENCHANT_BUTTON.pressed : ENCHANT_BUTTON.normal);
    if (held)
        startEnchantAnimation();
    else
        stopEnchantAnimation();
}

void CDialogEnchantAnimaiton::startEnchantAnimation()
{
    m_background->runAction(repeatForever(animateFrames("vil_ani_enchant", 5, STEP_SECONDS, ".jpg")));
    schedule(&CDialogEnchantAnimaiton::updateEnchantProgress, STEP_SECONDS);
    schedule(&CDialogEnchantAnimaiton::tickPlayHammerEffect, STROKE_SECONDS);
}

void CDialogEnchantAnimaiton::stopEnchantAnimation()
{
    m_background->stopAllActions();
    unschedule(&CDialogEnchantAnimaiton::updateEnchantProgress);
    unschedule(&CDialogEnchantAnimaiton::tickPlayHammerEffect);
    // Letting go loses all progress: after 9 steps the next hold starts from 0 again.
    m_gaugeSteps = 0;
    m_gauge->setScaleX(0);
}

void CDialogEnchantAnimaiton::tickPlayHammerEffect()
{
    sounds().playEffect("hammer2.mp3");
}

void CDialogEnchantAnimaiton::updateEnchantProgress()
{
    if (m_gaugeSteps < FULL_GAUGE_STEPS)
        m_gauge->setScaleX(static_cast<float>(++m_gaugeSteps) / FULL_GAUGE_STEPS);
    else
        sendOrder();
}

void CDialogEnchantAnimaiton::sendOrder()
{
    // The release must come before the discard, because it still uses the button, the background
    // and the gauge. It also stops the timer that led here, so the order goes out once.
    setEnchantButtonStatus(false);
    discard(m_background);
    if (m_socketMode) {
        reqSwordSocketInstall(m_sword.uid, m_jewels);
        return;
    }
    const bool lucky = std::ranges::count(m_sword.options_all, OPTION_LUCKY, &user_sword_info_option::attribute) > 0;
    // For a sword that needs no stone an empty record is sent, even if the caller passed a stone.
    const user_items stone = m_sword.build_up_stone > 0 ? m_buildUpStone : user_items{};
    reqTrySwordPlus(m_sword.item_id, m_sword.uid, stone.uid, stone.item_id, lucky, m_protectStone.uid);
}

void CDialogEnchantAnimaiton::reqTrySwordPlus(int itemId, int uid, int stoneUid, int stoneId, bool lucky,
                                              int protectStoneUid)
{
    startLoading(0);
    // The handler is set before the command goes out, so that no reply can arrive without one.
    awaitReply(&CDialogEnchantAnimaiton::onHandleTrySwordPlusResponse);
    commands().sendCommand_ReqTrySwordPlus(warrior().getNickName(), itemId, uid, stoneUid, stoneId, lucky,
                                           protectStoneUid);
}

void CDialogEnchantAnimaiton::reqSwordSocketInstall(int swordUid, const std::vector<user_items>& jewels)
{
    startLoading(0);
    awaitReply(&CDialogEnchantAnimaiton::onHandleSwordSocketInstallResponse);
    commands().sendCommand_ReqSwordSocketInstall(swordUid, jewels);
}

void CDialogEnchantAnimaiton::onHandleTrySwordPlusResponse(const tarnwick::ResTrySwordPlus& reply)
{
    logDebug(__func__, " ResTrySwordPlus RESULT_ID[", reply.result_id(), "] // try_reuslt = ", reply.try_result(),
             " // plus_value = ", reply.plus_value());
    // An enchant that failed and a request that the server turned down look the same to the
    // player: both play the failure effect.
    acceptVerdict(reply.result_id() == tarnwick::SUCCESS && reply.try_result());
}

void CDialogEnchantAnimaiton::onHandleSwordSocketInstallResponse(const tarnwick::ResSwordSocketInstall& reply)
{
    acceptVerdict(reply.result_id() == tarnwick::SUCCESS);
}

void CDialogEnchantAnimaiton::acceptVerdict(bool success)
{
    // Kept in a member because the reload lies between the reply and the effect that needs it.
    m_success = success;
    stopLoading();
    updateSyncServerData(false);
}

void CDialogEnchantAnimaiton::onEventCharacterUpdateDone()
{
    CDialogInventory::onEventCharacterUpdateDone();
    scheduleOnce(&CDialogEnchantAnimaiton::scheduleExecStartResultAnimation, 0.01);
}

void CDialogEnchantAnimaiton::startResultAnimation(bool success)
{
    const Verdict& verdict = success ? SUCCEEDED : FAILED;
    Sprite* effect = addSprite(this, numberedFrame(verdict.frames, 1), center());
    effect->setScale({1.65f, 1.5f});
    effect->runAction(sequence({animateFrames(verdict.frames, verdict.frameCount, STEP_SECONDS),
                                call({this, &CDialogEnchantAnimaiton::onResultAnimationDone})}));
    sounds().playEffect(verdict.sound);
}

void CDialogEnchantAnimaiton::onResultAnimationDone(Node* sprite)
{
    sprite->removeFromParent();
    onExitDialog();
}

void CDialogEnchantAnimaiton::onExitDialog()
{
    // The handler is given this dialog, so it runs before hide.
    m_onExit(this);
    hide();
}
