/*
 * Takes the hero through creation, tutorial, levelling, equipment, healing and bag extension, and
 * compares each reply with the character the server then holds. Tests reach a starting state by
 * editing the server directly and use requests for the behaviour under test. The hero is read
 * afresh through hero() after a request, since an earlier copy would not show the change.
 */
#include "Network/proto/CharacterCommand.pb.h"
#include "Network/proto/DataCommand.pb.h"
#include "StandIn/Server/Rules/Levels.h"
#include "Tests/StandIn/Server/ServerFixture.h"

using namespace tarnwick;
using standin::Tutorial;

namespace {

class StandInCharacter : public ServerFixture
{
protected:
    // Each call asks for slot 1, even when that slot is taken, so the successes in the slot test
    // show that the number asked for does not have to be free.
    auto create(const std::string& name)
    {
        return ask<ResCharacterCreate>("slot: 1 nickname: " + nickname(name)).create_result();
    }

    // Sets the tutorial state on the server without a request, so that a test can decide the
    // tutorial again after it has already been settled.
    void undecide()
    {
        server.editCharacter(HERO, [](auto& character) { character.tutorial = Tutorial::Undecided; });
    }
};

TEST_F(StandInCharacter, AnAccountHasThreeSlotsAndANameIsTakenOnce)
{
    // Names are compared without regard to case, so hERO collides with Hero. These refusals come
    // while slots are still free and are therefore about the name.
    for (const char* name : {"Hero", "hERO", "Pip", ""})
        EXPECT_EQ(create(name), ResCharacterCreate::ERROR) << name;
    // With the hero these two fill the three slots, so the next new name is refused for want of a
    // slot and gets a different verdict from a taken name.
    EXPECT_EQ(create("대장장이"), ResCharacterCreate::SUCCESS);
    EXPECT_EQ(create("Third"), ResCharacterCreate::SUCCESS);
    EXPECT_EQ(create("Fourth"), ResCharacterCreate::DUPLICATE_SLOT);

    // Item 40 serves as a marker: a new character under the old name must not inherit it, nor add
    // the old one's letters to its own.
    server.give(HERO, 40);
    EXPECT_TRUE(succeeds("ReqCharacterDelete"));
    EXPECT_EQ(create("Hero"), ResCharacterCreate::SUCCESS);
    EXPECT_EQ(held(40), 0);
    EXPECT_EQ(hero().letters.size(), 1U);

    const auto list = ask<ResGetCharacterList>().characterinfo();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].slot(), 1);
    EXPECT_EQ(wire::fromBase64(list[1].nickname()), "대장장이");
}

TEST_F(StandInCharacter, BothCharacterRepliesSetEveryField)
{
    // Walking the descriptor means that a field added to the message later is checked without
    // changing this test. HasField accepts singular fields only, so a repeated field would need a
    // check of its own.
    const auto expectComplete = [](const google::protobuf::Message& record) {
        const auto& type = *record.GetDescriptor();
        for (int i = 0; i < type.field_count(); ++i)
            EXPECT_TRUE(record.GetReflection()->HasField(record, type.field(i))) << type.field(i)->full_name();
    };
    expectComplete(ask<ResGetCharacterInfoNickname>());
    expectComplete(ask<ResGetCharacterList>().characterinfo().at(0));
}

TEST_F(StandInCharacter, ABrokenOffTutorialCanBePlayedAgain)
{
    undecide();
    // A roll wins only when it is below the chance, so 99 wins only at a chance of 100 or more.
    // The tutorial's enchantment must therefore be certain.
    server.fixRoll(standin::Roll::Enchant, 99);
    for (int attempt = 1; attempt <= 5; ++attempt) {
        // Asking for the list is what puts an undecided hero back to the start. A round uses up
        // the five units of item 33 and the single potion, so the next round would fail without
        // it.
        ask<ResGetCharacterList>();
        const standin::Character start = hero();
        EXPECT_TRUE(start.bag.at(0).id == 1 && start.wornSword == 0);
        EXPECT_EQ(start.bag.at(1).id, ITEM_POTION_SMALL);

        EXPECT_TRUE(ask<ResTrySwordPlus>("item_id: 1 uid: #1 stone_id: 77 stone_uid: #77").try_result());
        EXPECT_TRUE(succeeds("ReqItemMix", "item { uid: #33 item_id: 33 ea: 5 }"));
        EXPECT_TRUE(succeeds("ReqBuyItemGameShop", "item { item_id: 3 count: 1 } total_price: 500"));
        EXPECT_TRUE(succeeds("ReqUsePotion", "uid: #85 item_id: 85"));
        EXPECT_TRUE(succeeds("ReqChangeWearSword", "wear_sword: #1"));
    }
}

TEST_F(StandInCharacter, OnlyACompletedTutorialIsRewardedAndOnlyOnce)
{
    undecide();
    expectRefused({{"ReqChangeTutorial", "tutorial: 0"}, {"ReqChangeTutorial", "tutorial: 3"}});
    // Giving up with 2 pays nothing and settles the matter: a later 1 is accepted but leaves the
    // hero at level 1.
    EXPECT_EQ(ask<ResChangeTutorial>("tutorial: 2").items_size(), 0);
    EXPECT_EQ(ask<ResChangeTutorial>("tutorial: 1").level(), 1);

    undecide();
    const auto reply = ask<ResChangeTutorial>("tutorial: 1");
    EXPECT_EQ(reply.level(), 3);
    EXPECT_EQ(held(85), 1 + reply.items().at(0).count());
    EXPECT_EQ(ask<ResChangeTutorial>("tutorial: 1").items_size(), 0);

    // Once the tutorial is settled, asking for the list must not refill the bag as it does for an
    // undecided hero.
    server.emptyBag(HERO);
    ask<ResGetCharacterList>();
    EXPECT_TRUE(hero().bag.empty());
}

