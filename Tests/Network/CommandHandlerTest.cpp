/*
 * Sends requests through the command handler and compares the resulting envelopes and log codes
 * with a table. Each row holds a call, the code for the stored log and the envelope as short text;
 * describe() brings a real envelope into that form. One test runs the rows in order and looks at
 * the newest log entry after each. The other starts and stops the handler's worker.
 */
#include "Network/CommandHandler.h"
#include "Manager/DBManager.h"
#include "Model/User.h"
#include "Network/proto/BaseCommand.pb.h"
#include "Tests/Support/SessionTest.h"

#include <cstring>

namespace {

using Commands = support::SessionTest;

// One row of the table. "arg" is the address passed in the call and "account" that of the user, so
// the expected text shows which of the two a request puts into the envelope and which into its own
// part.
struct Case
{
    std::function<void(CommandHandler&)> send;
    // Compared with cmdtype in the stored log. It does not identify a request: colosseum search
    // and quick match share 21.
    int code;
    /// With "NICK" for the Base64 of "nick".
    std::string envelope;
};

std::string describe(const tarnwick::Command& envelope)
{
    // Turns "[tarnwick.ReqItemUse.cmd] { ... }" into "ReqItemUse { ... }". Without the quotes an
    // empty string leaves nothing behind its field name, hence the two spaces after push_token. A
    // name sent plain stays "nick", so the capitals show that it was encoded.
    std::string text = envelope.ShortDebugString();
    for (const auto& [from, to] : {std::pair{"bmljaw==", "NICK"}, {"\"", ""}, {"[tarnwick.", ""}, {".cmd]", ""}}) {
        // The search goes on at the place of the replacement, so a replacement must not contain
        // its own pattern, or the loop would not end.
        for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos;)
            text.replace(at, std::strlen(from), to);
    }
    return text;
}

// ReqItemUse sends count 1 for the revive item, not its 5, and the whole count 2 for the other;
// ReqItemArrange sends both counts unchanged. With no items ReqItemUse leaves its part out
// altogether, while ReqCharacterEquipmentsInfo still sends an empty one.
const std::vector<user_items> ITEMS = {{.uid = 501, .item_id = ITEM_REVIVE, .count = 5},
                                       {.uid = 502, .item_id = 33, .count = 2}};

