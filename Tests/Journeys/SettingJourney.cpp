/*
 * Tests the settings dialog: coupon entry, the switches for music, sound and push, the terms and
 * the change of language. A shared fixture opens the dialog, turns switches and fills in codes; it
 * is a template, so the same steps serve tests in one language and screenshot tests in each. The
 * helpers clear the server's record before the step of interest, so a test can then list exactly
 * the requests which that step caused. Settings that must outlive the game are checked across a
 * restart.
 */
#include "Tests/Support/Journey.h"

#include "Data/ItemFactory.h"
#include "Dialog/Account/DialogAgreement.h"
#include "Dialog/Common/CommonMenuController.h"
#include "Dialog/Common/DialogOneButton.h"
#include "Dialog/Player/DialogCouponInput.h"
#include "Dialog/Player/DialogLevelUp.h"
#include "Dialog/Player/DialogMyInfo.h"
#include "Dialog/Player/DialogSetting.h"
#include "Engine/Audio.h"
#include "Engine/KeyValueStore.h"
#include "Manager/AudioManager.h"
#include "Manager/DaoSetting.h"
#include "Manager/PlatformManager.h"
#include "Manager/ResourceManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/proto/UserCommand.pb.h"
#include "Scene/SelectCharacterScene.h"
#include "Widget/FighterFigure.h"

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Sixteen letters, as the entry takes four boxes of four: VELM, ORAN, TWEL, COME.
constexpr const char* COUPON = "VELMORANTWELCOME";

// The order is that of the radio menus in the dialog, because switchOf() uses the value as an
// index.
enum Switch
{
    MUSIC,
    SOUND,
    PUSH
};

// The base is a template parameter, so its members are found only through this->.
template <class Base>
class InTheSettings : public Base
{
protected:
    InTheSettings() { this->addHero(); }

    // Clears the record before the press, so that requests sent by opening the dialog itself are
    // still there to be checked.
    void openSettings()
    {
        this->server.clearExchanges();
        this->press("vil_sta_bt_sett00.png");
        this->settle();
    }

    UxMenuRadio& switchOf(Switch which) { return *this->template findAll<UxMenuRadio>().at(which); }

    // In each radio menu the first item is off and the second on, which is why a switched-off
    // setting reads as selected index 0.
    void turn(Switch which, bool on)
    {
        this->press(this->template findAll<engine::MenuItem>(&switchOf(which)).at(on ? 1 : 0));
        this->settle();
    }

    void enterCode(const std::string& code)
    {
        // The entry may still be open from an earlier code, and is then filled in again.
        if (!this->template isOpen<CDialogCouponInput>())
            this->press("sett_bt_cou.png");
        // exchange() hands out the old start and moves it on by four, so the boxes get the letters
        // from 0, 4, 8 and 12. A code of fifteen letters leaves three for the last box. One that
        // ends before a box's start would make substr() throw.
        for (std::size_t start = 0; engine::EditBox * part : this->template findAll<engine::EditBox>())
            this->type(*part, code.substr(std::exchange(start, start + 4), 4));
        this->server.clearExchanges();
    }

    void confirm()
    {
        this->press(CONFIRM_BUTTON.normal);
        this->settle();
    }

    // Looks for the text inside the message dialog only, so the same words in a dialog below it
    // cannot satisfy the check.
    void dismiss(const std::string& key)
    {
        EXPECT_TRUE(this->sees(mainText(key), &this->template waitFor<CDialogOneButton>())) << key;
        confirm();
    }
};

using Settings = InTheSettings<Journey>;
using SettingScreens = InTheSettings<BilingualJourney>;

TEST_P(SettingScreens, TheCouponWorksOnce)
{
    startPlaying();
    openSettings();
    screenshot<CDialogSetting>();
    enterCode(COUPON);
    screenshot<CDialogCouponInput>();

    // A coupon that works is followed by a fetch of the character. Holding that reply shows that
    // the loading state lasts until the bag is up to date.
    server.hold("ReqGetCharacterInfoNickname");
    confirm();
    EXPECT_TRUE(platformManager().isLoading());
    server.release();
    settle();
    screenshot<CDialogLevelUp>("-coupon");
    EXPECT_TRUE(sees(mainText("STR_COUPON_ITEM_SUCCESS")));
    EXPECT_TRUE(seesPicture(itemFactory().getItem(ITEM_PROTECT_STONE).image));
    EXPECT_EQ(std::ranges::count(warrior().getUser_item(), ITEM_PROTECT_STONE, &user_items::item_id), 1);
    confirm();

    enterCode(COUPON);
    confirm();
    dismiss("STR_COUPON_ALREADY_USE");
    // The second try sends the code but fetches no character, since nothing was gained.
    EXPECT_THAT(server.requestNames(), ElementsAre("ReqUseCoupon"));
    EXPECT_EQ(find<CDialog>(), find<CDialogSetting>());
}

