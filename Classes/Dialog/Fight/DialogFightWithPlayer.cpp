/*
 * Sets up the fight against another warrior, draws it and reports its result. init fills one Side
 * for the player and one for the opponent, and the drawing helpers take either, so both go through
 * the same code. The figures are made after the transition, and only then is startFight scheduled.
 * At the end onColWin or onColLose sends the result, and the reply updates the count of straight
 * wins and opens the result dialog, whose confirmation closes this one.
 */
#include "Dialog/Fight/DialogFightWithPlayer.h"

#include "Combat/PlayerFight.h"
#include "Data/WarriorFactory.h"
#include "Dialog/Fight/FightKind.h"
#include "Dialog/Fight/FightScreen.h"
#include "Engine/KeyValueStore.h"
#include "Engine/Log.h"
#include "Manager/AudioManager.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/TextManager.h"
#include "Manager/Texts.h"
#include "Model/Chance.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/ColosseumCommand.pb.h"
#include "Widget/Bar.h"
#include "Widget/FightEffects.h"
#include "Widget/FightLog.h"
#include "Widget/FighterFigure.h"
#include "Widget/Placing.h"

using namespace engine;

namespace {

constexpr StatusColumns RIVAL_COLUMNS{742, 607, 563, 654, {612, 642, 670}};
constexpr Vec2 EFFECT_ON_PLAYER{346, 242};
constexpr Vec2 DAMAGE_OVER_RIVAL{461, 211};

/// Korean in every language, on purpose.
std::string winningsText(const tarnwick::ResColosseumCombatResult& reply, bool isChaos)
{
    // For 15 points the text starts with "15"; a chaos fight reads chaos() instead of point() and
    // puts its label before the number.
    const std::string amount = isChaos ? concat("혼돈의 수치 ", reply.chaos()) : concat(reply.point());
    return amount + "포인트를 획득하였습니다.";
}

} // namespace

CDialog* CDialogManager::ShowFightWithPlayerDialog(const CWarrior& opponent, bool isChaos, ExitCallback onExit)
{
    return show(CDialogFightWithPlayer::create(opponent, isChaos),
                [&](auto& dialog) { dialog.setExitCallBackHandler(onExit); });
}

CDialogFightWithPlayer::CDialogFightWithPlayer(CWarrior opponent, bool isChaos)
    : m_fightWarrior(std::move(opponent)), m_isChaos(isChaos), m_rolls(chance::roll)
{}

bool CDialogFightWithPlayer::init()
{
    if (!CDialog::init())
        return false;
    loadFightSheets();

    // Wounds from the dungeons do not count here, on purpose.
    m_user.hp = m_user.totalHp = warrior().getTotal_hp();
    m_user.nickname = warrior().getNickName();
    m_user.fighter = combat::fighterOf(warrior());
    m_user.look = warriorFactory().getWarriorCostumeId(warrior().getWear_armor(), false);

    m_opponent.hp = m_opponent.totalHp = m_fightWarrior.getTotal_hp();
    m_opponent.nickname = m_fightWarrior.getNickName();
    m_opponent.fighter = combat::opponentOf(m_fightWarrior);
    m_opponent.look = warriorFactory().getWarriorCostumeId(m_fightWarrior.getWear_armor_item_id(), true);

    createBackGround();
    // The strip is added first, then both sides, then the second strip sprite. No layers are given
    // for the two sprites, so keep this order.
    addSprite(m_window, "batt_statebar01.png", STATUS_STRIP_POSITION);
    createStatus(m_opponent, RIVAL_COLUMNS);
    createStatus(m_user, PLAYER_COLUMNS);
    addSprite(m_window, "col_statebar02.png", STATUS_STRIP_POSITION);
    m_log = addFightLog(m_window);
    return true;
}

void CDialogFightWithPlayer::createBackGround()
{
    addWindow("images/bg/battle_colosseum/batt_bg_colo.jpg");
}

// Stores the HP bar in the side. onEnter glides both bars, so this has to have run for each side
// by then.
void CDialogFightWithPlayer::createStatus(Side& side, const StatusColumns& columns)
{
    addNickname(m_window, columns, side.nickname);
    addPortrait(m_window, columns, warriorLookOrPlain(side.look).battlePicture, 0);
    side.hpBar = addHitPointBar(m_window, columns);
    // A fighter may come without a sword, and then has no sword panel.
    if (side.fighter.sword)
        addSwordPanel(m_window, columns, side.fighter);
}

void CDialogFightWithPlayer::onEnter()
{
    setUserHP(barRatio(m_user.hp, m_user.totalHp));
    setFightWarriorHP(barRatio(m_opponent.hp, m_opponent.totalHp));
}

void CDialogFightWithPlayer::onEnterTransitionDidFinish()
{
    // swing uses the figure of each side without a check, so both must exist before startFight
    // runs.
    createFigure(m_user);
    createFigure(m_opponent);
    scheduleOnce(&CDialogFightWithPlayer::startFight, OPENING_DELAY);
}

