/*
 * Shows the character beside the bag: figure, name, level, values and worn sword. init builds it
 * all from the current character, and choices in the bag are passed on to the code for equipment
 * or supplies. That code calls refreshAfterNextSync, sends its request and ends in resync; when
 * the re-sync is over, the hit points and the sword are written anew. The ticket time is renewed
 * by a timer instead.
 */
#include "Dialog/Player/DialogMyInfo.h"

#include "Data/ItemFactory.h"
#include "Data/WarriorFactory.h"
#include "Engine/Log.h"
#include "Engine/Notifications.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Model/SwordStats.h"
#include "Model/User.h"
#include "Scene/Tutorial.h"
#include "Widget/FighterFigure.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

#include <iomanip>

using namespace engine;

namespace {

constexpr float NICKNAME_WIDTH = 100;
constexpr Color CHAOS_RED{255, 64, 64};

/// An empty record for bare hands, and for a sword whose details are not known.
user_sword_info wornSword()
{
    user_sword_info sword;
    // The answer can be ignored, because a sword that is not found leaves the record empty, and
    // showWornSword checks the uid.
    warrior().searchUser_detail_sword(warrior().getWear_sword(), sword);
    return sword;
}

std::string experienceText(int now, int need)
{
    // Converted before dividing, as whole numbers would lose the fraction: 25 of 200 gives 12.50%.
    // A need of 0 gives 0.00% instead of a division by zero.
    const float percent = need > 0 ? static_cast<float>(now) / static_cast<float>(need) * 100 : 0;
    return concat(std::fixed, std::setprecision(2), percent, '%');
}

} // namespace

CDialog* CDialogManager::ShowMyInfoDialog(ExitCallback onExit)
{
    return show(engine::create<CDialogMyInfo>(), [&](auto& dialog) { dialog.setPopupExitCallBackHandler(onExit); });
}

bool CDialogMyInfo::init()
{
    if (!CDialogInventory::init())
        return false;
    m_panel = addSideWindow("vil_my_win_top.png", "vil_my_win_bot.png");

    const WARRIOR_ID look = warriorFactory().getWarriorCostumeId(warrior().getWear_armor(), false);
    m_figure = m_panel->addChild(make<FighterFigure>(FighterFigure::Role::Display, look, wornSword().item_id));
    m_figure->setPosition({146, 230});

    addNameAndLevel();
    // Has to come before the three calls below, which write to these labels.
    addStatLabels();
    showHitPoints();
    showWornSword();
    refreshChargeInfo();
    return true;
}

void CDialogMyInfo::addNameAndLevel()
{
    addLabel(m_panel, concat("LV. ", warrior().getLevel()), gameText(16, {70, 20}), {68, 304});
    Label* nickname = addLabel(m_panel, warrior().getNickName(), gameText(20), {250, 296});
    // Shrinks a long name to the space and leaves a short one as it is: a width of 160 gives 100 /
    // 160 = 0.625, a width of 80 gives 100 / 100 = 1.
    nickname->setScale(NICKNAME_WIDTH / std::max(nickname->width(), NICKNAME_WIDTH));
}

void CDialogMyInfo::addStatLabels()
{
    // Labels added without a text stay empty until showHitPoints, showWornSword or
    // refreshChargeInfo fills them.
    const auto add = [this](_eMyInfoLabel stat, Vec2 position, const std::string& text = {}) {
        const TextStyle style{.size = textManager().getMyInfoFontSize(stat),
                              .box = textManager().getMyInfoDimensions(stat),
                              .font = textManager().getMyInfoFontName()};
        m_stats[stat] = addLabel(m_panel, text, style, position);
    };
    const CWarrior& hero = warrior();
    add(MYINFO_HIT_POINTS, {257, 263});
    add(MYINFO_EXPERIENCE, {257, 230}, experienceText(hero.getExp_now(), hero.getExp_need()));
    add(MYINFO_CHAOS, {257, 197}, std::to_string(hero.getChaos()));
    add(MYINFO_SWORD, {203, 139});
    add(MYINFO_ATTACK_RANGE, {224, 108});
    add(MYINFO_COLOSSEUM_POINTS, {105, 57}, std::to_string(hero.getColosseum_point()));
    add(MYINFO_TICKET_TIME, {246, 57});
    add(MYINFO_RANK, {105, 32}, std::to_string(hero.getRank()));
    add(MYINFO_WINS, {213, 32}, std::to_string(hero.getWin()));
    add(MYINFO_LOSSES, {269, 32}, std::to_string(hero.getLose()));
    m_stats[MYINFO_CHAOS]->setColor(CHAOS_RED);
}