TEST_F(Settings, OnlyACodeThatTheServerHasJudgedClosesTheEntry)
{
    startPlaying();
    openSettings();
    // One letter short. The game turns it down by itself, so no request is sent and the entry
    // stays open until it is cancelled.
    enterCode("VELMORANTWELCOM");
    confirm();
    dismiss("STR_COUPON_NOT_AVAIL");
    EXPECT_THAT(server.requestNames(), IsEmpty());
    press(CANCEL_BUTTON.normal);
    EXPECT_FALSE(isOpen<CDialogCouponInput>());

    enterCode("ABCDEFGHIJKLMNOP");
    // A refused request says nothing about the code, so the entry stays open with it. The next
    // confirm() sends the same letters, and the server's answer closes the entry.
    server.refuse("ReqUseCoupon");
    confirm();
    waitUntilTouchable();
    EXPECT_EQ(find<CDialog>(), find<CDialogCouponInput>());

    confirm();
    dismiss("STR_COUPON_NOT_AVAIL");
    EXPECT_EQ(find<CDialog>(), find<CDialogSetting>());
}

TEST_F(Settings, TheSwitchesActAtOnceAndHoldAfterARestart)
{
    // The second part runs in a new launch, so what it finds was kept outside the running game.
    overRestarts({[&] {
                      startPlaying();
                      openSettings();
                      // Opening the dialog reports the push setting: 0 here, while push is on, and
                      // 1 after the restart, when it is off.
                      EXPECT_EQ(server.lastRequest<tarnwick::ReqPushAlram>().push(), 0);
                      for (const Switch which : {MUSIC, SOUND, PUSH})
                          turn(which, false);
                      EXPECT_FALSE(engine::audio().isMusicPlaying());
                      EXPECT_TRUE(sounds().m_bMuteEffect);
                      EXPECT_TRUE(server.account(EMAIL).pushOff);
                  },
                  [&] {
                      startPlaying();
                      openSettings();
                      EXPECT_THAT(server.requestNames(), ElementsAre("ReqPushAlram"));
                      EXPECT_EQ(server.lastRequest<tarnwick::ReqPushAlram>().push(), 1);
                      for (const Switch which : {MUSIC, SOUND, PUSH})
                          EXPECT_EQ(switchOf(which).getSelectedIndex(), 0);

                      turn(MUSIC, true);
                      EXPECT_EQ(engine::audio().currentMusic(), "sounds/square2.mp3");
                      // The switch is moved but the server does not accept it, so the stored
                      // setting must still say off.
                      server.refuse("ReqPushAlram");
                      turn(PUSH, true);
                      waitUntilTouchable();
                      EXPECT_FALSE(CDaoSetting::getInstance()->getPush());
                  }});
}

TEST_F(Settings, TheTermsAndALanguageSwitchedBackChangeNothing)
{
    startPlaying();
    openSettings();
    press("sett_bt_cond00.png");
    press(find<engine::MenuItem>(&waitFor<CDialogAgreement>()));
    // The button shows the language in use and pressing it changes to the other. The first press
    // goes to English, the second back to Korean, and leaving then brings no message.
    press("sett_bt_langkr.png");
    press("sett_bt_langen.png");
    press(EXIT_BUTTON.normal);

    EXPECT_FALSE(isOpen<CDialog>());
    EXPECT_TRUE(user().isKorean());
}

TEST_F(Settings, AfterSwitchingToEnglishAndDownloadingItsPicturesNothingIsMissing)
{
    server.wear(HERO, server.uidOf(HERO, ITEM_FIRST_SWORD));
    startPlaying();
    // Opened once in Korean, so that the same dialog can be compared after the switch, when
    // pictures of the first language have already been used.
    press("vil_sta_bt_my00.png");
    press(EXIT_BUTTON.normal);
    openSettings();
    press("sett_bt_langkr.png");
    press(EXIT_BUTTON.normal);
    EXPECT_EQ(engine::keyValues().getString("language_code"), "EN");
    screenshot<CDialogOneButton>("-language");
    // EN is already stored, yet the notice is still in Korean: the running screens keep their
    // language for now.
    EXPECT_TRUE(sees("언어"));
    confirm();
    EXPECT_FALSE(isOpen<CDialog>());

    press(BACK_BUTTON.normal);
    waitFor<SelectCharacterScene>();
    settle();
    // Back at the login the English pictures are fetched, which must be done before logging in
    // again.
    logOut();
    EXPECT_TRUE(ResourceManager::getInstance()->isResourceDownloaded("EN"));
    logIn();
    skipNews();
    chooseCharacter(HERO);
    pressStart();
    press("vil_sta_bt_my00.png");
    screenshot<CDialogMyInfo>("-switched");
    EXPECT_EQ(pictures(find<FighterFigure>()).size(), 2);
}

IN_EACH_LANGUAGE(SettingScreens);

} // namespace
