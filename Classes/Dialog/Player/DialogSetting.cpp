/*
 * Lets the player set music, sound effects, push messages and the language, and opens the terms
 * and the coupon entry. The switches act as soon as they are set: music and effects are stored at
 * once, the push setting only when the server has accepted it. The language is changed in the user
 * at once but stored only on leaving, if it differs from the one at opening. A redeemed coupon
 * re-syncs the bag and shows the items received.
 */
#include "Dialog/Player/DialogSetting.h"

#include "Dialog/Player/DialogCouponInput.h"
#include "Dialog/Player/DialogLevelUp.h"
#include "Manager/AudioManager.h"
#include "Manager/DaoSetting.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/ClientInfo.h"
#include "Network/CommandHandler.h"
#include "Network/proto/UserCommand.pb.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

// These are indices into the items of addSwitch, which must therefore list the off button first.
enum SwitchPosition
{
    SWITCH_OFF,
    SWITCH_ON
};

/// As the server reads them: 1 does mean off.
enum PushValue
{
    PUSH_ON = 0,
    PUSH_OFF = 1
};

CDaoSetting& settings()
{
    return *CDaoSetting::getInstance();
}

// Expects a switch made by addSwitch, where index 1 is the on button.
bool isOn(const UxMenuRadio* control)
{
    return control->getSelectedIndex() == SWITCH_ON;
}

// The picture follows the language now in force, not the one a press would switch to.
const char* languagePicture()
{
    return user().isKorean() ? "sett_bt_langkr.png" : "sett_bt_langen.png";
}

} // namespace

CDialog* CDialogManager::ShowSettingDialog()
{
    return show(engine::create<CDialogSetting>());
}

bool CDialogSetting::init()
{
    if (!initWithColor(DIMMED))
        return false;
    // Taken before the player can change anything, as onBack compares against it.
    m_languageAtOpening = user().getUser_LanguageType();

    addWindow("sett_win.png");
    m_musicSwitch = addSwitch({140, 170}, {this, &CDialogSetting::onBGMOnOff});
    m_soundSwitch = addSwitch({140, 114}, {this, &CDialogSetting::onEffectSoundOnOff});
    m_pushSwitch = addSwitch({140, 58}, {this, &CDialogSetting::onPushOnOff});
    addButton(m_window, {"sett_bt_cond00.png", "sett_bt_cond01.png"}, {314, 170}, {this, &CDialogSetting::onShowTerms});
    addButton(m_window, {"sett_bt_cou.png", "sett_bt_cou.png"}, {314, 114}, {this, &CDialogSetting::onCoupon});
    addLanguageChoice();
    addLabel(m_window, std::string("Version ") + CLIENT_VERSION, gameText(14, {100, 0}), {100, 20});
    addButton(this, EXIT_BUTTON, {710, 460}, {this, &CDialogSetting::onBack});

    // Needs all three switches, so it runs after they have been made.
    updateSettingInfo();
    return true;
}

UxMenuRadio* CDialogSetting::addSwitch(Vec2 position, const UxMenuRadio::Handler& handler)
{
    const UxMenuRadio::Items positions{makeButton({"sett_bt_off00.png", "sett_bt_off01.png"}),
                                       makeButton({"sett_bt_on00.png", "sett_bt_on01.png"})};
    UxMenuRadio* control = m_window->addChild(UxMenuRadio::create(handler, positions));
    control->alignInRow(4);
    control->setPosition(position);
    return control;
}

void CDialogSetting::addLanguageChoice()
{
    addLabel(m_window, "Select\nLanguage", gameText(12, {100, 0}), {230, 58});
    m_languageButton = addButton(m_window, {languagePicture(), languagePicture()}, {314, 58},
                                 {this, &CDialogSetting::onSelectLanguage});
}

