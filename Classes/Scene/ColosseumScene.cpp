/*
 * Builds the colosseum's lobby and keeps its figures and its table up to date. Nearly everything
 * hangs on m_waitBack, so init makes that sprite before the buttons, labels and table. The two tab
 * buttons set m_isChaos, swap the background and the fight button, and ask for the matching
 * ranking. Both the ranking and the search end in showRanking, which replaces m_userList and has
 * the table read it again through cellAt. A timer started in onEnter redraws the countdowns and
 * the ticket count from the user's and the character's data.
 */
#include "Scene/ColosseumScene.h"

#include "Dialog/Fight/FightScreen.h"
#include "Engine/Log.h"
#include "Manager/AudioManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/SceneManager.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/ColosseumCommand.pb.h"
#include "Widget/Text.h"
#include "Widget/TextField.h"
#include "Widget/TextStyles.h"
#include "Widget/UserTableCell.h"

using namespace engine;

namespace {

const ButtonPictures HONOUR_FIGHT_BUTTON{"col_bt_fights.png", "col_bt_fights1.png"};
const ButtonPictures CHAOS_FIGHT_BUTTON{"bt_massacre.png", "bt_massacre1.png"};

constexpr int BUTTON_Z = 100;
constexpr int TABLE_TAG = 10;
constexpr float FIGURE_FONT_SIZE = 15;
constexpr float SEASON_FONT_SIZE = 13;
constexpr std::size_t LONGEST_SEARCH_WORD = 20;
// In seconds, so the countdown labels are redrawn about ten times a second.
constexpr double REFRESH_INTERVAL = 0.1;

constexpr int SORT_BY_HONOUR = 0;
constexpr int SORT_BY_CHAOS = 1;
constexpr int RANKING_END = 50;
constexpr int SEARCH_END = 99;

/// The number before `unit` in a text like "123d04h07m12s"; empty if there is none.
std::string digitsBefore(char unit, const std::string& countdown)
{
    // For 'h' in "123d04h07m12s", end is 6 and the text before it is "123d04". Its last character
    // that is no digit is the 'd' at 3, so the result starts at 4 and is "04".
    const std::size_t end = countdown.find(unit);
    if (end == std::string::npos)
        return {};
    const std::string before = countdown.substr(0, end);
    // If there are only digits before the unit, as with 'd', the search gives npos; npos + 1 wraps
    // to 0 and the whole "123" is returned.
    return before.substr(before.find_last_not_of("0123456789") + 1);
}

} // namespace

// The labels and the table have to exist before reloadRanking, because the reply's handler uses
// the table without a null check.
bool ColosseumScene::init()
{
    prepareFightSheets();
    addSprite(this, "col_back.jpg", SCREEN_CENTER);
    m_waitBack = addSprite(this, "col_waitback.png", SCREEN_CENTER);
    m_searchBox = addTextField(m_waitBack, "", LONGEST_SEARCH_WORD, {566, 361}, {159, 25});
    createButtons();
    createFigures();
    createSeason();
    createRanking();

    reloadRanking();
    sounds().playBG(AudioManager::BATTLE_MUSIC);
    return true;
}

void ColosseumScene::createButtons()
{
    addButton(m_waitBack, {"col_bt_search00.png", "col_bt_search01.png"}, {682, 361},
              {this, &ColosseumScene::menuCallbackSearchButton}, BUTTON_Z);
    setFightButton(HONOUR_FIGHT_BUTTON);
    addButton(m_waitBack, {"col_bt_hono.png", "col_bt_hono1.png"}, {524, 39},
              {this, &ColosseumScene::menuCallbackHonorButton}, BUTTON_Z);
    addButton(m_waitBack, {"col_bt_chao.png", "col_bt_chao1.png"}, {650, 39},
              {this, &ColosseumScene::menuCallbackChaosButton}, BUTTON_Z);
    addButton(this, BACK_BUTTON, {630, 440}, {this, &ColosseumScene::menuCallbackBackButton}, BUTTON_Z);
    m_commonMenu.addMyInfoButton(this, BUTTON_Z);
}

