/*
 * Turns parsed server messages into the records and models that the game works with. The functions
 * at the bottom either return new records or write into a character, account or monster passed by
 * reference. They lean on the templates and generic lambdas above, which go by accessor names and
 * so fit any message with the same fields. convertAll walks the repeated fields and hands each
 * entry to a converter such as toItem or toSword. Swords also draw on the warrior and item
 * factories, so those must be usable before a sword is converted.
 */
#include "Model/ReplyRecords.h"

#include "Data/ItemFactory.h"
#include "Data/WarriorFactory.h"
#include "Model/User.h"
#include "Network/Base64.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Network/proto/ColosseumCommand.pb.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Network/proto/MonsterCommand.pb.h"
#include "Network/proto/QuestCommand.pb.h"
#include "Network/proto/UserCommand.pb.h"

// The schema repeats each record as a type of its own in every reply that carries it, hence the templates.
namespace {

// The one conversion that texts go through here. A text field that is read without it lands in the
// record exactly as it was received.
constexpr auto decoded = wire::fromBase64OrSame;

// Keeps the order and number of the entries; an empty field gives an empty vector. The record type
// is whatever `convert` returns, so a converter has to return by value: a reference type cannot be
// a vector's element.
template <class Entry, class Convert>
auto convertAll(const google::protobuf::RepeatedPtrField<Entry>& entries, Convert convert)
{
    std::vector<std::invoke_result_t<Convert, const Entry&>> records;
    records.reserve(entries.size());
    for (const Entry& entry : entries)
        records.push_back(convert(entry));
    return records;
}

// `Entry` is either one row of the character list or the whole reply about a single character,
// since both offer the same accessors. It writes into an existing object so that readCharacter can
// refresh a character without losing what is not set here.
template <class Entry>
void readFigures(const Entry& entry, CWarrior& character)
{
    character.setNickName(decoded(entry.nickname()));
    character.setSlot(entry.slot());
    character.setCurrent_hp(entry.hp());
    character.setTotal_hp(entry.total_hp());
    character.setLevel(entry.level());
    character.setExp(entry.exp());
    character.setWin(entry.win());
    character.setLose(entry.lose());
    character.setChaos(entry.chaos());
    character.setWear_sword(entry.wear_sword());
    character.setWear_armor(entry.wear_armor());
    character.setTutorial(entry.tutorial());
    character.setDefault_power(entry.default_power());
    character.setTicket_use_time(entry.ticket_use_time());
    character.setRecovery_use_time(entry.recovery_use_time());
    // The amount is kept as an int, so it has to lie within that type's range.
    character.setMoney(static_cast<int>(entry.money()));
    character.setExp_now(entry.exp_now());
    character.setExp_need(entry.exp_need());
    character.setColosseum_point(entry.colosseum_point());
    character.setRank(entry.colosseum_rank());
    character.setInventory_value(entry.inventory_value());
    character.setLevelup_reward(entry.levelup_reward());
    character.setWear_armor_item_id(entry.wear_armor_item_id());
    character.setServer_time(entry.server_time());
}

// Filled by position, so the order must follow the declaration of user_items. Most of the members
// are ints, and two of them swapped would still compile.
constexpr auto toItem = [](const auto& entry) {
    return user_items{entry.uid(),   decoded(entry.nickname()), entry.item_id(),
                      entry.count(), entry.location(),          entry.type()};
};

constexpr auto toOption = [](const auto& entry) {
    return user_sword_info_option{.value = entry.value(), .attribute = entry.attribute()};
};

// Serves both the entries of the equipment reply and the quick match reply itself, which carries
// the sword's fields at its top level.
constexpr auto toSword = [](const auto& entry) {
    user_sword_info sword;
    sword.uid = entry.uid();
    sword.socket_total = entry.socket_total();
    sword.socket_remain = entry.socket_remain();
    sword.plus = entry.plus();
    sword.item_id = entry.item_id();
    sword.delay = entry.delay();
    sword.power_min = entry.power_min();
    sword.power_max = entry.power_max();
    sword.options_random = convertAll(entry.options_random(), toOption);
    sword.options_default = convertAll(entry.options_default(), toOption);
    // The combined list is built here once, defaults first: two default options and one random one
    // give three entries, with the random one at index 2. hasElement looks only at this list, so
    // an option left out of it would have no effect there.
    sword.options_all = sword.options_default;
    sword.options_all.insert(sword.options_all.end(), sword.options_random.begin(), sword.options_random.end());
    // Only the item id of each gem is kept, in socket order. The sword missions compare the gems
    // with the first one in this list.
    sword.socket_items = convertAll(entry.socket_items(), [](const auto& gem) { return gem.jewelry_item_id(); });
    // Both lookups go by the item id, so they have to come after it is set.
    warriorFactory().getItemidSwordInfo(sword.item_id, sword.sword_drawing);
    itemFactory().getItem(sword.item_id, sword.catalogue_item);
    // Decided at compile time for each message type. Where the message has no cost fields, both
    // costs stay 0. Only the gold is tested for, so a message that has it must have the stones
    // too, or this does not compile.
    if constexpr (requires { entry.build_up_gold(); }) {
        sword.build_up_gold = entry.build_up_gold();
        sword.build_up_stone = entry.build_up_stone();
    }
    return sword;
};

// The three encounter replies are unrelated types with the same accessors, so one template reads
// them all. Gold and item list are left alone, because they come with a later reply.
template <class Reply>
void readEncounter(const Reply& reply, CMonster& monster)
{
    monster.setMonster_id(reply.monster_id());
    monster.setName(decoded(reply.name()));
    monster.setHp(reply.hp());
    monster.setAttribute(reply.attribute());
    monster.setType1_power_min(reply.type1_power_min());
    monster.setType1_power_max(reply.type1_power_max());
    monster.setType1_delay(reply.type1_delay());
    monster.setType2_probablity(reply.type2_probablity());
    monster.setType2_power_min(reply.type2_power_min());
    monster.setType2_power_max(reply.type2_power_max());
    monster.setType2_delay(reply.type2_delay());
    monster.setInfo(decoded(reply.info()));
    monster.setReward_exp(reply.reward_exp());
    monster.setReward_gold_min(reply.reward_gold_min());
    monster.setReward_gold_max(reply.reward_gold_max());
    monster.setLevel(reply.level());
    monster.setImage_type(reply.image_type());
}

// Only the missions of running quests report a count so far; for the others ongoing_count stays 0.
// sub_target_id is not filled from any message and stays 0 as well.
constexpr auto toMission = [](const auto& entry) {
    quest_mission_info mission{entry.target_id(), decoded(entry.content()), entry.require_count()};
    if constexpr (requires { entry.ongoing_count(); })
        mission.ongoing_count = entry.ongoing_count();
    return mission;
};

/// Everything but the uid and the missions, in which the four quest messages differ.
template <class Entry>
quest_info toQuest(const Entry& entry, std::vector<quest_mission_info>&& missions)
{
    // Generic, because the reward entry is a different type in each of the quest messages.
    const auto toReward = [](const auto& item) {
        return quest_reward_item_info{item.item_id(), decoded(item.item_name()), item.count()};
    };
    // The uid is not named and is therefore 0; the reader of uncollected rewards sets it
    // afterwards. `missions` has a name and so counts as an lvalue here: without the move the
    // vector would be copied.
    return {.quest_id = entry.quest_id(),
            .quest_type = entry.quest_type(),
            .title = decoded(entry.title()),
            .client = decoded(entry.client()),
            .need_level = entry.need_level(),
            .ment = decoded(entry.ment()),
            .missions = std::move(missions),
            .reward_exp = entry.reward_exp(),
            .reward_gold = entry.reward_gold(),
            .reward_items = convertAll(entry.rewarditem(), toReward)};
}

// Shared by the ranking list and the search result, whose rows differ only in type.
constexpr auto toRankingRow = [](const auto& entry) {
    return col_user_info{.nickname = decoded(entry.nickname()),
                         .level = entry.level(),
                         .colosseum_point = entry.colosseum_point(),
                         .chaos = entry.chaos(),
                         .sword_item_id = entry.sword_item_id(),
                         .sword_plus = entry.sword_plus(),
                         .sword_item_name = decoded(entry.sword_item_name())};
};

// An ordinary function, as a single message carries letters. The designators have to keep the
// order in which letter_info declares its members, or the compiler rejects them.
letter_info toLetter(const tarnwick::ResColosseumLetter::Letters& entry)
{
    const auto toReward = [](const auto& reward) { return reward_info{reward.item_id(), reward.count()}; };
    return {.uid = entry.uid(),
            .receiver_confirm = entry.receiver_confirm(),
            .reward_receiver_confirm = entry.reward_receiver_confirm(),
            .content = decoded(entry.content()),
            .type = entry.type(),
            .receiver_nickname = decoded(entry.receiver_nickname()),
            .send_nickname = decoded(entry.send_nickname()),
            .send_time = entry.send_time(),
            .title = decoded(entry.title()),
            .reward = convertAll(entry.reward(), toReward),
            .nickname = decoded(entry.nickname()),
            .level = entry.level(),
            .wear_sword_item_id = entry.wear_sword_item_id(),
            .wear_armour = entry.wear_armour(),
            .attribute_01_cri = entry.attribute_01_cri(),
            .attribute_02_ice = entry.attribute_02_ice(),
            .attribute_03_fire = entry.attribute_03_fire(),
            .attribute_04_blood = entry.attribute_04_blood(),
            .attribute_05_undead = entry.attribute_05_undead(),
            .attribute_06_sturn = entry.attribute_06_sturn()};
}

} // namespace