// The requests that do more than copy their arguments in order.
const Case CASES[] = {
    {[](auto& to) { to.sendCommand_ReqLogin("arg", "pw", "os", "9", "arm", tarnwick::GOOGLE, "1.2.0", ""); }, 1,
     "commandType: USER email: arg ReqLogin { email: arg password: pw os_type: os os_version: 9 device: arm "
     "market_info: GOOGLE push_token:  client_version: 1.2.0 language_type: en }"},
    {[](auto& to) { to.sendCommand_ReqFindPassword("arg"); }, 50,
     "commandType: USER email: account ReqFindPassword { email: arg }"},
    {[](auto& to) { to.sendCommand_ReqServerTime("arg", "nick"); }, 73,
     "commandType: USER email: arg ReqServerTime { nickname: nick }"},
    {[](auto& to) { to.sendCommand_ReqFacebookFriendsInvited("arg", ""); }, 75, "commandType: USER email: account"},
    {[](auto& to) { to.sendCommand_ReqFacebookFriendsInvited("arg", "me"); }, 75,
     "commandType: USER email: account ReqFacebookFriendsInvite { fb_id: me }"},
    {[](auto& to) { to.sendCommand_ReqFacebookFriendsInvited("arg", "me", "you", "inv", "nick"); }, 75,
     "commandType: USER email: account ReqFacebookFriendsInvite { email: arg fb_id: me "
     "friend { fb_id: you fb_invite_id: inv fb_nickname: NICK } }"},
    {[](auto& to) { to.sendCommand_ReqCharacterDelete("arg", "nick"); }, 7,
     "commandType: CHARACTER email: account ReqCharacterDelete { nickname: NICK email: arg }"},
    {[](auto& to) { to.sendCommand_ReqGetMonsterDropItemList(0, false); }, 11,
     "commandType: MONSTER email: account ReqGetMonsterDropItemList { monster_id: 0 lucky: false }"},
    {[](auto& to) { to.sendCommand_ReqCharacterEquipmentsInfo({}); }, 15,
     "commandType: ITEM email: account ReqCharacterEquipmentsInfo { }"},
    {[](auto& to) { to.sendCommand_ReqItemUse({}); }, 60, "commandType: ITEM email: account"},
    {[](auto& to) { to.sendCommand_ReqItemUse(ITEMS); }, 60,
     "commandType: ITEM email: account ReqItemUse { items { uid: 501 count: 1 } items { uid: 502 count: 2 } }"},
    {[](auto& to) { to.sendCommand_ReqItemArrange({ITEMS[0]}, {ITEMS[1]}, "arg", "nick"); }, 37,
     "commandType: ITEM email: account ReqItemArrange { email: arg nickname: NICK "
     "inven_item { uid: 501 item_id: 88 count: 5 } ware_iem { uid: 502 item_id: 33 count: 2 } }"},
    {[](auto& to) { to.sendCommand_ReqItemSale({}, "nick", -1); }, 34,
     "commandType: ITEM email: account ReqItemSale { nickname: NICK sale_price_total: -1 }"},
    {[](auto& to) {
         // Two equal drops stay two entries of count 1 and do not become one of count 2. The 1
         // before the dungeon id 2 is not sent, and the negative money goes out as it is.
         to.sendCommand_ReqDungeonExploreDone("arg", "nick", {3, 3}, 1, 2, "day", 4, -1, 6);
     },
     17,
     "commandType: DATA email: account ReqDungeonExploreDone { email: arg nickname: NICK dungeon_id: 2 enter_date: day "
     "items { item_id: 3 count: 1 } items { item_id: 3 count: 1 } depeat_monster: 4 money: -1 level: 6 }"},
    {[](auto& to) { to.sendCommand_ReqInfiDungeonExploreDone("arg", "nick", 0, 1, 2, "day", 3, 4); }, 19,
     "commandType: DATA email: account ReqInfiDungeonExploreDone { email: arg nickname: NICK step: 2 enter_date: day "
     "money: 3 level: 4 }"},
    {[](auto& to) { to.sendCommand_ReqRandomBoxOpen("arg", "nick", 140, 9001); }, 44,
     "commandType: DATA email: account ReqRandomBoxOpen { email: arg nickname: NICK box_uid: 9001 box_item_id: 140 }"},
    {[](auto& to) { to.sendCommand_getReqColosseumSearch("nick", 0, 99); }, 21,
     "commandType: COLOSSEUM email: account ReqColosseumSearch { search_word: nick index_start: 0 index_end: 99 }"},
    {[](auto& to) {
         // The names of the users already fought are encoded one by one, "abc" as YWJj, and true
         // becomes the number 1.
         to.sendCommand_getReqQuickMatch("nick", 5, 6, true, {"nick", "abc"});
     },
     21,
     "commandType: COLOSSEUM email: account ReqQuickMatch { nickname: NICK level: 5 colosseum_point: 6 is_chaos: 1 "
     "fought_user { nickname: NICK } fought_user { nickname: YWJj } }"},
    {[](auto& to) { to.sendCommand_ReqMyQuest("", "nick"); }, 53,
     "commandType: QUEST email: account ReqMyQuest { email:  nickname: NICK language_type: EN }"},
};

TEST_F(Commands, BuildTheEnvelopesThatTheServerExpects)
{
    // Stands in the envelope unless the request puts its own address there, as the login and the
    // server time request do.
    user().setUser_email("account");
    // The login sends the language as "en", the quest request in capitals.
    user().setUser_LanguageType("en");
    for (const Case& expected : CASES) {
        expected.send(commands());
        // Each call has to add an entry, or back() would show the one before.
        EXPECT_EQ(describe(loggedRequests().back()), expected.envelope);
        EXPECT_EQ(dataDB().loadSendMessageLog().back().cmdtype, expected.code) << expected.envelope;
    }
}

TEST_F(Commands, TheWorkerStartsOnceAndStops)
{
    // The second round shows that a stopped worker can be started again.
    for (int round = 0; round < 2; ++round) {
        commands().start();
        // Starting a running worker changes nothing: the one stop() below is enough.
        commands().start();
        EXPECT_TRUE(commands().activityisRunning());
        commands().stop();
        EXPECT_FALSE(commands().activityisRunning());
    }
}

} // namespace
