/*
 * Builds the game's server requests, one method per request. Each method lets CommandFactory
 * assemble a Command from its arguments and gives it to send() with the matching RequestCode, and
 * send() forwards both to the network manager. Nothing is returned and no state of the handler
 * changes, so the answer has to be picked up separately as a reply. Arguments are passed on as
 * received, which leaves ranges, prices and date formats to the caller. Emails go out as given,
 * while a nickname usually passes through toBase64() first; a method that hands other text through
 * unencoded says so.
 */
#include "Network/CommandHandler.h"

#include "Network/CommandFactory.h"
#include "Network/RequestCode.h"
#include "Network/proto/BaseCommand.pb.h"

// Every argument but market is a string, so two of them in the wrong order still compile. The
// order here is the one the factory call uses. pushToken is the one value that the sign-up request
// does not take.
void CommandHandler::sendCommand_ReqLogin(const std::string& email, const std::string& password,
                                          const std::string& osType, const std::string& osVersion,
                                          const std::string& device, tarnwick::MARKET_INFO market,
                                          const std::string& clientVersion, const std::string& pushToken)
{
    send(RequestCode::Login,
         CommandFactory::getReqLogin(email, password, osType, osVersion, device, market, clientVersion, pushToken));
}

// Takes the first seven login arguments in the same order. It sends this one request and nothing
// more, so a login has to be asked for separately.
void CommandHandler::sendCommand_ReqSignUp(const std::string& email, const std::string& password,
                                           const std::string& osType, const std::string& osVersion,
                                           const std::string& device, tarnwick::MARKET_INFO market,
                                           const std::string& clientVersion)
{
    send(RequestCode::SignUp,
         CommandFactory::getReqSignUp(email, password, osType, osVersion, device, market, clientVersion));
}

// Adds gmail and gpgAuthToken after the plain sign-up arguments. It goes out under a code of its
// own, so the reply belongs to SignUpGoogle and not to SignUp.
void CommandHandler::sendCommand_ReqSignUpGoogle(const std::string& email, const std::string& password,
                                                 const std::string& osType, const std::string& osVersion,
                                                 const std::string& device, tarnwick::MARKET_INFO market,
                                                 const std::string& clientVersion, const std::string& gmail,
                                                 const std::string& gpgAuthToken)
{
    send(RequestCode::SignUpGoogle, CommandFactory::getReqSignUpGoogle(email, password, osType, osVersion, device,
                                                                       market, clientVersion, gmail, gpgAuthToken));
}

// Only asks the server. No session data held by the client is cleared in this method.
void CommandHandler::sendCommand_ReqLogout(const std::string& email)
{
    send(RequestCode::Logout, CommandFactory::getReqLogout(email));
}

void CommandHandler::sendCommand_ReqFindPassword(const std::string& email)
{
    send(RequestCode::FindPassword, CommandFactory::getReqFindPassword(email));
}

// The new password comes before the old one, both here and in the factory call. Both are strings,
// so swapping them compiles and asks the server to change to the old password.
void CommandHandler::sendCommand_ReqChangePassword(const std::string& email, const std::string& newPassword,
                                                   const std::string& oldPassword)
{
    send(RequestCode::ChangePassword, CommandFactory::getReqChangePassword(email, newPassword, oldPassword));
}

// The amount is not negated on the way: a caller passing 30 hands the factory 30, and one passing
// -30 hands it -30.
void CommandHandler::sendCommand_ReqCashDecrease(const std::string& email, int cash)
{
    send(RequestCode::CashDecrease, CommandFactory::getReqCashDecrease(email, cash));
}

// push is an int and not a bool, so values other than 0 and 1 reach the factory unchanged too.
void CommandHandler::sendCommand_ReqPushAlram(const std::string& email, int push)
{
    send(RequestCode::PushAlram, CommandFactory::getReqPushAlram(email, push));
}

void CommandHandler::sendCommand_ReqNews(const std::string& email, tarnwick::MARKET_INFO market)
{
    send(RequestCode::News, CommandFactory::getReqNews(email, market));
}

void CommandHandler::sendCommand_ReqKaKaoInvite(const std::string& email)
{
    send(RequestCode::KaKaoInvite, CommandFactory::getReqKaKaoInvite(email));
}