void CDialogFightWithPlayer::createFigure(Side& side)
{
    const auto role = isUser(side) ? FighterFigure::Role::Player : FighterFigure::Role::Opponent;
    side.figure = addChild(make<FighterFigure>(role, side.look, side.fighter.swordItem()));
}

void CDialogFightWithPlayer::setUserHP(float ratio)
{
    glideBar(m_user.hpBar, ratio);
}

void CDialogFightWithPlayer::setFightWarriorHP(float ratio)
{
    glideBar(m_opponent.hpBar, ratio);
}

void CDialogFightWithPlayer::addDisplayMessage(const std::string& text, Color color)
{
    m_log->addLine(text, color);
}

void CDialogFightWithPlayer::logBlow(const Side& attacker, EFFECT_TYPE hit, int damage)
{
    // Wording and colour take the player's view: blows dealt are white, blows received use the
    // log's HURT colour.
    const bool dealt = isUser(attacker);
    std::string message = blowOpening(hit, attacker.nickname);
    // For blows that show no number the opening is the whole line. Otherwise a damage of 12 adds "
    // 12 " and the closing words.
    if (showsNumber(hit))
        message +=
            concat(' ', damage, ' ', fightText(dealt ? "STR_DAMAGE_ATTACK_TARGET" : "STR_DAMAGE_UNDER_ATTACK_TARGET"));
    addDisplayMessage(message, dealt ? WHITE : FightLog::HURT);
}

// Takes the side that is hit, so callers holding the attacker pass foeOf(attacker).
Vec2 CDialogFightWithPlayer::effectPlaceOn(const Side& target) const
{
    return isUser(target) ? EFFECT_ON_PLAYER : EFFECT_ON_OPPONENT;
}

void CDialogFightWithPlayer::damageTextAnimation(EFFECT_TYPE type, int value, const Side& target)
{
    showDamageNumber(this, type, value, isUser(target) ? DAMAGE_OVER_PLAYER : DAMAGE_OVER_RIVAL);
}

// The outcome

void CDialogFightWithPlayer::onColWin()
{
    reqColosseumCombatResult(warrior(), m_fightWarrior, true);
}

// The same request as for a win, with winner and loser swapped.
void CDialogFightWithPlayer::onColLose()
{
    reqColosseumCombatResult(m_fightWarrior, warrior(), false);
}

// The first name sent is the player's own in either case, while the winner and loser that follow
// depend on the outcome.
void CDialogFightWithPlayer::reqColosseumCombatResult(const CWarrior& winner, const CWarrior& loser, bool won)
{
    startLoading(2);
    // The reply handler branches on this flag and not on the reply, so it has to be set before the
    // command goes out.
    m_isWin = won;
    // Registered before sending, so that the handler is in place when the reply comes.
    awaitReply(&CDialogFightWithPlayer::onHandleColosseumCombatResultResponse);
    commands().sendCommand_getReqColosseumCombatResult(warrior().getNickName(), winner.getNickName(), winner.getLevel(),
                                                       loser.getNickName(), loser.getLevel(),
                                                       textManager().getCurrentDate(), m_isChaos);
}

void CDialogFightWithPlayer::onHandleColosseumCombatResultResponse(const tarnwick::ResColosseumCombatResult& reply)
{
    // Done ahead of the branches, so that the loading state also ends when the request has failed.
    stopLoading();
    if (reply.result_id() != tarnwick::SUCCESS) {
        // A failed request closes the fight with no result dialog and leaves the count of straight
        // wins as it was.
        onDialogExit();
    } else if (m_isWin) {
        // A missing key reads as 0, so the first win stores 1, and a count of 4 becomes 5.
        keyValues().setInt(STRAIGHT_WINS_KEY, keyValues().getInt(STRAIGHT_WINS_KEY, 0) + 1);
        sounds().playEffect("win.mp3");
        dialogs().ShowDialogColFightResult(winningsText(reply, m_isChaos), m_opponent.nickname,
                                           {this, &CDialogFightWithPlayer::onColWinDone}, ColResult::Won);
    } else {
        // One loss ends the run, whatever its length; the next win stores 1 again.
        keyValues().setInt(STRAIGHT_WINS_KEY, 0);
        sounds().playEffect("lose.mp3");
        dialogs().ShowDialogColFightResult({}, m_opponent.nickname, {this, &CDialogFightWithPlayer::onColLoseDone},
                                           ColResult::Lost);
    }
}

void CDialogFightWithPlayer::onColWinDone(enumPopupResult answer)
{
    // Only a confirmation closes the fight; any other answer is ignored here and leaves this
    // dialog open.
    if (answer == POPUP_CONFIRM)
        onDialogExit();
}
