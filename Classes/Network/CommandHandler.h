/*
 * Gives game code one shared object for talking to the server, reached through commands() or
 * getInstance(). A send operation builds a message and passes it to the network manager, which the
 * constructor has already set. In the other direction, parse() turns received bytes into a
 * Command, and onCommand() raises a Command to the reply handler kept in Delivery. start() and
 * stop() control a worker thread that neither path depends on. The message types are only declared
 * ahead, so including this header does not pull in the generated protobuf code.
 */
#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

class CWarrior;
class NetworkManager;
// A scoped enum has int as its underlying type unless told otherwise, so this declaration is
// enough to pass a code by value. Naming a particular code needs RequestCode.h.
enum class RequestCode;
struct user_items;

namespace tarnwick {
// Incomplete here, which suffices for references and for declaring parse(). Code that calls
// parse() needs the full type from BaseCommand.pb.h.
class Command;
// An unscoped enum can be declared ahead only with its underlying type written out, and that type
// must agree with the full definition.
enum MARKET_INFO : int;
} // namespace tarnwick

/// The game's way to the server. A send operation takes nicknames as plain text, queues its request and returns at
/// once; the reply comes back as a notification (see ReplyAwaiter).
class CommandHandler
{
public:
    // Creates the object on the first call; the language guarantees that simultaneous first calls
    // still create just one. It is never deleted, so the pointer remains valid until the process
    // ends, and callers must not delete it.
    static CommandHandler* getInstance();
    // Defined in the source file because the unique_ptr can delete a Delivery only where that type
    // is complete. It ends the worker before the members go.
    ~CommandHandler();

    // The manager is borrowed and not owned, so it must outlive its use here. It must not be null
    // when a send operation runs, because send() dereferences it directly.
    void setNetworkManager(NetworkManager* networkManager) { m_networkManager = networkManager; }

    /// The handler's worker thread, which idles: nothing queues work for it.
    void start();
    // Waits until the worker has ended, and does nothing if there is none. start() may be called
    // again afterwards. Do not call this from the worker itself, since a thread cannot join
    // itself.
    void stop();
    // True from start() until stop() has joined the thread. It reports whether a thread remains to
    // be joined, not whether its loop is still turning.
    bool activityisRunning() const;

    /// Nothing if the bytes do not decipher or are no envelope. One that merely lacks a required field is returned.
    static std::optional<tarnwick::Command> parse(const std::string& ciphertext);

    /// Hands a reply to the dispatcher. Called on the connection's thread.
    void onCommand(tarnwick::Command& reply);

    // Encoding twice adds a second layer, so give the send operations that encode a nickname the
    // plain one and not a result of this method.
    static std::string toBase64(const std::string& bytes);
    /// A text that is not Base64 comes back unchanged.
    static std::string fromBase64(const std::string& text);

    // Account
    void sendCommand_ReqLogin(const std::string& email, const std::string& password, const std::string& osType,
                              const std::string& osVersion, const std::string& device, tarnwick::MARKET_INFO market,
                              const std::string& clientVersion, const std::string& pushToken);
    void sendCommand_ReqSignUp(const std::string& email, const std::string& password, const std::string& osType,
                               const std::string& osVersion, const std::string& device, tarnwick::MARKET_INFO market,
                               const std::string& clientVersion);
    void sendCommand_ReqSignUpGoogle(const std::string& email, const std::string& password, const std::string& osType,
                                     const std::string& osVersion, const std::string& device,
                                     tarnwick::MARKET_INFO market, const std::string& clientVersion,
                                     const std::string& gmail, const std::string& gpgAuthToken);
    void sendCommand_ReqLogout(const std::string& email);
    void sendCommand_ReqFindPassword(const std::string& email);
    void sendCommand_ReqChangePassword(const std::string& email, const std::string& newPassword,
                                       const std::string& oldPassword);
    void sendCommand_ReqCashDecrease(const std::string& email, int cash);
    void sendCommand_ReqPushAlram(const std::string& email, int push);
    void sendCommand_ReqNews(const std::string& email, tarnwick::MARKET_INFO market);
    void sendCommand_ReqKaKaoInvite(const std::string& email);
    void sendCommand_ReqServerTime(const std::string& email, const std::string& nickname);
    void sendCommand_ReqFacebookFriendsInvited(const std::string& email, const std::string& fbId);
    // Use this overload when the invited friend is known. The shorter one above sends only the
    // player's own email and id.
    void sendCommand_ReqFacebookFriendsInvited(const std::string& email, const std::string& fbId,
                                               const std::string& friendFbId, const std::string& friendInviteId,
                                               const std::string& friendNickname);

