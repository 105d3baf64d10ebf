/*
 * Runs one colosseum match as a chain in which a reply or a closing dialog starts the next step.
 * It goes from the search for an opponent through spending a ticket, rereading the character, the
 * meeting and the fight to a second reread, the record and the quest reports, and it ends by
 * loading the ranking again. Each request names its handler with awaitReply before it sends its
 * command, and the handler first ends the wait through arrivedWell. The opponent found at the
 * start stays in m_opponent for both dialogs.
 */
#include "Scene/ColosseumScene.h"

#include "Dialog/Fight/FightKind.h"
#include "Engine/KeyValueStore.h"
#include "Manager/DBManager.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/QuestManager.h"
#include "Manager/Texts.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Network/proto/ColosseumCommand.pb.h"

namespace {

// Lowest level admitted to a chaos match: 22 may enter, 21 may not. An honour match has no such
// limit here.
constexpr int CHAOS_LEVEL = 22;

enum ColosseumQuestType : int
{
    QUEST_WINS = 9,
    QUEST_STRAIGHT_WINS = 10,
    QUEST_WIN_AND_LOSS = 11,
};

// Collects the reports for the missions whose figure has come up to its target. With 12 wins, 3
// losses and 4 wins in a row, 12 >= 10 and min(12, 3) = 3 >= 1 pass but 4 >= 10 does not, so two
// of the types are looked up. The result is empty if no target is met.
std::vector<quest_send_mission_info> missionsReached(int wins, int losses, int straightWins)
{
    struct Mission
    {
        ColosseumQuestType type;
        int target;
        int reached;
    };
    // The smaller of wins and losses reaches 1 as soon as there is at least one of each.
    const Mission missions[] = {
        {QUEST_WINS, 10, wins},
        {QUEST_WIN_AND_LOSS, 1, std::min(wins, losses)},
        {QUEST_STRAIGHT_WINS, 10, straightWins},
    };

    std::vector<quest_send_mission_info> reports;
    for (const Mission& mission : missions) {
        if (mission.reached >= mission.target)
            std::ranges::copy(questManager().reportsFor(mission.type, {mission.target}), std::back_inserter(reports));
    }
    return reports;
}

/// Ends the wait for the reply. False if it is a refusal, which ends the match's chain without a word.
template <class Reply>
bool arrivedWell(const Reply& reply)
{
    stopLoading();
    return reply.result_id() == tarnwick::SUCCESS;
}

} // namespace

// The level is checked before the ticket, so a chaos player short of both is told about the level
// alone. These checks use the figures held locally; the server can still answer that it is not
// time yet.
void ColosseumScene::menuCallbackStartFightButton()
{
    if (m_isChaos && warrior().getLevel() < CHAOS_LEVEL)
        dialogs().ShowOneButtonDialog(mainText("STR_NOT_ENOUGH_COLO_CHAOS_LEVEL"));
    else if (warrior().getTicket() < 1)
        dialogs().ShowOneButtonDialog(mainText("STR_NOT_ENOUGH_COLO_TICKET"));
    else
        reqQuickMatch(m_isChaos, dataDB().selectPvPCharacterList(warrior().getNickName()));
}

void ColosseumScene::reqQuickMatch(bool chaos, const std::vector<std::string>& fought)
{
    startLoading(2);
    awaitReply(&ColosseumScene::onHandleQuickMatchResponse);
    commands().sendCommand_getReqQuickMatch(warrior().getNickName(), warrior().getLevel(),
                                            warrior().getColosseum_point(), chaos, fought);
}

void ColosseumScene::onHandleQuickMatchResponse(const tarnwick::ResQuickMatch& reply)
{
    if (!arrivedWell(reply))
        return;
    switch (reply.result_msg()) {
    case tarnwick::SEARCH_SUCCESS:
        // The opponent is read only once submitTicket agrees, so a ticket that cannot be spent
        // leaves m_opponent as it was.
        if (user().submitTicket()) {
            readOpponent(reply, m_opponent);
            warrior().setServer_time(reply.server_time());
            reqTicketUse();
        }
        break;
    case tarnwick::NOT_READY_FOR_TIME:
        warrior().setServer_time(reply.server_time());
        warrior().setTicket_use_time(reply.ticket_use_time());
        dialogs().ShowOneButtonDialog(mainText("STR_NOT_ENOUGH_COLO_TICKET"),
                                      {this, &ColosseumScene::onTicketWarningDone});
        break;
    default: dialogs().ShowOneButtonDialog(mainText("STR_COLO_NOT_MATCHING"));
    }
}

