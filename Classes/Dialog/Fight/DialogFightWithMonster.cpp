/*
 * Opens the fight against a monster, builds its screen and offers the way out by running away.
 * init copies the player's fighter, look and HP into members before createUserStatus reads them.
 * onEnter brings the HP bars to their ratios, and once the transition has finished the figures
 * appear and two timers start, one for the run-away button and one for the first attack. A
 * confirmed escape goes to reportOutcome, and onDialogExit passes m_exitResult to the handler the
 * opener has set.
 */
#include "Dialog/Fight/DialogFightWithMonster.h"

#include "Data/Animations.h"
#include "Data/WarriorFactory.h"
#include "Dialog/Fight/ElementIcons.h"
#include "Dialog/Fight/FightScreen.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Model/Chance.h"
#include "Model/User.h"
#include "Scene/Tutorial.h"
#include "Widget/Bar.h"
#include "Widget/FightLog.h"
#include "Widget/FighterFigure.h"
#include "Widget/Placing.h"

using namespace engine;

namespace {

// The rolled view goes into the picture's file name, so a higher count needs more pictures for
// each dungeon kind.
constexpr int BACKGROUNDS_PER_DUNGEON = 3;
constexpr double RUN_AWAY_DELAY = 2;

// The portraits lie between the two layers of the status strip.
constexpr int STRIP_Z = 5;
constexpr int PORTRAIT_Z = 6;
constexpr int STRIP_FRAME_Z = 10;

/// In the order of `elementIconsOf`.
constexpr Vec2 ELEMENT_PLACES[] = {{608, 43}, {644, 66}, {573, 66}, {573, 20}, {644, 20}};

} // namespace

CDialog* CDialogManager::ShowFightWithMonsterDialog(const CMonster& fought, const monster& info, FightKind kind,
                                                    AnswerCallback<FightExit> onExit)
{
    return show(CDialogFightWithMonster::create(fought, info, kind),
                [&](auto& dialog) { dialog.setExitCallBackHandler(onExit); });
}

// Adds the step and the rewards, which stay at 1 and empty with the other overload. The lambda
// captures its arguments by reference, so show has to run it before returning.
CDialog* CDialogManager::ShowFightWithMonsterDialog(const CMonster& fought, const monster& info, FightKind kind,
                                                    int step, const std::vector<user_items>& rewards,
                                                    AnswerCallback<FightExit> onExit)
{
    return show(CDialogFightWithMonster::create(fought, info, kind), [&](auto& dialog) {
        dialog.setExitCallBackHandler(onExit);
        dialog.setInfiStep(step);
        dialog.setInfiRewardItem(rewards);
    });
}

// The kind later becomes part of a picture's file name, so a value outside Dungeon1 to Infinite is
// replaced by Dungeon1.
CDialogFightWithMonster::CDialogFightWithMonster(CMonster fought, monster info, FightKind kind)
    : m_monster(std::move(fought)), m_monsterInfo(std::move(info)),
      m_fightKind(kind >= FightKind::Dungeon1 && kind <= FightKind::Infinite ? kind : FightKind::Dungeon1),
      m_rolls(chance::roll)
{}

bool CDialogFightWithMonster::init()
{
    if (!initWithColor(CLEAR))
        return false;
    setTouchEnabled(false);
    loadFightSheets();

    m_user = combat::fighterOf(warrior());
    m_userLook = warriorFactory().getWarriorCostumeId(warrior().getWear_armor(), false);
    // Current HP, so wounds from before carry over into this fight, while the monster starts at
    // its full HP.
    m_userHp = warrior().getCurrent_hp();
    m_userTotalHp = warrior().getTotal_hp();
    m_monsterHp = m_monsterTotalHp = m_monster.getHp();

    createBackGround();
    addSprite(m_window, "batt_statebar01.png", STATUS_STRIP_POSITION, STRIP_Z);
    createMonsterStatus();
    createUserStatus();
    addSprite(m_window, "batt_statebar02.png", STATUS_STRIP_POSITION, STRIP_FRAME_Z);

    // addDisplayMessage uses m_log without a check, so the log has to exist before the first
    // message.
    m_log = addFightLog(m_window);
    addDisplayMessage(concat("!!! ", m_monsterInfo.names.first, ' ', fightText("STR_MONSTER_APPEAR_TARGET"), ' '),
                      WHITE);
    return true;
}

void CDialogFightWithMonster::createBackGround()
{
    const int view = chance::roll(BACKGROUNDS_PER_DUNGEON) + 1;
    // A roll of 1 gives view 2, and the name ends in "_02.jpg". Infinite has one picture, whatever
    // the view.
    const std::string picture = m_fightKind == FightKind::Infinite
                                    ? "batt_bg_cast.jpg"
                                    : concat("batt_bg_stage0", static_cast<int>(m_fightKind), "_0", view, ".jpg");
    addWindow("images/bg/battle_colosseum/" + picture);
}

