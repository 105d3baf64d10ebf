/*
 * Pins the protobuf schema to exact bytes on the wire. Each row of EXAMPLES pairs a message in
 * text format with its expected serialization; the first test creates the type by name through the
 * generated pool, compares the bytes written, then parses them back and compares the contents. The
 * second test checks which envelopes count as complete. Because types are looked up by name at run
 * time, a message family that was not linked in makes newMessage throw instead of breaking the
 * build.
 */
#include "Engine/Log.h"
// Names no message family on purpose: each must be in the program without being referred to.
#include "Network/proto/BaseCommand.pb.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include <memory>
#include <sstream>

namespace {

namespace pb = google::protobuf;

// Expects bytes separated by blanks, as in "08 AC 02", and stops at the first token that is not a
// hexadecimal number.
std::string fromHex(const std::string& hex)
{
    std::istringstream digits(hex);
    std::string bytes;
    // Reading into an int makes the stream parse a number; a char would take a single digit as a
    // character.
    for (int byte = 0; digits >> std::hex >> byte;)
        bytes += static_cast<char>(byte);
    return bytes;
}

// Nested types are named with a dot, as in "ResGetOptionsInfo.Options". The prototype belongs to
// the factory, while the object from New() belongs to the caller.
std::unique_ptr<pb::Message> newMessage(const std::string& type)
{
    const auto* descriptor = pb::DescriptorPool::generated_pool()->FindMessageTypeByName("tarnwick." + type);
    if (!descriptor)
        throw std::runtime_error("no message " + type);
    return std::unique_ptr<pb::Message>(pb::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
}

struct Example
{
    std::string type;
    std::string text;
    std::string hex;
};

/// A payload in an envelope of the given family, from the account "abc".
Example enveloped(int family, const std::string& name, const std::string& fields, const std::string& hex)
{
    // Must be a single digit, since it is pasted behind a 0 to form one hexadecimal byte. Text
    // format accepts the number in place of the enum name, so 1 means the same as USER.
    const std::string number = std::to_string(family);
    return {"Command", "commandType: " + number + " email: 'abc' [tarnwick." + name + ".cmd] {" + fields + "}",
            "08 0" + number + " 12 03 61 62 63 " + hex};
}

// A negative integer is extended to 64 bits before it is written as a varint: nine bytes of seven
// bits each, and a tenth for the last bit. The leading blank lets it follow a tag directly. It
// must stay above EXAMPLES, which copies it during initialization.
const std::string MINUS_ONE = " FF FF FF FF FF FF FF FF FF 01";

// Enveloped rows mainly pin extension numbers: the tag A2 F7 04 of ReqLogout is 80802, which is
// 10100 * 8 + 2, field 10100 with a length-delimited value. Bare rows pin field numbers and types.
// ReqCharacterCreate and ReqCharacterDelete take the same text but number their two fields the
// other way round; hp: 0 is still written because it was set; item_uid: [7, 300] repeats its tag
// for each element; 5000000000 needs a 64-bit field. Fields are written in the order of their
// numbers, not of the text.
const Example EXAMPLES[] = {
    {"Command", "commandType: USER email: ''", "08 01 12 00"},
    enveloped(1, "ReqLogout", "email: 'abc'", "A2 F7 04 05 0A 03 61 62 63"),
    enveloped(1, "ReqAlive", "", "92 F7 04 00"),
    enveloped(1, "ReqFacebookFriendsInvite", "fb_id: 'abc'", "82 F8 04 05 12 03 61 62 63"),
    {"ReqChangePassword", "email: '' newPassword: '' oldPassword: ''", "0A 00 12 00 1A 00"},

    enveloped(2, "ReqGetCharacterList", "email: 'abc'", "8A E2 09 05 0A 03 61 62 63"),
    {"ResGetCharacterInfoNickname", "result_id: FAIL", "D0 01 01"},
    {"ReqCharacterCreate", "email: 'e' nickname: 'n'", "0A 01 65 12 01 6E"},
    {"ReqCharacterDelete", "email: 'e' nickname: 'n'", "0A 01 6E 12 01 65"},
    {"ReqChangeHp", "hp: 0", "10 00"},
    {"ReqUpdateGold", "nickname: '' gold: 1 exp: 2", "0A 00 10 01 30 02"},
    {"ResRecoveryUse", "result_msg: NOT_READY_FOR_TIME", "20 07"},
    {"ResInventoryExtend", "resultd_id: FAIL", "08 01"},

    enveloped(3, "ReqItemUse", "items { uid: 1234 count: 1 }", "BA D3 0E 07 0A 05 08 D2 09 10 01"),
    enveloped(3, "ReqSetEquipmentsSwordOptions", "uid: 7", "8A D5 0E 02 08 07"),
    enveloped(3, "ReqCharacterEquipmentsInfo", "item_uid: 7", "AA D6 0E 02 08 07"),
    enveloped(3, "ReqUseCoupon", "", "CA DF 0E 00"),
    enveloped(3, "ReqSwordSocketDelete", "", "F2 D6 0E 00"),
    enveloped(3, "ReqUsePotion", "", "B2 D9 0E 00"),
    {"ReqMyInventoryItemList", "nickname: 'YWJj'", "0A 04 59 57 4A 6A"},
    {"ReqSwordSocketInstall", "sword_uid: 7 jewel_item_id { uid: 100 item_id: 72 }", "08 07 12 04 08 64 10 48"},
    {"ResGetOptionsInfo.Options", "option_id: 1 attach_probablity: 2", "10 01 40 02"},
    {"ReqBuyItemCashShop", "item_id: 146 price: 5 count: 5000", "18 92 01 20 05 28 88 27"},
    {"ReqCharacterEquipmentsInfo", "item_uid: [7, 300]", "08 07 08 AC 02"},
    {"ReqCharacterEquipmentsInfo", "item_uid: -1", "08" + MINUS_ONE},
    {"ResCharacterEquipmentsInfo.SwordInfos",
     "options_random {} options_default {} socket_items {} build_up_gold: 1 build_up_stone: 2",
     "52 00 5A 00 62 00 68 01 70 02"},
    {"ReqItemSale", "sale_price_total: 1500", "18 DC 0B"},
    {"ReqItemSale", "sale_price_total: -1", "18" + MINUS_ONE},
    {"ResUseCoupon", "result_id: SUCCESS result_msg: REQUEST_SUCCESS rewardItems { item_id: 85 count: 5 }",
     "08 00 10 00 1A 04 18 55 20 05"},
    {"ReqUsePotion", "nickname: 'YWJj' uid: 7 item_id: 85", "0A 04 59 57 4A 6A 10 07 18 55"},

    enveloped(4, "ResGetMonsterFromDungeonEnter", "reuslt_id: FAIL image_type: 2", "C2 C4 13 05 08 01 90 01 02"),

    enveloped(5, "ReqDungeonExploreDone", "", "8A B6 18 00"),
    enveloped(5, "ResDungeonExploreDone", "", "92 B6 18 00"),
    enveloped(5, "ReqTrySwordPlus", "", "BA B5 18 00"),
    enveloped(5, "ResTrySwordPlus", "", "C2 B5 18 00"),
    enveloped(5, "ReqGetExpFromLevel", "exp: 5", "9A B5 18 02 10 05"),
    {"ReqInfiDungeonExploreDone", "items { item_id: 7 count: 2 }", "2A 04 18 07 20 02"},
    {"ReqDungeonExploreDone", "money: 5000000000", "38 80 E4 97 D0 12"},
    {"ReqItemMix", "item { uid: 1 item_id: 2 ea: 3 }", "1A 06 08 01 10 02 18 03"},
    {"ReqVersionChk", "market: HOLVANE_SHOP", "08 00"},

    enveloped(6, "ReqQuickMatch", "", "8A A6 1D 00"),
    enveloped(6, "ResColosseumLetterConfirm", "", "82 A7 1D 00"),
    {"ResQuickMatch", "result_id: FAIL", "88 01 01"},
    {"ResColosseumLetterNew", "result_id: SUCCESS new_letter: 1", "08 00 10 01"},
    {"ReqQuickMatch", "fought_user { nickname: '' }", "2A 02 0A 00"},

    enveloped(7, "ResNotRewardClearQuest", "notRewardClearQuest {} result_id: FAIL", "D2 97 22 04 08 01 12 00"),
};

TEST(Schema, MessagesHaveTheBytesThatTheServerExpects)
{
    for (const auto& [type, text, hex] : EXAMPLES) {
        SCOPED_TRACE(engine::concat(type, ": ", text));
        const auto written = newMessage(type);
        // Also fails when a required field is missing, so each text has to give them all, if only
        // as ''. ASSERT leaves the test at the first bad row, which the trace names.
        ASSERT_TRUE(pb::TextFormat::ParseFromString(text, written.get()));
        EXPECT_EQ(written->SerializeAsString(), fromHex(hex));

        const auto read = newMessage(type);
        ASSERT_TRUE(read->ParseFromString(fromHex(hex)));
        // Bytes that landed in an unknown field would show up here under a number instead of a
        // name.
        EXPECT_EQ(read->DebugString(), written->DebugString());
    }
}

TEST(Schema, AnEnvelopeIsCompleteOnlyWithItsOwnRequiredFieldsAndThoseOfItsPayload)
{
    // The value 8 is not in the enum, so the parser sets it aside as an unknown field and
    // commandType counts as missing. An unknown extension is set aside in the same way but leaves
    // nothing missing.
    const std::pair<const char*, bool> cases[] = {
        {"08 01 12 00", true},
        {"08 01 12 00 82 F1 04 00", true},  // an extension that no family declares
        {"08 01", false},                   // no e-mail
        {"08 08 12 00", false},             // no such family
        {"08 02 12 00 8A E2 09 00", false}, // ReqGetCharacterList without its e-mail
        {"08 07 12 00 E2 97 22 00", false}, // ResQuestReward without isLevelUp
    };
    for (const auto& [hex, complete] : cases) {
        tarnwick::Command command;
        // The partial parse accepts missing required fields, which leaves the verdict to
        // IsInitialized(); that also looks into the payload.
        ASSERT_TRUE(command.ParsePartialFromString(fromHex(hex))) << hex;
        EXPECT_EQ(command.IsInitialized(), complete) << hex;
    }
}

} // namespace