void ColosseumScene::onTicketWarningDone()
{
    // The local count drops by one but not below zero: 1 becomes 0, and 0 stays 0.
    warrior().setTicket(std::max(warrior().getTicket() - 1, 0));
    user().setCurrentWarriorPotionRemainTime();
    user().setCurrentWarriorTicketRemainTime();
    startRefreshing();
}

void ColosseumScene::reqTicketUse()
{
    startLoading(2);
    awaitReply(&ColosseumScene::onHandleTicketUseResponse);
    commands().sendCommand_ReqTicketUse(warrior().getNickName(), utcTimeText());
}

void ColosseumScene::onHandleTicketUseResponse(const tarnwick::ResTicketUse& reply)
{
    if (arrivedWell(reply))
        reqGetCharacterInfoNickname();
}

void ColosseumScene::reqGetCharacterInfoNickname()
{
    startLoading(2);
    awaitReply(&ColosseumScene::onHandleGetCharacterInfoNicknameResponse);
    commands().sendCommand_ReqGetCharacterInfoNickname(warrior().getNickName());
}

void ColosseumScene::onHandleGetCharacterInfoNicknameResponse(const tarnwick::ResGetCharacterInfoNickname& reply)
{
    if (!arrivedWell(reply))
        return;
    readCharacter(reply, warrior());
    // The pairing is stored before either dialog opens, so it stands however the fight ends.
    dataDB().insertPvPCharacterInfo(warrior().getNickName(), m_opponent.getNickName());
    dialogs().ShowMeetPlayerDialog(m_opponent, {this, &ColosseumScene::onMeetPlayerDone});
}

void ColosseumScene::onMeetPlayerDone()
{
    dialogs().ShowFightWithPlayerDialog(m_opponent, m_isChaos, {this, &ColosseumScene::onFightWithPlayerDone});
}

// Sends the same command as reqGetCharacterInfoNickname, but names a handler that goes on to the
// record. With the first handler the meeting would open again after the fight.
void ColosseumScene::reqGetCharacterInfoNicknameNormal()
{
    startLoading(2);
    awaitReply(&ColosseumScene::onHandleGetCharacterInfoNicknameNormalResponse);
    commands().sendCommand_ReqGetCharacterInfoNickname(warrior().getNickName());
}

void ColosseumScene::onHandleGetCharacterInfoNicknameNormalResponse(const tarnwick::ResGetCharacterInfoNickname& reply)
{
    if (!arrivedWell(reply))
        return;
    readCharacter(reply, warrior());
    reqGetCharacterColosseumRecord();
}

void ColosseumScene::reqGetCharacterColosseumRecord()
{
    startLoading(2);
    awaitReply(&ColosseumScene::onHandleGetCharacterColosseumRecordResponse);
    commands().sendCommand_ReqGetCharacterColosseumRecord(warrior().getNickName());
}

// A refusal keeps the stored figures, but the labels are still redrawn and the report queue still
// gets its callback that reloads the ranking.
void ColosseumScene::onHandleGetCharacterColosseumRecordResponse(const tarnwick::ResGetCharacterColosseumRecord& reply)
{
    if (arrivedWell(reply)) {
        warrior().setRank(reply.rank());
        warrior().setWin(reply.win());
        warrior().setLose(reply.lose());
        warrior().setColosseum_point(reply.colosseum_point());
    }
    refreshRecord();

    // The streak comes from the local store, with 0 as the default, while wins and losses come
    // from the reply.
    const int straightWins = engine::keyValues().getInt(STRAIGHT_WINS_KEY, 0);
    m_questReports.send(missionsReached(reply.win(), reply.lose(), straightWins), [this] { reloadRanking(); });
}
