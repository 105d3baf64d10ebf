/*
 * Keeps one table row for each reply the client handles, and looks rows up in it. A row is built
 * at compile time from the reply's protobuf type: its extension number, the name it is announced
 * under, and two function pointers that test an envelope for the reply and read its result. The
 * two lookups differ only in the test they hand to findKind(): one asks whether an envelope
 * carries the reply, the other compares a number. The pointers they return lead into the static
 * table, so they stay valid while the program runs and must not be deleted.
 */
#include "Network/ReplyKind.h"

#include "Network/proto/CharacterCommand.pb.h"
#include "Network/proto/ColosseumCommand.pb.h"
#include "Network/proto/DataCommand.pb.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Network/proto/MonsterCommand.pb.h"
#include "Network/proto/QuestCommand.pb.h"
#include "Network/proto/UserCommand.pb.h"

#include <algorithm>

using namespace tarnwick;

namespace {

// Reads the result through whichever of three accessor spellings the message type has. The choice
// is made at compile time, so a type that has none of them fails to compile unless its row names
// another result function.
template <class Reply>
int resultOf(const Command& envelope)
{
    // GetExtension() gives the default instance when the extension is absent, so the result means
    // something only for an envelope that passes carries().
    const Reply& reply = envelope.GetExtension(Reply::cmd);
    // The branches not chosen are discarded before they are instantiated for Reply, which is what
    // lets the other two spellings stand here without existing in that type.
    if constexpr (requires { reply.reuslt_id(); })
        return reply.reuslt_id();
    else if constexpr (requires { reply.resultd_id(); })
        return reply.resultd_id();
    else
        return reply.result_id();
}

// Ignores the envelope. A row that names this function reports success whatever the reply says, so
// its result never asks for another sending.
int alwaysSuccess(const Command&)
{
    return SUCCESS;
}

// Tests presence, not content: a reply whose fields are all unset still counts as carried.
template <class Reply>
bool carries(const Command& envelope)
{
    return envelope.HasExtension(Reply::cmd);
}

// Fills a row from the type alone, so the number, the presence test and the result cannot belong
// to different replies. The default for Result is not instantiated when a row passes its own, so
// such a reply needs none of the three accessors.
template <class Reply, int (*Result)(const Command&) = resultOf<Reply>>
constexpr ReplyKind kind(std::string_view notification)
{
    // The row keeps a view of the name, not a copy. The string literals of the table live as long
    // as the program does; a temporary string would not.
    return {Reply::kCmdFieldNumber, notification, carries<Reply>, Result};
}

/// In the order in which an envelope is searched.
constexpr ReplyKind REPLY_KINDS[] = {
    kind<ResAlive, alwaysSuccess>(""),
    kind<ResLogin>("onResLogin"),
    kind<ResSignUp>("onResSignUp"),
    kind<ResSignUpGoogle, alwaysSuccess>("onResSignUpGoogle"), // Never sent again, even after a FAIL.
    kind<ResCharacterCreate>("onResCharacterCreate"),
    kind<ResGetCharacterList>("onResGetCharacterList"),
    kind<ResCharacterUpdate>("onResCharacterUpdate"),
    kind<ResCharacterDelete>("onResCharacterDelete"),
    kind<ResExpIncrease>("onResExpIncrease"),
    kind<ResGetMonsterFromId>("onResGetMonsterFromId"),
    kind<ResGetMonsterFromDungeonEnter>("onResGetMonsterFromDungeonEnter"),
    kind<ResGetMonsterFromEnterInfinite>("onResGetMonsterFromEnterInfinite"),
    kind<ResGetMonsterDropItemList>("onResGetMonsterDropItemList"),
    kind<ResGetInfiniteReward>("onResGetInfiniteReward"),
    kind<ResGetItemInfoFromItemId>("onResGetItemInfoFromItemId"),
    kind<ResMyInventoryItemList>("onResMyInventoryItemList"),
    kind<ResCharacterEquipmentsInfo>("onResCharacterEquipmentsInfo"),
    kind<ResGetItem>("onResGetItem"),
    kind<ResDungeonExploreDone>("onResDungeonExploreDone"),
    kind<ResInfiDungeonExploreDone>("onResInfiDungeonExploreDone"),
    kind<ResColosseumUserList>("onResColosseumUserList"),
    kind<ResColosseumSearch>("onResColosseumSearch"),
    kind<ResQuickMatch>("onResQuickMatch"),
    kind<ResColosseumCombatResult>("onResColosseumCombatResult"),
    kind<ResGetColosseumUserInfo>("onResGetColosseumUserInfo"),
    kind<ResColosseumLetterNew>("onResColosseumLetterNew"),
    kind<ResGetCharacterColosseumRecord>("onResGetCharacterColosseumRecord"),
    kind<ResGetCharacterInfoNickname>("onResGetCharacterInfoNickname"),
    kind<ResColosseumLetter>("onResColosseumLetter"),
    kind<ResDungeonExploreFindBox>("onResDungeonExploreFindBox"),
    kind<ResDungeonExploreExp>("onResDungeonExploreExp"),
    kind<ResColosseumLetterConfirm>("onResColosseumLetterConfirm"),
    kind<ResItemMix>("onResItemMix"),
    kind<ResBuyItemGameShop>("onResBuyItemGameShop"),
    kind<ResItemSale>("onResItemSale"),
    kind<ResChangeHp>("onResChangeHp"),
    kind<ResCashDecrease>("onResCashDecrease"),
    kind<ResItemArrange>("onResItemArrange"),
    kind<ResMyWareHouseItemList>("onResMyWareHouseItemList"),
    kind<ResTrySwordPlus>("onResTrySwordPlus"),
    kind<ResSwordSocketInstall>("onResSwordSocketInstall"),
    kind<ResSwordSocketDelete>("onResSwordSocketDelete"),
    kind<ResChangeWearSword>("onResChangeWearSword"),
    kind<ResChangeWearArmor>("onResChangeWearArmor"),
    kind<ResRandomBoxOpen>("onResRandomBoxOpen"),
    kind<ResTicketUse>("onResTicketUse"),
    kind<ResRecoveryUse>("onResRecoveryUse"),
    kind<ResBuyItemCashShop>("onResBuyItemCashShop"),
    kind<ResUsePotion>("onResUsePotion"),
    kind<ResLogout>("onResLogout"),
    kind<ResFindPassword>("onResFindPassword"),
    kind<ResChangePassword>("onResChangePassword"),
    kind<ResChangeTutorial>("onResChangeTutorial"),
    kind<ResMyQuest>("onResMyQuest"),
    kind<ResAcceptQuest>("onResAcceptQuest"),
    kind<ResGiveUpQuest>("onResGiveUpQuest"),
    kind<ResSendOnGoingQuestMission>("onResSendOnGoingQuestMission"),
    kind<ResNotRewardClearQuest>("onResNotRewardClearQuest"),
    kind<ResQuestReward>("onResQuestReward"),
    kind<ResInventoryExtend>("onResInventoryExtend"),
    kind<ResItemUse>("onResItemUse"),
    kind<ResLevelUpReward>("onResLevelUpReward"),
    kind<ResUseCoupon>("onResUseCoupon"),
    kind<ResInventoryExtendForCash>("onResInventoryExtendForCash"),
    kind<ResPushAlram>("onResPushAlram"),
    kind<ResNews>("onResNews"),
    kind<ResVersionChk>("onResVersionChk"),
    kind<ResKaKaoInvite>("onResKaKaoInvite"),
    kind<ResServerTime>("onResServerTime"),
    kind<ResFacebookFriendsInvite>("onResFacebookFriendsInvited"),
};

// Searches from the top and stops at the first match, so the order of the rows decides between
// several that match.
template <class Predicate>
const ReplyKind* findKind(Predicate matches)
{
    const auto* found = std::ranges::find_if(REPLY_KINDS, matches);
    // find_if() reports a miss with the end pointer, which must not be read. Callers get null to
    // test instead.
    return found == std::end(REPLY_KINDS) ? nullptr : found;
}

} // namespace

// Calls the presence test of one row after another. If an envelope held both ResLogin and
// ResServerTime, the ResLogin row would win because it stands earlier.
const ReplyKind* ReplyKind::of(const Command& envelope)
{
    return findKind([&](const ReplyKind& kind) { return kind.isCarriedBy(envelope); });
}

// Needs no envelope, so a kind can be found from the bare extension number.
const ReplyKind* ReplyKind::withExtension(int number)
{
    return findKind([&](const ReplyKind& kind) { return kind.extension == number; });
}
