/*
 * Declares the builders for all requests, grouped by subject and implemented in a source file per
 * group. A caller passes plain values or game objects, gets a finished Command by value and is
 * responsible for sending it. The class has no fields and only static functions, so it needs no
 * instance and keeps nothing from one call to the next. The types in the signatures are only
 * declared ahead, so a source file that calls a builder must also include their full definitions.
 */
#pragma once

#include <string>
#include <vector>

// A declaration is enough because the character is taken by reference; reading its values needs
// the full class in the source file.
class CWarrior;
// Vectors of this type are only named by reference here, so the header compiles without its
// definition. Code that fills such a vector needs the full struct.
struct user_items;

namespace tarnwick {
// An incomplete type may be the return type of a declared function, but not of one that is called
// or defined, so callers need the protobuf header.
class Command;
// Giving the underlying type allows the enum to be passed by value before its values are known. It
// must stay the same as in the full definition, or files that see both will not compile.
enum MARKET_INFO : int;
} // namespace tarnwick

/// Makes the envelope of each request. Arguments are copied as they are, so nicknames must be Base64 already; only the
/// quick match encodes its list of opponents itself.
class CommandFactory
{
public:
    // Account
    static tarnwick::Command getReqLogin(const std::string& email, const std::string& password,
                                         const std::string& osType, const std::string& osVersion,
                                         const std::string& device, tarnwick::MARKET_INFO market,
                                         const std::string& clientVersion, const std::string& pushToken);
    // Has the parameters of getReqLogin without the push token. The neighbouring strings all have
    // one type, so swapping two of them still compiles.
    static tarnwick::Command getReqSignUp(const std::string& email, const std::string& password,
                                          const std::string& osType, const std::string& osVersion,
                                          const std::string& device, tarnwick::MARKET_INFO market,
                                          const std::string& clientVersion);
    // Adds two strings at the end, the gmail and the token, to the parameters of the ordinary
    // sign-up.
    static tarnwick::Command getReqSignUpGoogle(const std::string& email, const std::string& password,
                                                const std::string& osType, const std::string& osVersion,
                                                const std::string& device, tarnwick::MARKET_INFO market,
                                                const std::string& clientVersion, const std::string& gmail,
                                                const std::string& gpgAuthToken);
    static tarnwick::Command getReqLogout(const std::string& email);
    static tarnwick::Command getReqFindPassword(const std::string& email);
    // The new password comes before the old one. Both are strings, so a call with the reverse
    // order compiles without a warning.
    static tarnwick::Command getReqChangePassword(const std::string& email, const std::string& newPassword,
                                                  const std::string& oldPassword);
    // The amount is a signed int, so the type alone does not rule out a negative value.
    static tarnwick::Command getReqCashDecrease(const std::string& email, int cash);
    static tarnwick::Command getReqPushAlram(const std::string& email, int push);
    static tarnwick::Command getReqNews(const std::string& email, tarnwick::MARKET_INFO market);
    static tarnwick::Command getReqKaKaoInvite(const std::string& email);
    static tarnwick::Command getReqServerTime(const std::string& email, const std::string& nickname);
    // This overload and the next differ in the number of arguments: two strings select this one,
    // five the other. There are no default values, so a call with three or four does not compile.
    static tarnwick::Command getReqFacebookFriendsInvited(const std::string& email, const std::string& fbId);
    static tarnwick::Command getReqFacebookFriendsInvited(const std::string& email, const std::string& fbId,
                                                          const std::string& friendFbId,
                                                          const std::string& friendInviteId,
                                                          const std::string& friendNickname);
    // Takes no arguments, so whatever the request contains does not come from the caller. The same
    // is true of getReqDeviceRegister.
    static tarnwick::Command getReqAlive();
    static tarnwick::Command getReqDeviceRegister();