TEST_F(StandInCharacter, ExperienceCarriesOverIntoNewLevelsUpToTheLast)
{
    // A negative value is stored as 0. The experience that follows is one point short of level 2,
    // so the hero is not healed either.
    ask<ResChangeHp>("hp: -20");
    EXPECT_EQ(ask<ResExpIncrease>("exp: " + std::to_string(standin::expWithin(1) - 1)).level(), 1);
    EXPECT_EQ(hero().hp, 0);

    // The 1 completes level 1, expWithin(2) fills level 2 and 4 points are left, which gives level
    // 3 with 4 points and full hit points.
    auto reply = ask<ResExpIncrease>("exp: " + std::to_string(1 + standin::expWithin(2) + 4));
    EXPECT_EQ(std::pair(reply.level(), reply.exp_now()), std::pair(3, 4));
    EXPECT_EQ(hero().hp, reply.total_hp());

    expectRefused({{"ReqExpIncrease", "exp: -1"}});
    // This is the largest 32-bit value, so adding it to the 4 points already held must not
    // overflow. The level stops at the maximum, with experience below the next need.
    reply = ask<ResExpIncrease>("exp: 2147483647");
    EXPECT_EQ(reply.level(), standin::MAX_LEVEL);
    EXPECT_LT(reply.exp_now(), reply.exp_need());
}

TEST_F(StandInCharacter, ALevelsRewardIsGivenOnce)
{
    expectRefused({{"ReqLevelUpReward", "level: 10"}});
    server.editCharacter(HERO, [](auto& character) { standin::setLevel(character, 20); });
    const int armour = ask<ResLevelUpReward>("level: 20").items().at(0).item_id();
    EXPECT_EQ(ask<ResGetCharacterInfoNickname>().levelup_reward(), 2);
    // The repeated claim is answered with success but adds nothing, so one piece of armour is
    // still held.
    EXPECT_TRUE(succeeds("ReqLevelUpReward", "level: 20"));
    EXPECT_EQ(held(armour), 1);
}

TEST_F(StandInCharacter, EquipmentComesFromTheBagAndArmourAddsHitPoints)
{
    server.give(HERO, 89);
    // Armour is refused as a sword and a sword as armour. The plain 1 is the sword's item id,
    // where its uid is required.
    expectRefused({{"ReqChangeWearSword", "wear_sword: #89"},
                   {"ReqChangeWearSword", "wear_sword: 1"},
                   {"ReqChangeWearArmor", "wear_armor: #1"}});
    const int bare = hero().hp;
    EXPECT_GT(ask<ResChangeWearArmor>("wear_armor: #89").total_hp(), bare);
    EXPECT_EQ(ask<ResGetCharacterInfoNickname>().wear_armor_item_id(), 89);

    // The hit points are raised as far as the armour allows, so taking it off with 0 has to cut
    // them back to the bare total.
    ask<ResChangeHp>("hp: 9999");
    EXPECT_EQ(ask<ResChangeWearArmor>("wear_armor: 0").hp(), bare);
    EXPECT_EQ(ask<ResGetCharacterInfoNickname>().wear_armor_item_id(), 0);
}

TEST_F(StandInCharacter, TheVillagesPotionHealsEverySevenMinutes)
{
    const int full = hero().hp;
    // Each wait counts from the row before: 419 seconds is one short of seven minutes, and 1 more
    // makes 420. The refused attempt in between must not restart the wait.
    const std::tuple<int, RESULT_MSG, int> drinks[] = {
        {0, REQUEST_SUCCESS, full}, {419, NOT_READY_FOR_TIME, 0}, {1, REQUEST_SUCCESS, full}};
    for (const auto& [wait, verdict, hp] : drinks) {
        ask<ResChangeHp>("hp: 0");
        now += wait;
        const auto reply = ask<ResRecoveryUse>();
        EXPECT_TRUE(reply.result_id() == SUCCESS && reply.has_server_time() && reply.has_recovery_use_time());
        EXPECT_EQ(reply.result_msg(), verdict);
        EXPECT_EQ(hero().hp, hp);
    }
}

TEST_F(StandInCharacter, TheSecondPageCostsGoldAndTheThirdGems)
{
    server.setGold(HERO, 10000);
    server.setGems(EMAIL, 20);
    // The first price is wrong, and the gem page cannot be bought before the gold page.
    expectRefused({{"ReqInventoryExtend", "price: 1"}, {"ReqInventoryExtendForCash", "price: 10"}});
    EXPECT_TRUE(succeeds("ReqInventoryExtend", "price: 10000"));
    EXPECT_TRUE(succeeds("ReqInventoryExtendForCash", "price: 10"));
    // Ten gems are left, enough for the price, so this refusal comes from the limit of three
    // pages.
    expectRefused({{"ReqInventoryExtendForCash", "price: 10"}});
    EXPECT_EQ(std::tuple(hero().bagPages, hero().gold, server.account(EMAIL).gems), std::tuple(3, 0, 10));
}

} // namespace
