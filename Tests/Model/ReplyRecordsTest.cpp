/*
 * Checks how server replies become records of the model. Each test writes a reply as protobuf
 * text, lets reply() parse it, hands it to a reader and compares the record, often with a
 * different number per field so that a swap shows. Names are Base64 in the reply and plain in the
 * record. Some readers run twice or over a filled record, to show what a reply replaces and what
 * it leaves.
 */
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandFactory.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Network/proto/ColosseumCommand.pb.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Network/proto/MonsterCommand.pb.h"
#include "Network/proto/QuestCommand.pb.h"
#include "Tests/Support/SessionTest.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

using namespace tarnwick;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

using ReplyRecords = support::SessionTest;

/// "QXJh" is the Base64 of "Ara".
template <class Reply>
Reply reply(const std::string& text)
{
    // Text that does not parse fails the test, but a message is still returned: ASSERT_TRUE would
    // not compile in a function with a return value.
    Reply message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return message;
}

TEST_F(ReplyRecords, ACharacterTakesEveryFigureButItsCharges)
{
    // Split around ticket and recovery, so that the same text serves as input and as expected
    // output. The fields stand in the order in which ShortDebugString() prints them.
    const std::string before = "slot: 2 hp: 3 total_hp: 4 level: 5 exp: 6 win: 7 lose: 8 chaos: 9 wear_sword: 10 "
                               "wear_armor: 11 tutorial: 12 default_power: 13 ";
    const std::string after = R"( ticket_use_time: "t" recovery_use_time: "r" money: 18)";
    const std::string figures = "nickname: 'QXJh' " + before + "ticket: 14 recovery: 15" + after;

    const auto list = toWarriors(reply<ResGetCharacterList>("characterInfo {" + figures + "} characterInfo {}"));
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0].getNickName(), "Ara");
    // The reply brings 14 and 15, yet neither is taken over.
    EXPECT_EQ(list[0].getTicket() + list[0].getRecovery(), 0);

    CWarrior character;
    // A value other than 0, to tell a kept charge from one that was reset.
    character.setTicket(1);
    readCharacter(reply<ResGetCharacterInfoNickname>(figures), character);
    // Writing the character back as a request compares its fields in one go: ticket is still 1,
    // not 14, and recovery 0, not 15.
    EXPECT_EQ(CommandFactory::getReqCharacterUpdate(character).GetExtension(ReqCharacterUpdate::cmd).ShortDebugString(),
              R"(nickname: "Ara" )" + before + "ticket: 1 recovery: 0" + after);
}