    // Character
    void sendCommand_ReqCharacterList(const std::string& email);
    void sendCommand_ReqCharacterCreate(const std::string& email, const std::string& nickname, int slot);
    void sendCommand_ReqCharacterDelete(const std::string& email, const std::string& nickname);
    void sendCommand_ReqCharacterUpdate(const CWarrior& character);
    void sendCommand_ReqExpIncrease(const std::string& nickname, int exp);
    void sendCommand_ReqGetCharacterColosseumRecord(const std::string& nickname);
    void sendCommand_ReqGetCharacterInfoNickname(const std::string& nickname);
    void sendCommand_ReqChangeHp(const std::string& nickname, int hp);
    void sendCommand_ReqChangeWearSword(const std::string& nickname, int swordUid);
    void sendCommand_ReqChangeWearArmor(const std::string& nickname, int armorUid);
    void sendCommand_ReqTicketUse(const std::string& nickname, const std::string& time);
    void sendCommand_ReqRecoveryUse(const std::string& nickname, const std::string& time);
    void sendCommand_ReqChangeTutorial(const std::string& email, const std::string& nickname, int tutorial);
    void sendCommand_ReqInventoryExtend(const std::string& nickname, int price);
    void sendCommand_ReqInventoryExtendForCash(const std::string& email, const std::string& nickname, int price);

    // Monster
    void sendCommand_ReqGetMonsterFromId(int monsterId);
    void sendCommand_ReqGetMonsterFromDungeonEnter(int dungeonId, int level, const std::string& nickname);
    void sendCommand_ReqGetMonsterFromEnterInfinite(int step, const std::string& nickname);
    void sendCommand_ReqGetMonsterDropItemList(int monsterId, bool lucky);
    void sendCommand_ReqGetInfiniteReward(int step);

    // Item
    void sendCommand_ReqGetItemInfoFromItemId(int itemId);
    void sendCommand_ReqMyInventoryItemList(const std::string& nickname);
    void sendCommand_ReqMyWareHouseItemList(const std::string& email);
    void sendCommand_ReqCharacterEquipmentsInfo(const std::vector<int>& uids);
    void sendCommand_ReqGetItem(const std::string& nickname, const std::vector<int>& itemIds, int count);
    // The caller adds up totalPrice; it is not derived from the items on the way out.
    void sendCommand_ReqBuyItemGameShop(const std::vector<user_items>& items, const std::string& email,
                                        const std::string& nickname, int totalPrice);
    void sendCommand_ReqItemSale(const std::vector<user_items>& items, const std::string& nickname, int totalPrice);
    void sendCommand_ReqItemArrange(const std::vector<user_items>& inventory, const std::vector<user_items>& storage,
                                    const std::string& email, const std::string& nickname);
    void sendCommand_ReqSwordSocketInstall(int swordUid, const std::vector<user_items>& jewels);
    void sendCommand_ReqSwordSocketDelete(int swordUid, const std::vector<int>& jewelItemIds);
    void sendCommand_ReqBuyItemCashShop(const std::string& email, const std::string& nickname, int itemId,
                                        unsigned price, int count);
    void sendCommand_ReqUsePotion(const std::string& nickname, int uid, int itemId);
    void sendCommand_ReqItemUse(const std::vector<user_items>& items);
    void sendCommand_ReqUseCoupon(const std::string& email, const std::string& nickname,
                                  const std::string& couponNumber);