void CDialogFightWithMonster::createMonsterStatus()
{
    addPortrait(m_window, OPPONENT_COLUMNS, m_monsterInfo.battle_picture, PORTRAIT_Z);
    m_monsterHpBar = addHitPointBar(m_window, OPPONENT_COLUMNS);

    // The running index pairs each icon with its place, so elementIconsOf may return at most the
    // five icons that ELEMENT_PLACES has room for.
    for (std::size_t place = 0; const std::string& icon : elementIconsOf(m_monster.getAttribute()))
        addSprite(m_window, icon, ELEMENT_PLACES[place++], STATUS_Z);
}

void CDialogFightWithMonster::createUserStatus()
{
    addNickname(m_window, PLAYER_COLUMNS, warrior().getNickName());
    addPortrait(m_window, PLAYER_COLUMNS, warriorLookOrPlain(m_userLook).battlePicture, PORTRAIT_Z);
    m_userHpBar = addHitPointBar(m_window, PLAYER_COLUMNS);
    // Scaled at once, so that a wounded player's bar does not open full and shrink when onEnter
    // glides it to this same ratio.
    m_userHpBar->setScaleX(barRatio(m_userHp, m_userTotalHp));
    m_userExpBar = addBar(m_window, "batt_bar02.jpg", {194, 93}, STATUS_Z);
    m_userExpBar->setScaleX(barRatio(warrior().getExp_now(), warrior().getExp_need()));
    addSwordPanel(m_window, PLAYER_COLUMNS, m_user);
}

void CDialogFightWithMonster::onEnter()
{
    setUserHP(barRatio(m_userHp, m_userTotalHp));
    setMonsterHP(barRatio(m_monsterHp, m_monsterTotalHp));
}

// m_userFigure stays null until this point, so nothing that moves the figure may run earlier;
// startFight is therefore scheduled from here and not from init.
void CDialogFightWithMonster::onEnterTransitionDidFinish()
{
    m_userFigure = addChild(make<FighterFigure>(FighterFigure::Role::Player, m_userLook, m_user.swordItem()));
    poseMonster(m_monsterInfo.actions.att1, this);

    scheduleOnce(&CDialogFightWithMonster::addButtonRunAway, RUN_AWAY_DELAY);
    scheduleOnce(&CDialogFightWithMonster::startFight, OPENING_DELAY);
}

// m_exitResult starts as Left, which is what the handler gets if nothing has set another result.
// The handler runs before hide because it is given this dialog.
void CDialogFightWithMonster::onDialogExit()
{
    m_onExit(this, m_exitResult);
    hide();
}

void CDialogFightWithMonster::setMonsterHP(float ratio)
{
    glideBar(m_monsterHpBar, ratio);
}

void CDialogFightWithMonster::setUserHP(float ratio)
{
    glideBar(m_userHpBar, ratio);
}

void CDialogFightWithMonster::setUserExp(float ratio)
{
    glideBar(m_userExpBar, ratio);
}

void CDialogFightWithMonster::addDisplayMessage(const std::string& text, Color color)
{
    m_log->addLine(text, color);
}

void CDialogFightWithMonster::addButtonRunAway()
{
    // Asked when the timer fires, not when the dialog opens. During the tutorial there is no
    // button at all.
    if (!tutorial().isTutoring())
        addButton(m_window, {"batt_esc00.png", "batt_esc01.png"}, {740, 440},
                  {this, &CDialogFightWithMonster::onRunAway});
}

void CDialogFightWithMonster::onRunAway()
{
    // The button outlives the fight, so a press may come after a side has fallen; HP may be below
    // 0, hence the test for less than 1. The last condition keeps a second escape from being
    // reported.
    if (tutorial().isTutoring() || m_monsterHp < 1 || m_userHp < 1 || m_afterFightStep == AfterFight::RunningAway)
        return;
    dialogs().ShowYesNoDialog(fightText("STR_ESCAPE"), {this, &CDialogFightWithMonster::onRunAwayYesNoDone});
    director().pause();
}

void CDialogFightWithMonster::onRunAwayYesNoDone(enumPopupResult answer)
{
    // The escape is reported with the HP left at this moment. Any other answer just lets the fight
    // go on.
    if (answer == POPUP_CONFIRM)
        reportOutcome(AfterFight::RunningAway, m_userHp);
    // Needed after every answer, since onRunAway paused the director; a return before this line
    // would leave the game standing still.
    director().resume();
}