// Replaces the menu instead of changing its pictures, so the old one is discarded first; otherwise
// two fight buttons would lie on the same spot. Both kinds of button share one callback, which
// tells the modes apart by m_isChaos. On the first call, from createButtons, there is no menu yet.
void ColosseumScene::setFightButton(const ButtonPictures& pictures)
{
    discard(m_fightMenu);
    m_fightMenu = addMenu(m_waitBack, makeButton(pictures, {this, &ColosseumScene::menuCallbackStartFightButton}),
                          {398, 39}, BUTTON_Z);
}

void ColosseumScene::createFigures()
{
    m_pointLabel = addFigure("", FIGURE_FONT_SIZE, {126, 57});
    m_ticketTimeLabel = addFigure(user().getTicketRemainChargeTime(), FIGURE_FONT_SIZE, {266, 57});
    m_rankLabel = addFigure("", FIGURE_FONT_SIZE, {126, 35});
    m_winLabel = addFigure("", FIGURE_FONT_SIZE, {234, 35});
    m_loseLabel = addFigure("", FIGURE_FONT_SIZE, {291, 35});
    m_ticketLabel = addFigure("", FIGURE_FONT_SIZE, {111, 365});
    // Has to come last: refreshRecord writes to the point, rank, win, lose and ticket labels,
    // which are null until the lines above have run.
    refreshRecord();
}

// The zeros are placeholders, which stay until refreshSeason can read a complete countdown.
void ColosseumScene::createSeason()
{
    CText* inning = m_waitBack->addChild(CText::create(concat(user().getInning()), EFFECT_COLOSSEUM, true), 11);
    inning->setAnchor({0.5, 0});
    inning->setPosition({346, 386});
    m_dayLabel = addFigure("0", SEASON_FONT_SIZE, {316, 357});
    m_hourLabel = addFigure("0", SEASON_FONT_SIZE, {347, 357});
    m_minuteLabel = addFigure("0", SEASON_FONT_SIZE, {391, 357});
}

Label* ColosseumScene::addFigure(const std::string& text, float fontSize, Vec2 position)
{
    return addLabel(m_waitBack, text, gameText(fontSize), position);
}

// The scene itself is the table's data source. m_userList is still empty here, so cellCount gives
// 0 until the first ranking arrives.
void ColosseumScene::createRanking()
{
    const Size view{UserTableCell::SIZE.width, 230};
    m_userTable = m_waitBack->addChild(make<TableView>(static_cast<TableDataSource*>(this), view), 1, TABLE_TAG);
    m_userTable->setPosition({48, 75});
    m_userTable->setFillsFromTop(true);
}

void ColosseumScene::onEnter()
{
    startRefreshing();
}

void ColosseumScene::onExit()
{
    CSceneBase::onExit();
    m_searchBox->setTouchEnabled(false);
    m_userTable->setTouchEnabled(false);
}

// m_isChaos has to change before reloadRanking, which picks the sort order from it.
void ColosseumScene::menuCallbackHonorButton()
{
    m_isChaos = false;
    m_waitBack->setFrame("col_waitback.png");
    discard(m_chaosBack);
    setFightButton(HONOUR_FIGHT_BUTTON);
    reloadRanking();
}

void ColosseumScene::menuCallbackChaosButton()
{
    m_isChaos = true;
    m_waitBack->setFrame("col_waitback2.png");
    // Discarding the overlay first keeps a second press on the same tab from stacking another one
    // on top.
    discard(m_chaosBack);
    m_chaosBack = addSprite(m_waitBack, "col_waitback3.png", m_waitBack->center());
    setFightButton(CHAOS_FIGHT_BUTTON);
    reloadRanking();
}

void ColosseumScene::menuCallbackBackButton()
{
    // The indicator runs out before a slow reply comes, and then nobody would be left to stop it.
    dropAwaitedReplies();
    stopLoading();
    scenes().setScene(SCENE_VILLAGE, ETransition::None, 0.3f);
}

// The figures

void ColosseumScene::startRefreshing()
{
    schedule(&ColosseumScene::refreshChargeInfo, REFRESH_INTERVAL);
}