// Every entry starts from a new CWarrior, so nothing carries over from one character to the next.
std::vector<CWarrior> toWarriors(const tarnwick::ResGetCharacterList& reply)
{
    return convertAll(reply.characterinfo(), [](const auto& entry) {
        CWarrior character;
        readFigures(entry, character);
        return character;
    });
}

// The reply holds the figures at its top level, so it takes the place of a list entry.
void readCharacter(const tarnwick::ResGetCharacterInfoNickname& reply, CWarrior& character)
{
    readFigures(reply, character);
}

void readOpponent(const tarnwick::ResQuickMatch& reply, CWarrior& opponent)
{
    opponent.setNickName(decoded(reply.nickname()));
    opponent.setLevel(reply.level());
    opponent.setTotal_hp(reply.total_hp());
    opponent.setDefault_power(reply.default_power());
    opponent.setWear_sword(reply.wear_sword_uid());
    opponent.setWear_armor_item_id(reply.wear_armor_item_id());
    // Clearing comes first; otherwise the sword of an earlier opponent would remain beside the new
    // one.
    opponent.clearUser_detail_sword();
    opponent.addUser_detail_sword(toSword(reply));
}

void readInventory(const tarnwick::ResMyInventoryItemList& reply, CWarrior& character)
{
    // All five lists are emptied before the loop, since it only appends: reading the same reply
    // twice would otherwise double the bag.
    character.clearUser_item();
    character.clearUser_sword();
    character.clearUser_material();
    character.clearUser_etc();
    character.clearUser_supplies();
    for (const user_items& item : convertAll(reply.items(), toItem)) {
        character.addUser_item(item);
        // Each item is in the full bag already and goes into at most one tab as well. A gem, for
        // example, ends up in the bag and among the materials, and armour shares the tab of the
        // swords.
        switch (item.type) {
        case ITEM_TYPE_SWORD:
        case ITEM_TYPE_ARMOUR: character.addUser_sword(item); break;
        case ITEM_TYPE_MATERIAL:
        case ITEM_TYPE_GEM: character.addUser_material(item); break;
        case ITEM_TYPE_OTHER: character.addUser_etc(item); break;
        case ITEM_TYPE_CONSUMABLE: character.addUser_supplies(item); break;
        // An item of another type is found in the full bag only.
        default: break;
        }
    }
}