void CommandHandler::sendCommand_ReqServerTime(const std::string& email, const std::string& nickname)
{
    send(RequestCode::ServerTime, CommandFactory::getReqServerTime(email, nickname));
}

// Uses the same request code as the longer overload below. The code therefore cannot tell the two
// apart; the difference lies in what the chosen factory overload puts in the message.
void CommandHandler::sendCommand_ReqFacebookFriendsInvited(const std::string& email, const std::string& fbId)
{
    send(RequestCode::FacebookFriendsInvite, CommandFactory::getReqFacebookFriendsInvited(email, fbId));
}

// Of the five strings only friendNickname is encoded; the email and the ids go as given. Putting
// the nickname in another position would therefore send it plain and encode an id instead.
void CommandHandler::sendCommand_ReqFacebookFriendsInvited(const std::string& email, const std::string& fbId,
                                                           const std::string& friendFbId,
                                                           const std::string& friendInviteId,
                                                           const std::string& friendNickname)
{
    send(RequestCode::FacebookFriendsInvite, CommandFactory::getReqFacebookFriendsInvited(
                                                 email, fbId, friendFbId, friendInviteId, toBase64(friendNickname)));
}

void CommandHandler::sendCommand_ReqCharacterList(const std::string& email)
{
    send(RequestCode::GetCharacterList, CommandFactory::getReqCharacterList(email));
}

// The nickname is encoded before it enters the message, which keeps it plain ASCII whatever script
// it was typed in. For example, "Ann" becomes "QW5u".
void CommandHandler::sendCommand_ReqCharacterCreate(const std::string& email, const std::string& nickname, int slot)
{
    send(RequestCode::CharacterCreate, CommandFactory::getReqCharacterCreate(email, toBase64(nickname), slot));
}

// Pass the same plain nickname that was used to create the character. Creation and deletion encode
// it in the same way, so only an identical text gives an identical encoded name.
void CommandHandler::sendCommand_ReqCharacterDelete(const std::string& email, const std::string& nickname)
{
    send(RequestCode::CharacterDelete, CommandFactory::getReqCharacterDelete(email, toBase64(nickname)));
}

// Hands over the whole character, and the factory picks what goes into the message. No nickname is
// encoded at this point, unlike in the methods that take one as a string.
void CommandHandler::sendCommand_ReqCharacterUpdate(const CWarrior& character)
{
    send(RequestCode::CharacterUpdate, CommandFactory::getReqCharacterUpdate(character));
}

// No email goes along: the encoded nickname alone says which character is meant. The same holds
// for the HP, sword and armor changes below.
void CommandHandler::sendCommand_ReqExpIncrease(const std::string& nickname, int exp)
{
    send(RequestCode::ExpIncrease, CommandFactory::getReqExpIncrease(toBase64(nickname), exp));
}

void CommandHandler::sendCommand_ReqGetCharacterColosseumRecord(const std::string& nickname)
{
    send(RequestCode::GetCharacterColosseumRecord,
         CommandFactory::getReqGetCharacterColosseumRecord(toBase64(nickname)));
}

void CommandHandler::sendCommand_ReqGetCharacterInfoNickname(const std::string& nickname)
{
    send(RequestCode::GetCharacterInfoNickname, CommandFactory::getReqGetCharacterInfoNickname(toBase64(nickname)));
}

void CommandHandler::sendCommand_ReqChangeHp(const std::string& nickname, int hp)
{
    send(RequestCode::ChangeHp, CommandFactory::getReqChangeHp(toBase64(nickname), hp));
}

// Takes the uid of one particular item, not its item id. The armor request has the same parameter
// types, so an armor uid passed here would compile and go out as a sword.
void CommandHandler::sendCommand_ReqChangeWearSword(const std::string& nickname, int swordUid)
{
    send(RequestCode::ChangeWearSword, CommandFactory::getReqChangeWearSword(toBase64(nickname), swordUid));
}

void CommandHandler::sendCommand_ReqChangeWearArmor(const std::string& nickname, int armorUid)
{
    send(RequestCode::ChangeWearArmor, CommandFactory::getReqChangeWearArmor(toBase64(nickname), armorUid));
}