    // Data
    void sendCommand_ReqDungeonExploreDone(const std::string& email, const std::string& nickname,
                                           const std::vector<int>& itemIds, int count, int dungeonId,
                                           const std::string& enterDate, int defeatedMonsters, int money, int level);
    void sendCommand_ReqInfiDungeonExploreDone(const std::string& email, const std::string& nickname, int itemId,
                                               int count, int step, const std::string& enterDate, int money, int level);
    void sendCommand_ReqDungeonExploreFindBox(int dungeonId, const std::string& email, const std::string& nickname);
    void sendCommand_ReqDungeonExploreExp(int dungeonId, const std::string& nickname, int level);
    void sendCommand_ReqItemMix(const std::vector<user_items>& ingredients, const std::string& email,
                                const std::string& nickname);
    // Mind the order: item id before uid for the sword, but uid before id for the stone.
    void sendCommand_ReqTrySwordPlus(const std::string& nickname, int itemId, int uid, int stoneUid, int stoneId,
                                     bool lucky, int protectStoneUid);
    void sendCommand_ReqRandomBoxOpen(const std::string& email, const std::string& nickname, int boxItemId, int boxUid);
    void sendCommand_ReqLevelUpReward(const std::string& email, const std::string& nickname, int level);
    void sendCommand_ReqVersionChk(const std::string& email, tarnwick::MARKET_INFO market,
                                   const std::string& clientVersion);

    // Colosseum
    void sendCommand_ReqColosseumUserList(int sort, int indexStart, int indexEnd);
    void sendCommand_getReqColosseumSearch(const std::string& searchWord, int indexStart, int indexEnd);
    // The entries of foughtNicknames are not encoded on the way, in contrast to nickname.
    void sendCommand_getReqQuickMatch(const std::string& nickname, int level, int colosseumPoint, bool isChaos,
                                      const std::vector<std::string>& foughtNicknames);
    void sendCommand_getReqColosseumCombatResult(const std::string& myNickname, const std::string& winner,
                                                 int winnerLevel, const std::string& loser, int loserLevel,
                                                 const std::string& date, bool isChaos);
    void sendCommand_getReqGetColosseumUserInfo(const std::string& nickname);
    void sendCommand_getReqColosseumLetterNew(const std::string& nickname);
    void sendCommand_getReqColosseumLetter(const std::string& nickname, int type, int indexStart, int indexEnd);
    void sendCommand_getReqColosseumLetterConfirm(int uid, int letterConfirm, int rewardConfirm,
                                                  const std::string& email, const std::string& nickname, int type);

    // Quest
    void sendCommand_ReqMyQuest(const std::string& email, const std::string& nickname);
    void sendCommand_ReqAcceptQuest(const std::string& email, const std::string& nickname, int questId);
    void sendCommand_ReqGiveUpQuest(const std::string& email, const std::string& nickname, int questId);
    void sendCommand_ReqSendOnGoingQuestMission(const std::string& email, const std::string& nickname, int questId,
                                                int targetId);
    void sendCommand_ReqNotRewardClearQuest(const std::string& email, const std::string& nickname);
    void sendCommand_ReqQuestReward(const std::string& email, const std::string& nickname, int uid, int questId,
                                    int rewardItemId);

private:
    // Holds the reply handler, event, queue and thread. Its definition stays in the source file,
    // so changing those members does not recompile the users of this header.
    struct Delivery;

    // Private, so getInstance() is the only way to obtain a handler. It connects the reply handler
    // to the event before any reply can be raised through this object.
    CommandHandler();
    void init();
    // The worker's loop. It looks at the stop token only between notifications, so stop() has to
    // queue one to wake it.
    void runActivity(const std::stop_token& stop);
    // command may be partly filled when this returns false, so its content counts only on true.
    // parse() keeps to that by returning nothing on failure.
    static bool decryptCommand(const std::string& ciphertext, tarnwick::Command& command);
    // The common exit of all send operations. The callers pass a freshly built message straight
    // in, so request should be relied on only for the duration of the call.
    void send(RequestCode code, const tarnwick::Command& request);

    std::unique_ptr<Delivery> m_delivery;
    NetworkManager* m_networkManager = nullptr;
};

// Shorthand for call sites, as in commands().sendCommand_ReqNews(email, market). Keep the result
// as a reference, not a copy: the unique_ptr member makes the class non-copyable.
inline CommandHandler& commands()
{
    return *CommandHandler::getInstance();
}
