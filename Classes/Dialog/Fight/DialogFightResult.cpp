/*
 * Shows one of four sheets after a dungeon fight and returns the choice to the opener. The kind of
 * sheet doubles as the answer: confirming returns the kind itself, while leaving returns
 * `FightResult::Exit`. Reviving, paying and moving on are left to the handler.
 */
#include "Dialog/Fight/DialogFightResult.h"

#include "Dialog/Common/CommonMenuController.h"
#include "Dialog/Fight/LootRow.h"
#include "Manager/DialogManager.h"
#include "Scene/Tutorial.h"
#include "Widget/Placing.h"

using namespace engine;

CDialog* CDialogManager::ShowDialogFightResult(AnswerCallback<FightResult> onResult, FightResult kind,
                                               const monster& info, const CMonster& fought)
{
    return show(CDialogFightResult::create(kind, info, fought),
                [&](auto& dialog) { dialog.setPopupResultHandler(onResult); });
}

// The sheet keeps its own copies of the monster's data, so it does not depend on the opener's
// objects.
CDialogFightResult::CDialogFightResult(FightResult kind, monster info, CMonster fought)
    : m_kind(kind), m_monsterInfo(std::move(info)), m_monster(std::move(fought))
{}

bool CDialogFightResult::init()
{
    if (!initWithColor(DIMMED))
        return false;

    // Each case picks its frame and its buttons. Going back to the village has no leave button, as
    // confirming already means that.
    switch (m_kind) {
    case FightResult::Won:
        addWindow("batt_win01.png");
        addSprite(m_window, m_monsterInfo.battle_picture, {65, 126})->setScale(0.5f);
        addLootSlots(m_window, m_monster, 126);
        setButtonNormalUi();
        return true;
    case FightResult::ReviveForGems:
        addWindow("batt_pop_re.png");
        addConfirmButton({120, 46});
        addExitButton({277, 46});
        return true;
    case FightResult::BackToVillage:
        addWindow("batt_pop_vil.png");
        addConfirmButton({200, 50});
        return true;
    case FightResult::ReviveWithItem:
        addWindow("batt_win02.png");
        addSprite(m_window, "sum_it_44.jpg", {252, 126});
        setButtonNormalUi();
        return true;
    default: return false;
    }
}

void CDialogFightResult::setButtonNormalUi()
{
    // The node is kept because the tutorial needs it to point at the button.
    Node* exit = addExitButton({332, 46});
    // During the tutorial leaving is the one choice on this sheet, so a won fight then answers
    // Exit and not Won.
    if (tutorial().isTutoring())
        tutorial().addTouchGuideButton(exit, 1);
    else
        addConfirmButton({180, 46});
}

void CDialogFightResult::addConfirmButton(Vec2 position)
{
    addButton(m_window, CONFIRM_BUTTON, position, {this, &CDialogFightResult::onYes});
}

Node* CDialogFightResult::addExitButton(Vec2 position)
{
    return addButton(m_window, LEAVE_BUTTON, position, {this, &CDialogFightResult::onCallbackExit});
}

void CDialogFightResult::answer(FightResult result)
{
    // The handler runs before the dialog closes and may open the next one.
    m_onResult(this, result);
    hide();
}