// Both parameters are strings and only the first is encoded. Swapped arguments would compile,
// encode the time and send the nickname plain. The same applies to the recovery request below.
void CommandHandler::sendCommand_ReqTicketUse(const std::string& nickname, const std::string& time)
{
    send(RequestCode::TicketUse, CommandFactory::getReqTicketUse(toBase64(nickname), time));
}

void CommandHandler::sendCommand_ReqRecoveryUse(const std::string& nickname, const std::string& time)
{
    send(RequestCode::RecoveryUse, CommandFactory::getReqRecoveryUse(toBase64(nickname), time));
}

void CommandHandler::sendCommand_ReqChangeTutorial(const std::string& email, const std::string& nickname, int tutorial)
{
    send(RequestCode::ChangeTutorial, CommandFactory::getReqChangeTutorial(email, toBase64(nickname), tutorial));
}

void CommandHandler::sendCommand_ReqInventoryExtend(const std::string& nickname, int price)
{
    send(RequestCode::InventoryExtend, CommandFactory::getReqInventoryExtend(toBase64(nickname), price));
}

// Names the account by email as well as the character, unlike the plain extend request, and has
// its own code. In both, the price is whatever the caller states; it is not looked up here.
void CommandHandler::sendCommand_ReqInventoryExtendForCash(const std::string& email, const std::string& nickname,
                                                           int price)
{
    send(RequestCode::InventoryExtendForCash,
         CommandFactory::getReqInventoryExtendForCash(email, toBase64(nickname), price));
}

void CommandHandler::sendCommand_ReqGetMonsterFromId(int monsterId)
{
    send(RequestCode::GetMonsterFromId, CommandFactory::getReqGetMonsterFromId(monsterId));
}

// The two numbers come first, and the compiler cannot tell them apart: (3, 20, name) asks for
// dungeon 3 at level 20, while (20, 3, name) asks for dungeon 20 at level 3.
void CommandHandler::sendCommand_ReqGetMonsterFromDungeonEnter(int dungeonId, int level, const std::string& nickname)
{
    send(RequestCode::GetMonsterFromDungeonEnter,
         CommandFactory::getReqGetMonsterFromDungeonEnter(dungeonId, level, toBase64(nickname)));
}

// A single step takes the place of the dungeon id and level used by the request above.
void CommandHandler::sendCommand_ReqGetMonsterFromEnterInfinite(int step, const std::string& nickname)
{
    send(RequestCode::GetMonsterFromEnterInfinite,
         CommandFactory::getReqGetMonsterFromEnterInfinite(step, toBase64(nickname)));
}

// An int passed for lucky converts silently, with every non-zero value becoming true, so take care
// not to put another id there.
void CommandHandler::sendCommand_ReqGetMonsterDropItemList(int monsterId, bool lucky)
{
    send(RequestCode::GetMonsterDropItemList, CommandFactory::getReqGetMonsterDropItemList(monsterId, lucky));
}

void CommandHandler::sendCommand_ReqGetInfiniteReward(int step)
{
    send(RequestCode::GetInfiniteReward, CommandFactory::getReqGetInfiniteReward(step));
}

void CommandHandler::sendCommand_ReqGetItemInfoFromItemId(int itemId)
{
    send(RequestCode::GetItemInfoFromItemId, CommandFactory::getReqGetItemInfoFromItemId(itemId));
}

// The inventory is asked for by nickname and the warehouse, below, by email. Only the inventory
// request therefore needs the encoding.
void CommandHandler::sendCommand_ReqMyInventoryItemList(const std::string& nickname)
{
    send(RequestCode::MyInventoryItemList, CommandFactory::getReqMyInventoryItemList(toBase64(nickname)));
}

void CommandHandler::sendCommand_ReqMyWareHouseItemList(const std::string& email)
{
    send(RequestCode::MyWareHouseItemList, CommandFactory::getReqMyWareHouseItemList(email));
}

// Covers a whole set of uids in one request, so the caller need not send one request per item.
void CommandHandler::sendCommand_ReqCharacterEquipmentsInfo(const std::vector<int>& uids)
{
    send(RequestCode::CharacterEquipmentsInfo, CommandFactory::getReqCharacterEquipmentsInfo(uids));
}

// One count accompanies the entire id list; there is no separate count for each id.
void CommandHandler::sendCommand_ReqGetItem(const std::string& nickname, const std::vector<int>& itemIds, int count)
{
    send(RequestCode::GetItem, CommandFactory::getReqGetItem(toBase64(nickname), itemIds, count));
}

