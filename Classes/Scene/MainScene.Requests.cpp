/*
 * Runs the village's exchange with the server as a chain of requests and replies. Each request
 * registers its handler before sending; the handler stores the reply in the current character and
 * sends the next request. The order is inventory, sword details, letters, character, cleared
 * quests and, if due, the level reward. A failed inventory reply ends the chain, while the next
 * four steps go on with the data already held. Confirming a quest popup or closing the level popup
 * starts again from the inventory. The potion and the invitation are separate requests, and the
 * potion's reply joins the chain at the character step.
 */
#include "Scene/MainScene.h"

#include "Dialog/Player/DialogQuestDetailInfo.h"
#include "Dialog/Village/DialogKakao.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/Texts.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Network/proto/ColosseumCommand.pb.h"
#include "Network/proto/DataCommand.pb.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Network/proto/QuestCommand.pb.h"
#include "Network/proto/UserCommand.pb.h"
#include "Widget/StatusPanel.h"

#include <Poco/URI.h>

using tarnwick::SUCCESS;

namespace {

constexpr int REWARDED_LEVELS[] = {10, 20, 30, 40};

/// Only at exactly those levels, on purpose: a character that passes one between two visits misses its reward.
bool isLevelRewardDue(const CWarrior& character)
{
    // At level 20 the reward is due unless the stored value is already 2, since 20 / 10 = 2. Level
    // 21 is not in the list, so the stored value does not matter there.
    const int level = character.getLevel();
    return std::ranges::count(REWARDED_LEVELS, level) > 0 && character.getLevelup_reward() != level / 10;
}

std::string levelRewardMessage()
{
    // For "EN" the text ends after the level; for the other languages STR_LEVEL_SUCCESS follows
    // with no space between.
    const std::string level = mainText("STR_LEVEL") + ' ' + std::to_string(warrior().getLevel());
    return user().getUser_LanguageType() == "EN" ? level : level + mainText("STR_LEVEL_SUCCESS");
}

std::string invitationAddress(const std::string& link)
{
    std::string email;
    // The listed characters are escaped as well, so '@' turns into %40 and '+' into %2B, and an
    // '&' or '#' in the address cannot cut the query short.
    Poco::URI::encode(user().getUser_email(), "?#/:;+@&=,", email);
    // The link must come without a query of its own, because the '?' is added here.
    return link + "?email=" + email + "&store=GOOGLE";
}

} // namespace

void MainScene::reqGetMyInventoryItemList()
{
    startLoading(2);
    awaitReply(&MainScene::onHandleGetMyInventoryItemListResponse);
    commands().sendCommand_ReqMyInventoryItemList(warrior().getNickName());
}

void MainScene::onHandleGetMyInventoryItemListResponse(const tarnwick::ResMyInventoryItemList& reply)
{
    stopLoading();
    if (reply.result_id() != SUCCESS)
        return;
    readInventory(reply, warrior());
    // Without swords there are no details to ask for, so the chain goes straight to the letters.
    if (const std::vector<int> swords = uidsOf(warrior().getUser_sword()); swords.empty())
        reqColosseumLetterNew();
    else
        reqCharacterEquipmentsInfo(swords);
}

void MainScene::reqCharacterEquipmentsInfo(const std::vector<int>& uids)
{
    startLoading(2);
    awaitReply(&MainScene::onHandleCharacterEquipmentsInfoResponse);
    commands().sendCommand_ReqCharacterEquipmentsInfo(uids);
}

void MainScene::onHandleCharacterEquipmentsInfoResponse(const tarnwick::ResCharacterEquipmentsInfo& reply)
{
    if (reply.result_id() == SUCCESS)
        readSwords(reply, warrior());
    stopLoading();
    reqColosseumLetterNew();
}

void MainScene::reqColosseumLetterNew()
{
    startLoading(2);
    awaitReply(&MainScene::onHandleColosseumLetterNewResponse);
    commands().sendCommand_getReqColosseumLetterNew(warrior().getNickName());
}

void MainScene::onHandleColosseumLetterNewResponse(const tarnwick::ResColosseumLetterNew& reply)
{
    if (reply.result_id() == SUCCESS)
        showNewLetterBadge(reply.new_letter() == 1);
    stopLoading();
    reqGetCharacterInfoNickname();
}

void MainScene::reqGetCharacterInfoNickname()
{
    startLoading(2);
    awaitReply(&MainScene::onHandleGetCharacterInfoNicknameResponse);
    commands().sendCommand_ReqGetCharacterInfoNickname(warrior().getNickName());
}

void MainScene::onHandleGetCharacterInfoNicknameResponse(const tarnwick::ResGetCharacterInfoNickname& reply)
{
    if (reply.result_id() == SUCCESS)
        readCharacter(reply, warrior());
    warrior().printData();
    // Redrawn after a failure too, then from the character as last known.
    m_statusPanel->showCharacter();
    stopLoading();
    reqNotRewardClearQuest();
}

// Besides being a step of the chain, this is where mission reports join it, through
// reqSendOnGoingQuestMission.
void MainScene::reqNotRewardClearQuest()
{
    startLoading(2);
    awaitReply(&MainScene::onHandleNotRewardClearQuestResponse);
    commands().sendCommand_ReqNotRewardClearQuest(user().getUser_email(), warrior().getNickName());
}

