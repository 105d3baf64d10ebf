/*
 * Shows the warrior's quests in three tables: those on offer in the left panel, those in progress
 * above the completed ones in the right. Each table reads its list from the warrior through a
 * getter, so new data shows only after a reload. Opening fills the tables from what the warrior
 * already holds, then asks the server and reloads them on its reply. Choosing a quest opens its
 * details, and a confirm from there fetches the lists again.
 */
#include "Dialog/Player/DialogQuest.h"

#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/QuestCommand.pb.h"
#include "Widget/Placing.h"

using namespace engine;

CDialog* CDialogManager::ShowQuestDialog()
{
    return show(CDialogQuest::create());
}

bool CDialogQuest::init()
{
    if (!initWithColor(DIMMED))
        return false;

    Node* left = addSprite(this, "vil_win_bot.png", {220, 222});
    addSprite(left, "vil_que_win_top.png", {169, 318});
    addSprite(left, "vil_que_type_08.png", {169, 292});
    addTable(left, &CWarrior::getUser_available_quest, QUEST_POPUP_AVAILABLE, 7, left->height() / 2 - 6);

    Node* right = addSprite(this, "vil_win_bot.png", {579, 222});
    addSprite(right, "vil_que_win_top.png", {169, 318});
    addSprite(right, "vil_que_type_07.png", {169, 292});
    addTable(right, &CWarrior::getUser_inprogress_quest, QUEST_POPUP_IN_PROGRESS, 4, 210);
    addSprite(right, "vil_que_type_06.png", {169, 126});
    addTable(right, &CWarrior::getUser_completed_quest, QUEST_POPUP_COMPLETED, 2, 79);

    addButton(this, EXIT_BUTTON, {710, 460}, {this, &CDialogQuest::onBack});
    reloadTables();
    reqMyQuest();
    return true;
}

void CDialogQuest::addTable(Node* panel, QuestTable::List list, QUEST_POPUP_TYPE mode, int rows, float centerY)
{
    // The table's mode is captured with it, so the details offer the action that fits the list the
    // quest was chosen from.
    const auto showDetails = [this, mode](const quest_info& quest) {
        dialogs().ShowQuestDetailInfoDialog(quest, mode, {this, &CDialogQuest::onQuestDetailInfoYesNoDone});
    };
    QuestTable* table = panel->addChild(make<QuestTable>(list, rows, showDetails), 1);
    table->setPosition({panel->width() / 2 + 1.5, centerY});
    m_tables.push_back(table);
}

void CDialogQuest::reloadTables()
{
    for (QuestTable* table : m_tables)
        table->reloadData();
}

void CDialogQuest::onQuestDetailInfoYesNoDone(enumPopupResult result)
{
    // A confirm means the server has replied to an action, so the lists may have changed. Any
    // other answer needs no new fetch.
    if (result == POPUP_CONFIRM)
        reqMyQuest();
}

void CDialogQuest::reqMyQuest()
{
    startLoading(2);
    awaitReply(&CDialogQuest::onHandleMyQuestResponse);
    commands().sendCommand_ReqMyQuest(user().getUser_email(), warrior().getNickName());
}

void CDialogQuest::onHandleMyQuestResponse(const tarnwick::ResMyQuest& reply)
{
    // A refused fetch keeps the old lists. The reload must follow readQuests, or the tables would
    // show the lists from before it.
    if (reply.result_id() == tarnwick::SUCCESS)
        readQuests(reply, warrior());
    reloadTables();
    stopLoading();
}