// totalPrice travels beside the items and is not calculated from them here, so the caller must
// keep the two in step when it changes the list.
void CommandHandler::sendCommand_ReqBuyItemGameShop(const std::vector<user_items>& items, const std::string& email,
                                                    const std::string& nickname, int totalPrice)
{
    send(RequestCode::BuyItemGameShop,
         CommandFactory::getReqBuyItemGameShop(items, email, toBase64(nickname), totalPrice));
}

// Like the game shop purchase, this sends a total worked out by the caller, but it identifies the
// seller by nickname alone.
void CommandHandler::sendCommand_ReqItemSale(const std::vector<user_items>& items, const std::string& nickname,
                                             int totalPrice)
{
    send(RequestCode::ItemSale, CommandFactory::getReqItemSale(items, toBase64(nickname), totalPrice));
}

// Carries both an email and a nickname, the keys by which the warehouse and inventory lists are
// requested. The two item lists have the same type, so swapping them would compile and exchange
// their contents in the request.
void CommandHandler::sendCommand_ReqItemArrange(const std::vector<user_items>& inventory,
                                                const std::vector<user_items>& storage, const std::string& email,
                                                const std::string& nickname)
{
    send(RequestCode::ItemArrange, CommandFactory::getReqItemArrange(inventory, storage, email, toBase64(nickname)));
}

// Installing takes full user_items entries for the jewels, whereas the removal below takes plain
// item ids. In both, the sword is named by its uid and no email or nickname is passed.
void CommandHandler::sendCommand_ReqSwordSocketInstall(int swordUid, const std::vector<user_items>& jewels)
{
    send(RequestCode::SwordSocketInstall, CommandFactory::getReqSwordSocketInstall(swordUid, jewels));
}

void CommandHandler::sendCommand_ReqSwordSocketDelete(int swordUid, const std::vector<int>& jewelItemIds)
{
    send(RequestCode::SwordSocketDelete, CommandFactory::getReqSwordSocketDelete(swordUid, jewelItemIds));
}

// price is unsigned here, while the other requests use int. A negative int would convert silently:
// with a 32-bit unsigned, -1 becomes 4294967295.
void CommandHandler::sendCommand_ReqBuyItemCashShop(const std::string& email, const std::string& nickname, int itemId,
                                                    unsigned price, int count)
{
    send(RequestCode::BuyItemCashShop,
         CommandFactory::getReqBuyItemCashShop(email, toBase64(nickname), itemId, price, count));
}

// The uid comes before the item id, the reverse of the random box request, which takes the item id
// first. All are ints, so check the order at each call.
void CommandHandler::sendCommand_ReqUsePotion(const std::string& nickname, int uid, int itemId)
{
    send(RequestCode::UsePotion, CommandFactory::getReqUsePotion(toBase64(nickname), uid, itemId));
}

// Has no email or nickname parameter, so the item entries are all that the factory gets to work
// with.
void CommandHandler::sendCommand_ReqItemUse(const std::vector<user_items>& items)
{
    send(RequestCode::ItemUse, CommandFactory::getReqItemUse(items));
}

// The coupon number is a string, which preserves leading zeros: "0042" reaches the factory as
// "0042". It is not trimmed or changed in case here.
void CommandHandler::sendCommand_ReqUseCoupon(const std::string& email, const std::string& nickname,
                                              const std::string& couponNumber)
{
    send(RequestCode::UseCoupon, CommandFactory::getReqUseCoupon(email, toBase64(nickname), couponNumber));
}

// Reports a finished run in one message. The list of item ids shares a single count, and enterDate
// is passed on in whatever form the caller gives it. The last three numbers are the defeated
// monsters, the money and the level, in that order.
void CommandHandler::sendCommand_ReqDungeonExploreDone(const std::string& email, const std::string& nickname,
                                                       const std::vector<int>& itemIds, int count, int dungeonId,
                                                       const std::string& enterDate, int defeatedMonsters, int money,
                                                       int level)
{
    send(RequestCode::DungeonExploreDone,
         CommandFactory::getReqDungeonExploreDone(email, toBase64(nickname), itemIds, count, dungeonId, enterDate,
                                                  defeatedMonsters, money, level));
}