void MainScene::onHandleNotRewardClearQuestResponse(const tarnwick::ResNotRewardClearQuest& reply)
{
    if (reply.result_id() == SUCCESS) {
        // Has to come first, because showClearedQuest takes its list from the character and not
        // from the reply.
        readQuests(reply, warrior());
        showClearedQuest();
    }
    stopLoading();
    // Checked whatever the quest reply said, since it depends on the character alone. At level 30
    // with a stored reward of 2, the request carries 30, not 3.
    if (isLevelRewardDue(warrior()))
        reqLevelUpReward(warrior().getLevel());
}

void MainScene::showClearedQuest()
{
    // The level reward's popup opens over this one, and its closing brings the chain here again.
    const bool isOpen = m_questPopup && m_questPopup->isOnStage();
    const std::vector<quest_info>& cleared = warrior().getUser_notrewardclear_quest();
    if (isOpen || cleared.empty())
        return;
    // Only the first quest gets a popup. Others wait until the chain, started again by a
    // confirmation, comes back here.
    m_questPopup = dialogs().ShowQuestDetailInfoDialog(cleared.front(), QUEST_POPUP_REWARD,
                                                       {this, &MainScene::onQuestCompletedDone});
}

void MainScene::onQuestCompletedDone(enumPopupResult result)
{
    // Any other result leaves the chain at rest, so the popup returns only when something else
    // runs the quest step.
    if (result == POPUP_CONFIRM)
        reqGetMyInventoryItemList();
}

void MainScene::reqLevelUpReward(int level)
{
    startLoading(2);
    awaitReply(&MainScene::onHandleLevelUpRewardResponse);
    commands().sendCommand_ReqLevelUpReward(user().getUser_email(), warrior().getNickName(), level);
}

void MainScene::onHandleLevelUpRewardResponse(const tarnwick::ResLevelUpReward& reply)
{
    stopLoading();
    if (reply.result_id() != SUCCESS)
        return;
    // The message uses the character's level at this moment, not the level that went out with the
    // request.
    dialogs().ShowLevelUpDialog(levelRewardMessage(), toRewards(reply.items()), {this, &MainScene::onLevelUpDone});
}

void MainScene::reqSendOnGoingQuestMission(const std::vector<quest_send_mission_info>& reports)
{
    // The request for cleared quests goes along as the queue's callback, so the reports lead back
    // into the entry chain at that step.
    m_missionReports.send(reports, [this] { reqNotRewardClearQuest(); });
}

void MainScene::reqRecoveryUse()
{
    startLoading(2);
    awaitReply(&MainScene::onHandleRecoveryUseResponse);
    commands().sendCommand_ReqRecoveryUse(warrior().getNickName(), utcTimeText());
}

void MainScene::onHandleRecoveryUseResponse(const tarnwick::ResRecoveryUse& reply)
{
    // A successful result does not yet mean that the potion was accepted: result_msg can still say
    // that it is too early.
    if (reply.result_id() == SUCCESS) {
        // The two times are replaced together or not at all. A reply without a server time keeps
        // the old pair.
        if (!reply.server_time().empty()) {
            warrior().setServer_time(reply.server_time());
            warrior().setRecovery_use_time(reply.recovery_use_time());
        }
        if (reply.result_msg() == tarnwick::NOT_READY_FOR_TIME) {
            dialogs().ShowOneButtonDialog(mainText("STR_NOT_ENOUGH_RECOVERY_TIME"),
                                          {this, &MainScene::onResRecoveryWarningDone});
        }
    }
    // Also after a refusal: the potion has already filled the hit points on this side.
    reqGetCharacterInfoNickname();
    stopLoading();
}

void MainScene::onResRecoveryWarningDone()
{
    // The reply's times, if it had any, were stored before the warning opened, so the character is
    // up to date by now.
    restartCountdowns();
    startChargeRefresh();
}

void MainScene::reqKaKaoInvite()
{
    startLoading(2);
    awaitReply(&MainScene::onHandleSendKaKaoInviteResponse);
    commands().sendCommand_ReqKaKaoInvite(user().getUser_email());
}

void MainScene::onHandleSendKaKaoInviteResponse(const tarnwick::ResKaKaoInvite& reply)
{
    stopLoading();
    if (reply.result_id() != SUCCESS || reply.rewarditems().empty())
        return;

    const auto decoded = CommandHandler::fromBase64;
    std::vector<reward_kakao> tiers;
    for (const auto& tier : reply.rewarditems()) {
        // The title and the reward text arrive in Base64, the counts and the item id as plain
        // values.
        tiers.push_back({decoded(tier.title()), tier.require_count(), decoded(tier.reward_ment()),
                         tier.reward_item_id(), tier.reward_count()});
    }
    std::string link = decoded(reply.kakao_link());
    std::string message = decoded(reply.msg());
    // Link and message are replaced as a pair: if one is empty, the other is discarded too.
    if (link.empty() || message.empty()) {
        link = "http://" + platform().settings().webHost + "/api/invite";
        message = "친구야 벨모란트 함 해바라~";
    }
    dialogs().ShowKakaoDialog(tiers, reply.invite_count(), invitationAddress(link), message,
                              {this, &MainScene::onKakaoDone});
}