// Setting a switch runs its handler. So every opening restarts the village's music and sends the push value, on
// purpose.
void CDialogSetting::updateSettingInfo()
{
    m_musicSwitch->setSelectedIndex(settings().getBGM() ? SWITCH_ON : SWITCH_OFF);
    m_soundSwitch->setSelectedIndex(settings().getEffect() ? SWITCH_ON : SWITCH_OFF);
    m_pushSwitch->setSelectedIndex(settings().getPush() ? SWITCH_ON : SWITCH_OFF);
}

void CDialogSetting::onBGMOnOff(UxMenuRadio* sender)
{
    settings().setBGM(isOn(sender));
    if (isOn(sender)) {
        // The mute flag is cleared before the music starts and, in the other branch, set only
        // after it has stopped.
        sounds().m_bMuteBG = false;
        sounds().playBG();
    } else {
        sounds().stopBG();
        sounds().m_bMuteBG = true;
    }
}

void CDialogSetting::onEffectSoundOnOff(UxMenuRadio* sender)
{
    settings().setEffect(isOn(sender));
    // The stored setting says whether effects are on, the flag whether they are muted, hence the
    // negation.
    sounds().m_bMuteEffect = !isOn(sender);
}

void CDialogSetting::onPushOnOff(UxMenuRadio* sender)
{
    // Switching on sends 0 and switching off sends 1. The value is kept because the reply handler
    // stores it later.
    m_pendingPush = isOn(sender) ? PUSH_ON : PUSH_OFF;
    reqPushAlram(m_pendingPush);
}

void CDialogSetting::reqPushAlram(int push)
{
    startLoading(2);
    awaitReply(&CDialogSetting::onHandlePushAlramResponse);
    commands().sendCommand_ReqPushAlram(user().getUser_email(), push);
}

void CDialogSetting::onHandlePushAlramResponse(const tarnwick::ResPushAlram& reply)
{
    // After a refusal the stored setting stays as it was, and the next opening shows that value
    // again.
    if (reply.result_id() == tarnwick::SUCCESS)
        settings().setPush(m_pendingPush == PUSH_ON);
    stopLoading();
}

void CDialogSetting::onSelectLanguage()
{
    // Toggles between two languages: Korean becomes "EN", anything else becomes "KO". Both
    // pictures must be renewed afterwards, since languagePicture reads the new value.
    user().setUser_LanguageType(user().isKorean() ? "EN" : "KO");
    m_languageButton->setNormalPicture(makeSprite(languagePicture()));
    m_languageButton->setSelectedPicture(makeSprite(languagePicture()));
}

void CDialogSetting::onShowTerms()
{
    dialogs().ShowAgreementDialog({});
}

void CDialogSetting::onCoupon()
{
    // The handler is set before the entry is pushed, so it is in place by the time the player can
    // answer.
    if (const auto entry = engine::create<CDialogCouponInput>()) {
        entry->setPopupResultHandler({this, &CDialogSetting::onCouponDone});
        dialogs().pushDialog(entry, false);
    }
}

void CDialogSetting::onCouponDone(const std::vector<user_items>& items)
{
    // Without items there is nothing to show, and the bag is not re-synced.
    if (items.empty())
        return;
    // The popup shows the items handed over by the coupon entry, so it need not wait for the
    // re-sync to end.
    updateSyncServerData(false);
    // The level-up popup is used here to show the items, with its title replaced by the coupon's
    // message.
    if (CDialogLevelUp* reward = dialogs().ShowLevelUpDialog(mainText("STR_OBTAIN_ITEM"), items))
        reward->setTitleMessage(mainText("STR_COUPON_ITEM_SUCCESS"));
}

void CDialogSetting::onBack()
{
    // Only the final value counts: going from KO to EN and back to KO closes without storing or a
    // message.
    if (user().getUser_LanguageType() == m_languageAtOpening) {
        hide();
        return;
    }
    user().storeLanguage();
    // The dialog stays open under the message and hides when that is answered.
    dialogs().ShowOneButtonDialog(mainText("STR_LANGUAGE_SETTING_CHANGED"),
                                  {this, &CDialogSetting::onDoneLanguageSettingChanged});
}