    // Character
    static tarnwick::Command getReqCharacterList(const std::string& email);
    static tarnwick::Command getReqCharacterCreate(const std::string& email, const std::string& nickname, int slot);
    static tarnwick::Command getReqCharacterDelete(const std::string& email, const std::string& nickname);
    // The one builder that takes a whole character. Use it to send the full state, and the smaller
    // requests below to change one value.
    static tarnwick::Command getReqCharacterUpdate(const CWarrior& character);
    static tarnwick::Command getReqExpIncrease(const std::string& nickname, int exp);
    static tarnwick::Command getReqGetCharacterColosseumRecord(const std::string& nickname);
    static tarnwick::Command getReqGetCharacterInfoNickname(const std::string& nickname);
    // Takes the hp to store, not a change to it: the number lands unchanged in a field with the
    // same name as the one the full update fills from current hp.
    static tarnwick::Command getReqChangeHp(const std::string& nickname, int hp);
    static tarnwick::Command getReqChangeWearSword(const std::string& nickname, int swordUid);
    static tarnwick::Command getReqChangeWearArmor(const std::string& nickname, int armorUid);
    static tarnwick::Command getReqTicketUse(const std::string& nickname, const std::string& time);
    static tarnwick::Command getReqRecoveryUse(const std::string& nickname, const std::string& time);
    static tarnwick::Command getReqChangeTutorial(const std::string& email, const std::string& nickname, int tutorial);
    static tarnwick::Command getReqInventoryExtend(const std::string& nickname, int price);
    // Same purpose as the function above but with the email in front, so the two are not
    // interchangeable by argument list.
    static tarnwick::Command getReqInventoryExtendForCash(const std::string& email, const std::string& nickname,
                                                          int price);

    // Monster
    static tarnwick::Command getReqGetMonsterFromId(int monsterId);
    // Here the nickname comes last, while most character requests start with it.
    static tarnwick::Command getReqGetMonsterFromDungeonEnter(int dungeonId, int level, const std::string& nickname);
    static tarnwick::Command getReqGetMonsterFromEnterInfinite(int step, const std::string& nickname);
    static tarnwick::Command getReqGetMonsterDropItemList(int monsterId, bool lucky);
    static tarnwick::Command getReqGetInfiniteReward(int step);

    // Item
    static tarnwick::Command getReqGetItemInfoFromItemId(int itemId);
    static tarnwick::Command getReqMyInventoryItemList(const std::string& nickname);
    static tarnwick::Command getReqMyWareHouseItemList(const std::string& email);
    // Expects uids of items, not item ids; both are plain ints, so the compiler will not notice a
    // mix-up.
    static tarnwick::Command getReqCharacterEquipmentsInfo(const std::vector<int>& uids);
    // One count is shared by all ids. Items with different amounts need a call for each amount.
    static tarnwick::Command getReqGetItem(const std::string& nickname, const std::vector<int>& itemIds, int count);
    // Of each element only the item id and count are used, so the uid can be left unset for goods
    // that are not owned yet.
    static tarnwick::Command getReqBuyItemGameShop(const std::vector<user_items>& items, const std::string& email,
                                                   const std::string& nickname, int totalPrice);
    // The total is sent as given and is not calculated from the items, so it must be brought up to
    // date whenever the list changes.
    static tarnwick::Command getReqItemSale(const std::vector<user_items>& items, const std::string& nickname,
                                            int totalPrice);
    // The two lists have the same type and their order matters: the character's inventory first,
    // then the storage. Swapped, they would exchange the contents of both.
    static tarnwick::Command getReqItemArrange(const std::vector<user_items>& inventory,
                                               const std::vector<user_items>& storage, const std::string& email,
                                               const std::string& nickname);
    static tarnwick::Command getReqSwordSocketInstall(int swordUid, const std::vector<user_items>& jewels);
    static tarnwick::Command getReqSwordSocketDelete(int swordUid, const std::vector<int>& jewelItemIds);
    // The price is unsigned here but is sent as a signed int, which halves the usable range.
    static tarnwick::Command getReqBuyItemCashShop(const std::string& email, const std::string& nickname, int itemId,
                                                   unsigned price, int count);
    static tarnwick::Command getReqUsePotion(const std::string& nickname, int uid, int itemId);
    // The count of each element is the amount to use, except for the revive item, which is sent as
    // one. An empty list is allowed.
    static tarnwick::Command getReqItemUse(const std::vector<user_items>& items);
    static tarnwick::Command getReqUseCoupon(const std::string& email, const std::string& nickname,
                                             const std::string& couponNumber);

