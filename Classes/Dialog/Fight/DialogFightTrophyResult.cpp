/*
 * Lists the monsters beaten in a run with their loot, and settles the run when the player takes
 * it. While `createResultSheet` builds the rows it also sums up the gold, items and kills that are
 * sent later, so it has to run once and before `onTake`. Taking sends the gather quests' reports,
 * then the run itself, and the server's reply leads to the opener.
 */
#include "Dialog/Fight/DialogFightTrophyResult.h"

#include "Data/MonsterFactory.h"
#include "Dialog/Fight/LootRow.h"
#include "Dialog/Fight/RunReports.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/QuestManager.h"
#include "Model/User.h"
#include "Network/proto/DataCommand.pb.h"
#include "Widget/Placing.h"

using namespace engine;

namespace {

constexpr Size ROW{498, 80};
constexpr int ROWS_IN_VIEW = 3;

Ptr<Sprite> makeRow(const CMonster& beaten)
{
    Ptr<Sprite> row = makeSprite("batt_win04.png");
    // If the factory does not know the id, the row goes without a picture but still shows its
    // loot.
    if (monster info; monsterFactory().getMonster(beaten.getMonster_id(), info))
        addSprite(row.get(), info.battle_picture, {63, 40})->setScale(0.5f);
    addLootSlots(row.get(), beaten, 40);
    return row;
}

} // namespace

CDialog* CDialogManager::ShowDialogFightTrophyResult(ResultCallback onResult)
{
    return show(CDialogFightTrophyResult::create(), [&](auto& dialog) { dialog.setPopupResultHandler(onResult); });
}

bool CDialogFightTrophyResult::init()
{
    if (!initWithColor(DIMMED))
        return false;
    addWindow("batt_win03.png");
    addButton(m_window, TAKE_BUTTON, {251, 50}, {this, &CDialogFightTrophyResult::onTake});
    m_window->addChild(createResultSheet());
    return true;
}

Ptr<ScrollView> CDialogFightTrophyResult::createResultSheet()
{
    const std::vector<CMonster> hunted = warrior().getHunting_monster();
    m_defeatedCount = static_cast<int>(hunted.size());

    const auto rows = make<ColorLayer>(CLEAR, Size{ROW.width, ROW.height * m_defeatedCount});
    // The first monster goes on top. For 5 monsters the list is 400 high, so the row centres lie
    // at 360, 280, 200, 120 and 40.
    Vec2 position{ROW.width / 2, rows->height() - ROW.height / 2};
    for (const CMonster& beaten : hunted) {
        rows->addChild(makeRow(beaten))->setPosition(position);
        position.y -= ROW.height;
        m_totalGold += beaten.getGold();
        std::ranges::copy(beaten.getItem_list(), std::back_inserter(m_takenItemIds));
    }

    auto sheet = make<ScrollView>(Size{ROW.width, 288}, rows);
    sheet->setDirection(ScrollDirection::Vertical);
    sheet->setBounces(false);
    sheet->setPosition({4, 85});
    // Offset and list height add up to 240 for any count: 5 rows give -160, 3 give 0 and 1 gives
    // 160.
    sheet->setOffset({0, (ROWS_IN_VIEW - m_defeatedCount) * ROW.height});
    return sheet;
}

void CDialogFightTrophyResult::onTake()
{
    // The first tap sets the flag for good, so further taps cannot report the run again.
    if (std::exchange(m_taken, true))
        return;
    // The run is reported from the queue's callback, after the quest reports.
    m_questReports.send(questManager().reportsFor(QUEST_GATHER, m_takenItemIds), [this] { reqDungeonExploreDone(); });
}

void CDialogFightTrophyResult::reqDungeonExploreDone()
{
    startLoading(2);
    awaitReply(&CDialogFightTrophyResult::onHandleDungeonExploreDoneResponse);
    sendDungeonRun(m_takenItemIds, m_defeatedCount, m_totalGold);
}

void CDialogFightTrophyResult::onHandleDungeonExploreDoneResponse(const tarnwick::ResDungeonExploreDone& reply)
{
    // The gold reaches the local character only if the server accepted the run; the opener is told
    // in both cases.
    if (reply.result_id() == tarnwick::SUCCESS)
        warrior().setMoney(warrior().getMoney() + m_totalGold);
    stopLoading();
    tellOpener(POPUP_CONFIRM);
}