void CDialogMyInfo::onEnter()
{
    // Repeated at a short interval, so that the remaining time keeps running while the dialog is
    // open.
    schedule(&CDialogMyInfo::refreshChargeInfo, 0.1);
    if (tutorial().isTutoring()) {
        // The tab comes before the guide, because the guide is tied to a cell and would be lost if
        // the sheet were built anew after it.
        lockInventoryTab(INVEN_TAB_SUPPLIES);
        addGuideToFirstCell();
    }
}

void CDialogMyInfo::onBack()
{
    // Besides hiding, as the base does, this tells the opener, and does so while the dialog is
    // still up.
    m_onExit(this);
    hide();
}

// Materials and the last tab have no action here, so a choice there changes nothing.
void CDialogMyInfo::onInventoryCellSelected(_enum_inven_tab tab, int, const user_items& item)
{
    if (tab == INVEN_TAB_EQUIPMENT)
        toggleEquipment(item);
    else if (tab == INVEN_TAB_SUPPLIES)
        offerToUse(item);
}

void CDialogMyInfo::showHitPoints()
{
    m_stats[MYINFO_HIT_POINTS]->setText(concat(warrior().getCurrent_hp(), " / ", warrior().getTotal_hp()));
}

// With an empty record the name and picture are left alone, but the attack range is still written,
// now for bare hands. If the sword's item is unknown, it returns before changing anything, the
// range included.
void CDialogMyInfo::showWornSword()
{
    const user_sword_info sword = wornSword();
    if (sword.uid > 0) {
        item_info item;
        if (!itemFactory().getItem(sword.item_id, item))
            return;
        setSwordName(concat('+', sword.plus, ' ', item.name.name1));
        // The old picture has to go first, or each refresh would lay another one over it.
        removeSwordPicture();
        m_swordPicture = addSprite(m_panel, item.image, {100, 120});
    }
    const CWarrior& hero = warrior();
    // What the character adds to the sword: a default power of 30 and a costume worth 5 give a
    // bonus of 35.
    const int bonus = hero.getDefault_power() + hero.getCostume_attack_point(hero.getWear_armor_item_id());
    m_stats[MYINFO_ATTACK_RANGE]->setText(attackRange(sword, bonus).text());
}

void CDialogMyInfo::setSwordName(const std::string& name)
{
    m_stats[MYINFO_SWORD]->setText(name);
}

void CDialogMyInfo::removeSwordPicture()
{
    discard(m_swordPicture);
}

void CDialogMyInfo::refreshChargeInfo()
{
    m_stats[MYINFO_TICKET_TIME]->setText(user().getTicketRemainChargeTime());
}

// The common end of the requests for wearing, drinking and opening a box. The request's loading
// indicator is stopped first, because the re-sync starts it again.
void CDialogMyInfo::resync()
{
    stopLoading();
    updateSyncServerData(true);
}

// Has to be called before the re-sync ends, and anew for each one, since the handler stops
// observing after its first call.
void CDialogMyInfo::refreshAfterNextSync()
{
    notifications().observe(this, CHARACTER_UPDATED, &CDialogMyInfo::onEventCharacterUpdateResponse);
}

void CDialogMyInfo::onEventCharacterUpdateResponse()
{
    notifications().remove(this, CHARACTER_UPDATED);
    showHitPoints();
    showWornSword();
    // The item last offered for use is checked because this handler also runs after a change of
    // sword or costume, which must not complete the potion step.
    if (tutorial().isTutoring() && isPotion(m_selectedItem.item_id))
        notifications().postText(CTutorial::STEP_DONE, "SCENE11_DRINKPOTION_DONE");
}