TEST_F(ReplyRecords, ItemListsAreReplacedAndSortedByType)
{
    std::string items;
    for (int type = 1; type <= 7; ++type)
        items += "items { uid: " + std::to_string(type) + " type: " + std::to_string(type) +
                 " nickname: 'QXJh' item_id: 30 count: 40 location: 50 }";

    CWarrior character;
    // Must be gone at the end, though the warehouse reply brings no sword details.
    user().addUser_warehouse_detail_sword({});
    // The second round would double the lists if a reader appended without clearing.
    for (int round = 0; round < 2; ++round) {
        readInventory(reply<ResMyInventoryItemList>(items), character);
        readWarehouse(reply<ResMyWareHouseItemList>(items), user());
    }
    EXPECT_THAT(uidsOf(character.getUser_item()), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    // Types 1 and 6 are both swords in the inventory, but the warehouse puts only type 1 there.
    // Type 7 shows up in the whole list and in none of the four tabs checked.
    EXPECT_THAT(uidsOf(character.getUser_sword()), ElementsAre(1, 6));
    EXPECT_THAT(uidsOf(character.getUser_material()), ElementsAre(2, 5));
    EXPECT_THAT(uidsOf(character.getUser_etc()), ElementsAre(3));
    EXPECT_THAT(character.getUser_supplies(), ElementsAre(FieldsAre(4, "Ara", 30, 40, 50, 4)));

    EXPECT_EQ(user().getUser_warehouse_item(), character.getUser_item());
    EXPECT_THAT(uidsOf(user().getUser_warehouse_sword()), ElementsAre(1));
    EXPECT_THAT(user().getUser_warehouse_detail_sword(), IsEmpty());
}

TEST_F(ReplyRecords, ASwordListsItsDefaultOptionsFirstWhicheverReplyBringsIt)
{
    // Attribute 3 is the random option, 1 and 2 are the defaults. The merged list must run 1, 2,
    // 3, and it stores each option as value and then attribute.
    const std::string fields = "uid: 70 options_random { attribute: 3 value: 30 } socket_items { jewelry_item_id: 67 } "
                               "options_default { attribute: 1 value: 10 } options_default { attribute: 2 value: 20 }";
    CWarrior owner;
    readSwords(reply<ResCharacterEquipmentsInfo>("sword_info { build_up_gold: 500 " + fields + "}"), owner);
    EXPECT_EQ(owner.getUser_detail_sword().at(0).build_up_gold, 500);

    CWarrior opponent;
    // A sword that is already there and must be replaced, since one sword is expected afterwards.
    opponent.addUser_detail_sword({.uid = 1});
    // This reply has the sword's fields at its top level, beside the uid of the worn sword, and
    // not in a sword_info.
    readOpponent(reply<ResQuickMatch>("wear_sword_uid: 70 " + fields), opponent);
    EXPECT_EQ(opponent.getWear_sword(), 70);

    for (const auto& swords : {owner.getUser_detail_sword(), opponent.getUser_detail_sword()}) {
        ASSERT_EQ(swords.size(), 1U);
        EXPECT_THAT(swords[0].options_all, ElementsAre(FieldsAre(10, 1), FieldsAre(20, 2), FieldsAre(30, 3)));
        EXPECT_THAT(swords[0].socket_items, ElementsAre(67));
    }
}

TEST_F(ReplyRecords, AMonsterAndItsDropsDoNotOverwriteEachOther)
{
    CMonster monster;
    // The drops are read first, so that readMonster() would be caught clearing them.
    readDrops(reply<ResGetMonsterDropItemList>("money: 9 items { item_id: 33 } items { item_id: 4 }"), monster);
    readMonster(reply<ResGetMonsterFromDungeonEnter>("name: 'QXJh' info: 'not Base64!' hp: 50"), monster);
    EXPECT_THAT(monster.getItem_list(), ElementsAre(33, 4));

    // No items in the reply means an empty list, not the old one, while name and info must stay.
    readDrops(reply<ResGetMonsterDropItemList>("money: 3"), monster);
    EXPECT_THAT(monster.getItem_list(), IsEmpty());
    EXPECT_EQ(monster.getGold(), 3);
    // The info is not valid Base64 and is then kept as it came.
    EXPECT_EQ(monster.getName() + ", " + monster.getInfo(), "Ara, not Base64!");
}

TEST_F(ReplyRecords, QuestsGoToTheListOfTheirState)
{
    CWarrior character;
    // The first reply brings no available quest, so this one must go.
    character.addUser_available_quest({});
    readQuests(
        reply<ResMyQuest>("onGoingQuest { title: 'QXJh' rewardItem { item_id: 77 item_name: 'QXJh' count: 2 } "
                          "  onGoingQuestMission { target_id: 1 content: 'QXJh' require_count: 5 ongoing_count: 3 }"
                          "} clearQuest { quest_id: 8 }"),
        character);
    // Another kind of reply, which fills its own list. The running and completed quests of the
    // first are checked only after it and must still be there.
    readQuests(reply<ResNotRewardClearQuest>("notRewardClearQuest { uid: 90 questMission { target_id: 1 count: 5 } }"),
               character);

    EXPECT_THAT(character.getUser_available_quest(), IsEmpty());
    EXPECT_EQ(character.getUser_completed_quest().at(0).quest_id, 8);
    const quest_info& running = character.getUser_inprogress_quest().at(0);
    EXPECT_EQ(running.title, "Ara");
    EXPECT_THAT(running.missions, ElementsAre(FieldsAre(1, "Ara", 5, 3, 0)));
    EXPECT_THAT(running.reward_items, ElementsAre(FieldsAre(77, "Ara", 2)));
    const quest_info& cleared = character.getUser_notrewardclear_quest().at(0);
    EXPECT_EQ(cleared.uid, 90);
    // In this reply count is the required number, so 5 lands where require_count does above; the
    // text is empty and the progress 0.
    EXPECT_THAT(cleared.missions, ElementsAre(FieldsAre(1, "", 5, 0, 0)));
}

TEST_F(ReplyRecords, ColosseumTextsAreDecodedButNotTheTimeOfALetter)
{
    EXPECT_THAT(toRanking(reply<ResColosseumSearch>("user_info { nickname: 'QXJh' level: 1 colosseum_point: 2 chaos: 3 "
                                                    "sword_item_id: 4 sword_plus: 5 sword_item_name: 'QXJh' }")),
                ElementsAre(FieldsAre("Ara", 1, 2, 3, 4, 5, "Ara")));

    const letter_info letter =
        toLetters(
            reply<ResColosseumLetter>("letter { title: 'QXJh' send_time: '2024' reward { item_id: 85 count: 2 } }"))
            .at(0);
    // "2024" would also pass as Base64, so decoding it by mistake would change the text.
    EXPECT_EQ(letter.title + " " + letter.send_time, "Ara 2024");
    EXPECT_THAT(letter.reward, ElementsAre(FieldsAre(85, 2)));
}

} // namespace
