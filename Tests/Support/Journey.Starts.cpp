/*
 * Covers the way from a fresh launch to the village, one step for each screen.
 * reachCharacterSelection() joins launch, login and news, and startPlaying() adds the choice of
 * HERO and the press on Start. The steps work through the visible screens, while addHero() writes
 * to the server directly and so has to run before the login that needs the account.
 */
#include "Tests/Support/Journey.h"

#include "Dialog/Account/DialogAgreement.h"
#include "Dialog/Account/DialogImageNews.h"
#include "Dialog/Account/DialogLogin.h"
#include "Dialog/Account/DialogSignUp.h"
#include "Manager/DecompressHandler.h"
#include "Manager/ResourceManager.h"
#include "Manager/SavedLogin.h"
#include "Model/User.h"
#include "Network/NetworkManager.h"
#include "Scene/MainScene.h"
#include "Scene/SelectCharacterScene.h"
#include "Widget/MenuRadio.h"

namespace support {

void Journey::addHero()
{
    server.addAccount(EMAIL);
    server.addCharacter(EMAIL, HERO);
}

void Journey::launchOntoEmptyScene()
{
    launch();
    // The language is known only after the launch, and the English pictures have to be in their
    // folder before the resource manager is first asked for below.
    if (!user().isKorean()) {
        DecompressHandler(packFolder() / "web/game_resources/velmorant_en_images.zip")
            .unpackInto(ResourceManager::englishImagesFolder());
    }
    ResourceManager::getInstance();
    engine::director().replaceScene(sceneWith<CSceneBase>());
    network().start();
    frame();
}

void Journey::startPlaying()
{
    reachCharacterSelection();
    chooseCharacter(HERO);
    pressStart();
    waitFor<MainScene>();
}

void Journey::signUp(const std::string& email, const std::string& password)
{
    waitFor<CDialogLogin>();
    press("bt_sign.png");
    press(find<engine::MenuItem>(&waitFor<CDialogAgreement>()));
    // The placeholder is compared whole, so "Password:" does not find the "Confirm Password:" box.
    type("Email:", email);
    type("Password:", password);
    type("Confirm Password:", password);
    press("bt_conf.png");
    waitUntilClosed<CDialogSignUp>();
}

void Journey::logIn(const std::string& email, const std::string& password)
{
    waitFor<CDialogLogin>();
    type("Email:", email);
    type("Password:", password);
    press("login_bt_05.png");
}

void Journey::skipNews()
{
    const auto arrived = [&] { return isOpen<SelectCharacterScene>(); };
    // Handles no news, one or several: each round waits for either screen and closes a news dialog
    // if that is what came.
    while (!arrived()) {
        waitUntil([&] { return arrived() || isOpen<CDialogImageNews>(); }, "the news or character selection");
        if (!arrived())
            press("noti_exit00.png");
    }
    // Character selection can be open before its requests have ended.
    settle();
}

void Journey::reachCharacterSelection()
{
    launch();
    // After a restart on the same folder a login may be remembered, and then no login dialog is
    // waited for.
    if (!savedLogin::credentials())
        logIn();
    skipNews();
    // No player is past here before a screen has heard of the new connection, which stops any indicator.
    wait(1);
}

void Journey::createCharacter(const std::string& name)
{
    waitFor<SelectCharacterScene>();
    press("login_bt_03.jpg");
    press("bt_conf.png");
    type("Name", name);
    press("bt_conf.png");
    // Waits on the base class, so that the form and the message after it both have to be gone.
    waitUntilClosed<CDialog>();
}

void Journey::chooseCharacter(const std::string& name)
{
    const auto slots = findAll<engine::MenuItem>(find<UxMenuRadio>(&waitFor<SelectCharacterScene>()));
    const std::vector<CWarrior> characters = user().getWarrior_list();
    // Slots and characters share one order, so the place in the list is the slot's index: the
    // second character has index 1 and gets slots[1].
    const auto slot = std::ranges::find(characters, name, &CWarrior::getNickName) - characters.begin();
    if (slot >= std::ssize(slots))
        giveUp("there is no slot for " + name);
    tap(*slots[slot]);
}

void Journey::pressStart()
{
    waitFor<SelectCharacterScene>();
    press("login_bt_09.jpg");
    settle();
}

void Journey::logOut()
{
    waitFor<SelectCharacterScene>();
    press("login_bt_07.jpg");
    press("bt_conf.png");
    waitFor<CDialogLogin>();
}

} // namespace support