// Differs from the normal dungeon report in three ways: it takes one item id and not a list, a
// step and not a dungeon id, and no number of defeated monsters.
void CommandHandler::sendCommand_ReqInfiDungeonExploreDone(const std::string& email, const std::string& nickname,
                                                           int itemId, int count, int step,
                                                           const std::string& enterDate, int money, int level)
{
    send(RequestCode::InfiDungeonExploreDone,
         CommandFactory::getReqInfiDungeonExploreDone(email, toBase64(nickname), itemId, count, step, enterDate, money,
                                                      level));
}

void CommandHandler::sendCommand_ReqDungeonExploreFindBox(int dungeonId, const std::string& email,
                                                          const std::string& nickname)
{
    send(RequestCode::DungeonExploreFindBox,
         CommandFactory::getReqDungeonExploreFindBox(dungeonId, email, toBase64(nickname)));
}

// The nickname stands between two ints, so the compiler rejects a call that leaves it out or moves
// it, but not one that swaps dungeonId and level.
void CommandHandler::sendCommand_ReqDungeonExploreExp(int dungeonId, const std::string& nickname, int level)
{
    send(RequestCode::DungeonExploreExp, CommandFactory::getReqDungeonExploreExp(dungeonId, toBase64(nickname), level));
}

// Sends only the ingredients and their owner. No resulting item is named, so the client does not
// state the outcome in this request.
void CommandHandler::sendCommand_ReqItemMix(const std::vector<user_items>& ingredients, const std::string& email,
                                            const std::string& nickname)
{
    send(RequestCode::ItemMix, CommandFactory::getReqItemMix(ingredients, email, toBase64(nickname)));
}

// The order of ids changes halfway: the sword gives its item id and then its uid, while the stone
// gives its uid and then its id. lucky sits among ints, so swapping it with protectStoneUid
// compiles: a uid of 512 would become true, and a flag of true would become uid 1.
void CommandHandler::sendCommand_ReqTrySwordPlus(const std::string& nickname, int itemId, int uid, int stoneUid,
                                                 int stoneId, bool lucky, int protectStoneUid)
{
    send(RequestCode::TrySwordPlus, CommandFactory::getReqTrySwordPlus(toBase64(nickname), itemId, uid, stoneUid,
                                                                       stoneId, lucky, protectStoneUid));
}

void CommandHandler::sendCommand_ReqRandomBoxOpen(const std::string& email, const std::string& nickname, int boxItemId,
                                                  int boxUid)
{
    send(RequestCode::RandomBoxOpen, CommandFactory::getReqRandomBoxOpen(email, toBase64(nickname), boxItemId, boxUid));
}

// The level is stated by the caller; this method does not work out whether a reward is due.
void CommandHandler::sendCommand_ReqLevelUpReward(const std::string& email, const std::string& nickname, int level)
{
    send(RequestCode::LevelUpReward, CommandFactory::getReqLevelUpReward(email, toBase64(nickname), level));
}

// Takes three of the login values, without a password, so it can be sent before the player has
// entered one.
void CommandHandler::sendCommand_ReqVersionChk(const std::string& email, tarnwick::MARKET_INFO market,
                                               const std::string& clientVersion)
{
    send(RequestCode::VersionChk, CommandFactory::getReqVersionChk(email, market, clientVersion));
}

// The range is the caller's choice and both ends go to the factory unchanged. To fetch a long list
// in pieces, the caller must move both indexes itself.
void CommandHandler::sendCommand_ReqColosseumUserList(int sort, int indexStart, int indexEnd)
{
    send(RequestCode::ColosseumUserList, CommandFactory::getReqColosseumUserList(sort, indexStart, indexEnd));
}

// The search word is not encoded here, unlike the nicknames in the neighbouring requests.
void CommandHandler::sendCommand_getReqColosseumSearch(const std::string& searchWord, int indexStart, int indexEnd)
{
    send(RequestCode::ColosseumSearch, CommandFactory::getReqColosseumSearch(searchWord, indexStart, indexEnd));
}

// Only the player's own nickname is encoded here. The names in foughtNicknames are handed on
// exactly as the list holds them.
void CommandHandler::sendCommand_getReqQuickMatch(const std::string& nickname, int level, int colosseumPoint,
                                                  bool isChaos, const std::vector<std::string>& foughtNicknames)
{
    send(RequestCode::QuickMatch,
         CommandFactory::getReqQuickMatch(toBase64(nickname), level, colosseumPoint, isChaos, foughtNicknames));
}