void ColosseumScene::refreshChargeInfo()
{
    m_ticketTimeLabel->setText(user().getTicketRemainChargeTime());
    refreshSeason();
    refreshTicketCount();
}

// Splits the season's countdown into three labels. If one of the three parts is missing, none of
// the labels changes, so old and new values are not mixed.
void ColosseumScene::refreshSeason()
{
    const std::string countdown = user().getColosseumRemainChargeTime();
    const std::string days = digitsBefore('d', countdown);
    const std::string hours = digitsBefore('h', countdown);
    const std::string minutes = digitsBefore('m', countdown);
    if (days.empty() || hours.empty() || minutes.empty())
        return;
    // Days and hours turn "00" into "0" but keep other leading zeros, as in "04". Minutes are
    // shown as they come, "00" included.
    m_dayLabel->setText(days == "00" ? "0" : days);
    m_hourLabel->setText(hours == "00" ? "0" : hours);
    m_minuteLabel->setText(minutes);
}

void ColosseumScene::refreshTicketCount()
{
    m_ticketLabel->setText(concat(warrior().getTicket()));
}

// Copies the character's stored figures into the labels and asks the server for nothing, so new
// values have to be set on warrior() before the call.
void ColosseumScene::refreshRecord()
{
    m_pointLabel->setText(concat(warrior().getColosseum_point()));
    m_rankLabel->setText(concat(warrior().getRank()));
    m_winLabel->setText(concat(warrior().getWin()));
    m_loseLabel->setText(concat(warrior().getLose()));
    refreshTicketCount();
}

// The ranking

template <class Reply>
void ColosseumScene::showRanking(const Reply& reply)
{
    // A refused reply keeps the previous list on the screen. The list is replaced before
    // reloadData, since the table takes its row count and rows from m_userList. The wait ends in
    // both cases.
    if (reply.result_id() == tarnwick::SUCCESS) {
        m_userList = toRanking(reply);
        m_userTable->reloadData();
    }
    stopLoading();
}

// Asks for the range from 0 to RANKING_END of the selected tab. It also replaces the results of a
// search, because both share one list and one table.
void ColosseumScene::reloadRanking()
{
    reqColosseumUserList(m_isChaos ? SORT_BY_CHAOS : SORT_BY_HONOUR, 0, RANKING_END);
}

void ColosseumScene::reqColosseumUserList(int sort, int start, int end)
{
    startLoading(2);
    awaitReply(&ColosseumScene::onHandleColosseumUserListResponse);
    commands().sendCommand_ReqColosseumUserList(sort, start, end);
}

void ColosseumScene::onHandleColosseumUserListResponse(const tarnwick::ResColosseumUserList& reply)
{
    showRanking(reply);
}

std::string ColosseumScene::getName() const
{
    return m_searchBox->text();
}

// Searches by the text that is in the box at this moment, even if it is empty. The selected tab is
// not part of the request.
void ColosseumScene::reqColosseumSearch()
{
    startLoading(2);
    awaitReply(&ColosseumScene::onHandleColosseumSearchResponse);
    commands().sendCommand_getReqColosseumSearch(getName(), 0, SEARCH_END);
}

void ColosseumScene::onHandleColosseumSearchResponse(const tarnwick::ResColosseumSearch& reply)
{
    showRanking(reply);
}

Size ColosseumScene::cellSize() const
{
    return UserTableCell::SIZE;
}

// Reuses a row that the table hands back and makes a new one only if there is none. A reused row
// still holds another player, so show has to run for both.
Ptr<TableCell> ColosseumScene::cellAt(TableView& table, int index)
{
    Ptr<TableCell> row = table.dequeueCell();
    if (!row)
        row = make<UserTableCell>();
    // The number shown is the position in the current list, counted from 1: index 0 becomes 1.
    // After a search it therefore numbers the results. The at() throws if the index is outside the
    // list.
    static_cast<UserTableCell&>(*row).show(index + 1, m_userList.at(index), m_isChaos);
    return row;
}
