/*
 * Adds the reward at stake and two choices to the encounter that the base class builds. Fighting
 * closes the popup with a choice for the opener. Going home leads to the village, after the first
 * step by way of a result popup that reports the run. The base init has to come first, since the
 * reward goes on its panel and the buttons on its window.
 */
#include "Dialog/Fight/DialogInfiniteMonster.h"

#include "Data/ItemFactory.h"
#include "Manager/DialogManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Texts.h"
#include "Widget/ItemSlot.h"

using namespace engine;

CDialog* CDialogManager::ShowInfiniteMonsterDialog(const CMonster& met, const monster& info,
                                                   const std::vector<user_items>& rewards, int step,
                                                   AnswerCallback<EncounterChoice> onChoice)
{
    return show(CDialogInfiniteMonster::create(met, info, rewards), [&](auto& dialog) {
        dialog.setExitCallBackHandler(onChoice);
        dialog.setStep(step);
    });
}

CDialogInfiniteMonster::CDialogInfiniteMonster(CMonster met, monster info, std::vector<user_items> rewards, int seconds)
    : EncounterPopup(std::move(met), std::move(info), seconds), m_rewardItems(std::move(rewards))
{}

bool CDialogInfiniteMonster::init()
{
    if (!EncounterPopup::init())
        return false;
    if (!m_rewardItems.empty())
        addReward(m_rewardItems.back());
    addButton(m_window, FIGHT_BUTTON, {157, 39}, {this, &CDialogInfiniteMonster::onFightWithMonster});
    addButton(m_window, VILLAGE_BUTTON, {645, 39}, {this, &CDialogInfiniteMonster::onGoToVilliage});
    addCornerButtons();
    return true;
}

Vec2 CDialogInfiniteMonster::placeBeside(const Node& caption) const
{
    // Half the caption's width plus 20: a caption 60 wide at x 100 puts its value at x 150.
    return caption.position() + Vec2{caption.width() / 2 + 20, 0};
}

void CDialogInfiniteMonster::addReward(const user_items& reward)
{
    item_info item;
    if (!itemFactory().getItem(reward.item_id, item))
        return;
    const Vec2 position{m_panel->width() / 2 + 10, 40};
    addCountLabel(addSprite(m_panel, item.image, position), std::to_string(reward.count));
    // Anchored at its right edge, so a longer text grows to the left and keeps clear of the
    // picture.
    addCaption(fightText("STR_INFI_REWARD"), position - Vec2{38, 0})->setAnchor({1, 0.5f});
}

void CDialogInfiniteMonster::onGoToVilliage()
{
    // On step 1 nothing has been won yet, so there is nothing to report. Leaving on step 4 reports
    // step 3, and Retreated passes over the reward of the step that was not fought.
    if (m_step <= 1)
        onGoToVilliageDone();
    else
        dialogs().ShowDialogInfiFightResult(m_step - 1, m_rewardItems,
                                            {this, &CDialogInfiniteMonster::onGoToVilliageDone}, InfiResult::Retreated);
}

void CDialogInfiniteMonster::onGoToVilliageDone()
{
    returnToVillage();
}