// All three names are encoded separately in the same way, so the encoded own name equals either
// the winner's or the loser's whenever the plain names match. Each level follows its own player:
// "Ann", 12, "Bob", 9 means that Ann at level 12 beat Bob at level 9.
void CommandHandler::sendCommand_getReqColosseumCombatResult(const std::string& myNickname, const std::string& winner,
                                                             int winnerLevel, const std::string& loser, int loserLevel,
                                                             const std::string& date, bool isChaos)
{
    send(RequestCode::ColosseumCombatResult,
         CommandFactory::getReqColosseumCombatResult(toBase64(myNickname), toBase64(winner), winnerLevel,
                                                     toBase64(loser), loserLevel, date, isChaos));
}

void CommandHandler::sendCommand_getReqGetColosseumUserInfo(const std::string& nickname)
{
    send(RequestCode::GetColosseumUserInfo, CommandFactory::getReqGetColosseumUserInfo(toBase64(nickname)));
}

void CommandHandler::sendCommand_getReqColosseumLetterNew(const std::string& nickname)
{
    send(RequestCode::ColosseumLetterNew, CommandFactory::getReqColosseumLetterNew(toBase64(nickname)));
}

// Fetches a range of letters of one type, whereas the request above takes no type or range and
// only needs the nickname.
void CommandHandler::sendCommand_getReqColosseumLetter(const std::string& nickname, int type, int indexStart,
                                                       int indexEnd)
{
    send(RequestCode::ColosseumLetter,
         CommandFactory::getReqColosseumLetter(toBase64(nickname), type, indexStart, indexEnd));
}

// Both confirmations are ints next to the uid, so swapping them compiles. They travel in one
// request, which means a caller confirming just one of them must still supply a value for the
// other.
void CommandHandler::sendCommand_getReqColosseumLetterConfirm(int uid, int letterConfirm, int rewardConfirm,
                                                              const std::string& email, const std::string& nickname,
                                                              int type)
{
    send(RequestCode::ColosseumLetterConfirm, CommandFactory::getReqColosseumLetterConfirm(
                                                  uid, letterConfirm, rewardConfirm, email, toBase64(nickname), type));
}

void CommandHandler::sendCommand_ReqMyQuest(const std::string& email, const std::string& nickname)
{
    send(RequestCode::MyQuest, CommandFactory::getReqMyQuest(email, toBase64(nickname)));
}

// Names the quest by questId alone. Giving up works with the same three arguments, so only the
// request code and factory method separate the two actions.
void CommandHandler::sendCommand_ReqAcceptQuest(const std::string& email, const std::string& nickname, int questId)
{
    send(RequestCode::AcceptQuest, CommandFactory::getReqAcceptQuest(email, toBase64(nickname), questId));
}

void CommandHandler::sendCommand_ReqGiveUpQuest(const std::string& email, const std::string& nickname, int questId)
{
    send(RequestCode::GiveUpQuest, CommandFactory::getReqGiveUpQuest(email, toBase64(nickname), questId));
}

// Names the quest and one target but has no parameter for an amount, so progress on several
// targets needs a call for each.
void CommandHandler::sendCommand_ReqSendOnGoingQuestMission(const std::string& email, const std::string& nickname,
                                                            int questId, int targetId)
{
    send(RequestCode::SendOnGoingQuestMission,
         CommandFactory::getReqSendOnGoingQuestMission(email, toBase64(nickname), questId, targetId));
}

void CommandHandler::sendCommand_ReqNotRewardClearQuest(const std::string& email, const std::string& nickname)
{
    send(RequestCode::NotRewardClearQuest, CommandFactory::getReqNotRewardClearQuest(email, toBase64(nickname)));
}

// Needs the uid as well as the quest id, unlike accepting or giving up. Three ints follow each
// other here: uid, quest id and the reward item id.
void CommandHandler::sendCommand_ReqQuestReward(const std::string& email, const std::string& nickname, int uid,
                                                int questId, int rewardItemId)
{
    send(RequestCode::QuestReward,
         CommandFactory::getReqQuestReward(email, toBase64(nickname), uid, questId, rewardItemId));
}