// The storage belongs to the account, not to a character. The details are emptied but not filled
// again here, as this reply carries item entries only.
void readWarehouse(const tarnwick::ResMyWareHouseItemList& reply, CUser& account)
{
    account.clearUser_warehouse_item();
    account.clearUser_warehouse_sword();
    account.clearUser_warehouse_detail_sword();
    for (const user_items& item : convertAll(reply.items(), toItem)) {
        account.addUser_warehouse_item(item);
        // Unlike in the bag, armour does not join the swords here.
        if (item.type == ITEM_TYPE_SWORD)
            account.addUser_warehouse_sword(item);
    }
}

// Returns the records without storing them, for callers that keep them elsewhere than in a
// character.
std::vector<user_sword_info> toSwords(const tarnwick::ResCharacterEquipmentsInfo& reply)
{
    return convertAll(reply.sword_info(), toSword);
}

void readSwords(const tarnwick::ResCharacterEquipmentsInfo& reply, CWarrior& character)
{
    // Nothing is cleared first, so details from several replies add up.
    for (const user_sword_info& sword : toSwords(reply))
        character.addUser_detail_sword(sword);
}

// These overloads keep the template inside this file, so that the header needs only forward
// declarations of the messages.
void readMonster(const tarnwick::ResGetMonsterFromId& reply, CMonster& monster)
{
    readEncounter(reply, monster);
}

