/*
 * Shows the current character and an opponent side by side with a blinking-style prompt below, and
 * closes at the first touch. Closing runs the exit callback that the opener has set, so what
 * follows is up to the opener.
 */
#include "Dialog/Fight/DialogMeetPlayer.h"

#include "Engine/Actions.h"
#include "Manager/DialogManager.h"
#include "Model/User.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"
#include "Widget/WarriorPanel.h"

using namespace engine;

CDialog* CDialogManager::ShowMeetPlayerDialog(const CWarrior& opponent, ExitCallback onExit)
{
    return show(CDialogMeetPlayer::create(opponent), [&](auto& dialog) { dialog.setExitCallBackHandler(onExit); });
}

bool CDialogMeetPlayer::init()
{
    if (!CDialog::init())
        return false;
    addWindow("col_back.jpg");
    addSprite(this, "col_vs.png", SCREEN_CENTER);
    addWarriorPanel(warrior(), 20);
    addWarriorPanel(m_OpponentWarrior, 455);
    addPrompt();
    return true;
}

void CDialogMeetPlayer::addWarriorPanel(const CWarrior& character, float left)
{
    WarriorPanel* panel = m_window->addChild(make<WarriorPanel>(Size{100, 20}, 17));
    // Anchored at the lower left corner, so `left` is the panel's left edge: 20 for the character
    // and 455 for the opponent.
    panel->setAnchor({0, 0});
    panel->setPosition({left, 0});
    panel->show(character);
    panel->addEnchantBadge();
}

void CDialogMeetPlayer::addPrompt()
{
    using namespace actions;
    Label* prompt = addLabel(m_window, "TOUCH SCREEN TO FIGHT", gameText(14, {600, 0}), aboveCenter(-80));
    // The prompt starts opaque on purpose, so this cycle never dims it.
    prompt->runAction(repeatForever(sequence({fadeIn(2), fadeTo(2, prompt->opacity())})));
}

bool CDialogMeetPlayer::onTouchBegan(const Touch&)
{
    // The position of the touch is not looked at, so touching either panel works as well as
    // touching the prompt.
    onFightWithPlayer();
    return true;
}