    // Data
    static tarnwick::Command getReqDungeonExploreDone(const std::string& email, const std::string& nickname,
                                                      const std::vector<int>& itemIds, int count, int dungeonId,
                                                      const std::string& enterDate, int defeatedMonsters, int money,
                                                      int level);
    // Unlike the ordinary dungeon result, this takes at most one kind of loot. Pass zero or less
    // as itemId when there is none.
    static tarnwick::Command getReqInfiDungeonExploreDone(const std::string& email, const std::string& nickname,
                                                          int itemId, int count, int step, const std::string& enterDate,
                                                          int money, int level);
    // The dungeon id comes first here, whereas the functions above start with the email.
    static tarnwick::Command getReqDungeonExploreFindBox(int dungeonId, const std::string& email,
                                                         const std::string& nickname);
    static tarnwick::Command getReqDungeonExploreExp(int dungeonId, const std::string& nickname, int level);
    // Needs uid, item id and count filled in for each ingredient.
    static tarnwick::Command getReqItemMix(const std::vector<user_items>& ingredients, const std::string& email,
                                           const std::string& nickname);
    // The order of the ints is item id, uid, stone uid, stone id and then, after the flag, the
    // protecting stone's uid.
    static tarnwick::Command getReqTrySwordPlus(const std::string& nickname, int itemId, int uid, int stoneUid,
                                                int stoneId, bool lucky, int protectStoneUid);
    static tarnwick::Command getReqRandomBoxOpen(const std::string& email, const std::string& nickname, int boxItemId,
                                                 int boxUid);
    static tarnwick::Command getReqLevelUpReward(const std::string& email, const std::string& nickname, int level);
    static tarnwick::Command getReqVersionChk(const std::string& email, tarnwick::MARKET_INFO market,
                                              const std::string& clientVersion);

    // Colosseum
    static tarnwick::Command getReqColosseumUserList(int sort, int indexStart, int indexEnd);
    static tarnwick::Command getReqColosseumSearch(const std::string& searchWord, int indexStart, int indexEnd);
    // The last list is the exception to the encoding rule: it takes plain nicknames, while the
    // first argument is already encoded.
    static tarnwick::Command getReqQuickMatch(const std::string& nickname, int level, int colosseumPoint, bool isChaos,
                                              const std::vector<std::string>& foughtNicknames);
    // Pass winner and loser by outcome, not by who is the player; the player is named separately
    // by the first argument.
    static tarnwick::Command getReqColosseumCombatResult(const std::string& myNickname, const std::string& winner,
                                                         int winnerLevel, const std::string& loser, int loserLevel,
                                                         const std::string& date, bool isChaos);
    static tarnwick::Command getReqGetColosseumUserInfo(const std::string& nickname);
    static tarnwick::Command getReqColosseumLetterNew(const std::string& nickname);
    static tarnwick::Command getReqColosseumLetter(const std::string& nickname, int type, int indexStart, int indexEnd);
    // Five of the values are easy to misplace: three ints lead, then two strings, with the type at
    // the very end.
    static tarnwick::Command getReqColosseumLetterConfirm(int uid, int letterConfirm, int rewardConfirm,
                                                          const std::string& email, const std::string& nickname,
                                                          int type);

    // Quest
    static tarnwick::Command getReqMyQuest(const std::string& email, const std::string& nickname);
    static tarnwick::Command getReqAcceptQuest(const std::string& email, const std::string& nickname, int questId);
    static tarnwick::Command getReqGiveUpQuest(const std::string& email, const std::string& nickname, int questId);
    // Besides its arguments this uses the language setting of the current user, as do
    // getReqMyQuest and getReqNotRewardClearQuest, so that setting must be in place before the
    // call.
    static tarnwick::Command getReqSendOnGoingQuestMission(const std::string& email, const std::string& nickname,
                                                           int questId, int targetId);
    static tarnwick::Command getReqNotRewardClearQuest(const std::string& email, const std::string& nickname);
    // The uid comes before the quest id, and both are ints, so a swapped call would still compile.
    static tarnwick::Command getReqQuestReward(const std::string& email, const std::string& nickname, int uid,
                                               int questId, int rewardItemId);
};