void readMonster(const tarnwick::ResGetMonsterFromDungeonEnter& reply, CMonster& monster)
{
    readEncounter(reply, monster);
}

void readMonster(const tarnwick::ResGetMonsterFromEnterInfinite& reply, CMonster& monster)
{
    readEncounter(reply, monster);
}

void readDrops(const tarnwick::ResGetMonsterDropItemList& reply, CMonster& monster)
{
    monster.setGold(reply.money());
    // Ids alone are kept, and an item listed twice stays listed twice.
    monster.setItem_list(convertAll(reply.items(), [](const auto& item) { return item.item_id(); }));
}

void readQuests(const tarnwick::ResMyQuest& reply, CWarrior& character)
{
    // The messages name their mission lists differently, questmission() or ongoingquestmission(),
    // hence two converters.
    const auto toIdleQuest = [](const auto& entry) {
        return toQuest(entry, convertAll(entry.questmission(), toMission));
    };
    const auto toRunningQuest = [](const auto& entry) {
        return toQuest(entry, convertAll(entry.ongoingquestmission(), toMission));
    };
    // Each assignment replaces a whole list. A quest that has moved from running to cleared
    // therefore leaves one list and appears in the other without any merging.
    character.getUser_available_quest() = convertAll(reply.availablequest(), toIdleQuest);
    character.getUser_inprogress_quest() = convertAll(reply.ongoingquest(), toRunningQuest);
    character.getUser_completed_quest() = convertAll(reply.clearquest(), toIdleQuest);
}

void readQuests(const tarnwick::ResNotRewardClearQuest& reply, CWarrior& character)
{
    // This reply alone keeps the text of a mission as it arrives.
    const auto toClearedMission = [](const auto& entry) {
        // What this message calls count() is the required number; ongoing_count stays 0.
        return quest_mission_info{entry.target_id(), entry.content(), entry.count()};
    };
    character.getUser_notrewardclear_quest() = convertAll(reply.notrewardclearquest(), [&](const auto& entry) {
        quest_info quest = toQuest(entry, convertAll(entry.questmission(), toClearedMission));
        // Has to follow toQuest, which leaves the uid at 0.
        quest.uid = entry.uid();
        return quest;
    });
}

std::vector<col_user_info> toRanking(const tarnwick::ResColosseumUserList& reply)
{
    return convertAll(reply.user_info(), toRankingRow);
}

std::vector<col_user_info> toRanking(const tarnwick::ResColosseumSearch& reply)
{
    return convertAll(reply.user_info(), toRankingRow);
}

std::vector<letter_info> toLetters(const tarnwick::ResColosseumLetter& reply)
{
    return convertAll(reply.letter(), toLetter);
}

std::vector<_eNews> toNews(const tarnwick::ResNews& reply)
{
    return convertAll(reply.news(), [](const auto& entry) {
        // Filled by position with three strings, so a wrong order would compile unnoticed.
        return _eNews{decoded(entry.title()), decoded(entry.content()), decoded(entry.news_url())};
    });
}
