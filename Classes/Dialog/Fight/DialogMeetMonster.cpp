/*
 * Handles a meeting with a dungeon monster and the way out of the dungeon. Fighting or escaping
 * stores the choice in m_result, and closing the popup hands it to the opener. A failed escape
 * shows a message first and then closes as a fight. Going home does not pass through the opener:
 * leaveDungeon switches to the village, after a trophy popup if any monster has been beaten.
 */
#include "Dialog/Fight/DialogMeetMonster.h"

#include "Manager/DialogManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Texts.h"
#include "Model/Chance.h"
#include "Model/User.h"
#include "Scene/Tutorial.h"

using namespace engine;

namespace {

constexpr int ESCAPE_PERCENT = 70;

void onWarriorTrophyResult(enumPopupResult result)
{
    // Any other answer changes nothing here, so the beaten monsters are kept and the trophies can
    // be shown again.
    if (result != POPUP_CONFIRM)
        return;
    returnToVillage();
    warrior().clearHunting_monster();
}

} // namespace

void leaveDungeon()
{
    if (warrior().getHunting_monster().empty())
        returnToVillage();
    else
        dialogs().ShowDialogFightTrophyResult([](enumPopupResult result) { onWarriorTrophyResult(result); });
}

CDialog* CDialogManager::ShowMeetMonsterDialog(const CMonster& met, const monster& info,
                                               AnswerCallback<EncounterChoice> onChoice)
{
    return show(CDialogMeetMonster::create(met, info), [&](auto& dialog) { dialog.setExitCallBackHandler(onChoice); });
}

bool CDialogMeetMonster::init()
{
    if (!EncounterPopup::init())
        return false;
    addTrophyRow();
    addChoices();
    return true;
}

Vec2 CDialogMeetMonster::placeBeside(const Node& caption) const
{
    return caption.position() + Vec2{caption.width() + 20, 0};
}

void CDialogMeetMonster::addTrophyRow()
{
    addSprite(m_window, "adv_textbar.png", {175, 412});
    Vec2 position{82, 375};
    for (const CMonster& beaten : warrior().getHunting_monster()) {
        // An entry without an id takes up no place, so ids 3, 0 and 5 stand at x 82 and 132.
        if (beaten.getMonster_id() == 0)
            continue;
        if (monster info; monsterFactory().getMonster(beaten.getMonster_id(), info))
            addSprite(m_window, info.battle_picture, position)->setScale(0.4f);
        // Moves on even if the catalogue has no record of the monster, which leaves a gap in the
        // row.
        position.x += 50;
    }
}

void CDialogMeetMonster::addChoices()
{
    m_fightItem = addButton(m_window, FIGHT_BUTTON, {107, 39}, {this, &CDialogMeetMonster::onFightWithMonster});
    MenuItem* runAway =
        addButton(m_window, {"adv_bt_05.jpg", "adv_bt_06.jpg"}, {255, 39}, {this, &CDialogMeetMonster::onRunAway});
    MenuItem* village = addButton(m_window, VILLAGE_BUTTON, {695, 39}, {this, &CDialogMeetMonster::onGoToVilliage});

    // In the tutorial fighting is the one choice left: the other two buttons are disabled and the
    // corner buttons are not added.
    if (tutorial().isTutoring()) {
        tutorial().addTouchGuideButton(m_fightItem);
        runAway->setEnabled(false);
        village->setEnabled(false);
    } else {
        addCornerButtons();
    }
}

void CDialogMeetMonster::onFightWithMonster()
{
    tutorial().removeTouchGuideButton(m_fightItem);
    EncounterPopup::onFightWithMonster();
}

void CDialogMeetMonster::onRunAway()
{
    // A roll of 69 still escapes, a roll of 70 does not.
    if (chance::roll(100) < ESCAPE_PERCENT) {
        m_result = EncounterChoice::Escaped;
        onDialogExit();
        return;
    }
    dialogs().ShowOneButtonDialog(fightText("STR_FAIL_ESCAPE"), {this, &CDialogMeetMonster::onRunAwayFailDone});
    // Stored now, because onRunAwayFailDone merely closes the popup and the opener then receives
    // whatever is in m_result.
    m_result = EncounterChoice::Fight;
}

void CDialogMeetMonster::onRunAwayFailDone()
{
    // The message closes first.
    scheduleOnce(&CDialogMeetMonster::onDialogExit, 0.01);
}
