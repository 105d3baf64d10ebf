/*
 * Checks the user's language, friends and current character, and the lookups that a warrior makes
 * among swords and items. The user is shared state: a warrior's set bonus depends on the user's
 * warehouse too, so a test of one may have to fill the other.
 */
#include "Model/User.h"
#include "Engine/KeyValueStore.h"
#include "Network/proto/UserCommand.pb.h"
#include "Tests/Support/SessionTest.h"

namespace {

using User = support::SessionTest;

TEST_F(User, AStoredLanguageWinsAndIsNotRewritten)
{
    engine::keyValues().setString("language_code", "en");
    // The answer is in capitals, but the stored "en" stays as it was written.
    EXPECT_EQ(user().getUser_LanguageType(), "EN");
    EXPECT_EQ(engine::keyValues().getString("language_code"), "en");
}

TEST_F(User, TheDevicesLanguageIsTakenAndStoredAtTheFirstStart)
{
    // Nothing is stored yet, so KO comes from the device, and asking for it is what stores it.
    EXPECT_EQ(user().getUser_LanguageType(), "KO");
    EXPECT_EQ(engine::keyValues().getString("language_code"), "KO");
}

TEST_F(User, HasNoCurrentCharacterOutsideTheList)
{
    EXPECT_THROW(warrior(), std::logic_error);
    // The {} is one default character, so of the three indexes only 0 is valid.
    user().setWarrior_list({});
    for (const int index : {-1, 0, 1}) {
        user().setCurrentWarrior_idx(index);
        EXPECT_EQ(user().getCurrentWarrior() != nullptr, index == 0);
    }
}

TEST_F(User, KnowsAnInvitedFriendByIdOrByName)
{
    tarnwick::fb_friends invited;
    invited.set_fb_invite_id("id");
    invited.set_fb_nickname("name");
    user().setFacebookInvitedFriendsList({invited});
    EXPECT_TRUE(user().IsAlreadInvited("id", "other"));
    EXPECT_TRUE(user().IsAlreadInvited("other", "name"));
    // Id is compared with id and name with name, so swapped ones do not match.
    EXPECT_FALSE(user().IsAlreadInvited("name", "id"));
}

TEST_F(User, TheSetBonusFollowsTheWornSwordAndTheStorageIsAskedFirst)
{
    // A new character has no sword details, so the costume gives 0 here, and 5 only with its sword
    // below.
    for (const auto& [armor, bonus] : {std::pair{89, 1}, {90, 3}, {91, 0}, {92, 3}, {ITEM_BEAST_KING_COSTUME, 0}})
        EXPECT_EQ(CWarrior().getCostume_attack_point(armor), bonus) << armor;

    user().setWarrior_list({});
    warrior().setWear_sword(7);
    warrior().addUser_detail_sword({.uid = 7, .item_id = ITEM_BEAST_KING_SWORD});
    EXPECT_EQ(warrior().getCostume_attack_point(ITEM_BEAST_KING_COSTUME), 5);

    // The same uid in the warehouse now hides the warrior's own sword. Item 150 does not go with
    // the costume, so the bonus drops from 5 to 0.
    user().addUser_warehouse_detail_sword({.uid = 7, .item_id = 150});
    EXPECT_EQ(warrior().getCostume_attack_point(ITEM_BEAST_KING_COSTUME), 0);
}

TEST(Warrior, ReplacesSwordDetailsWhereTheyStand)
{
    CWarrior character;
    for (const int uid : {1, 2, 3})
        character.addUser_detail_sword({.uid = uid});
    character.addUser_detail_sword({.uid = 2, .plus = 9});
    ASSERT_EQ(character.getUser_detail_sword().size(), 3U);
    // Uid 2 keeps its second place instead of moving to the end.
    EXPECT_EQ(character.getUser_detail_sword()[1].plus, 9);
}

TEST(Warrior, SearchesTheTabsInOrderButNotTheWholeBag)
{
    CWarrior character;
    character.addUser_item({.uid = 1});
    character.addUser_material({.uid = 2, .item_id = 33});
    // Added after the material with the same uid, yet found before it: item 4, not 33.
    character.addUser_sword({.uid = 2, .item_id = 4});

    user_items found;
    EXPECT_TRUE(character.searchUser_items_info(2, found));
    // Uid 1 is only in the whole bag. The failed search must also leave found as it was, since it
    // is read afterwards.
    EXPECT_FALSE(character.searchUser_items_info(1, found));
    EXPECT_EQ(found.item_id, 4);
}

} // namespace
