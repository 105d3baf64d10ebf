/*
 * Creates characters and hands out what they get once: the tutorial kit and reward, the rewards
 * for round levels and the coupon. Each claim first checks a mark on the character or the account,
 * sets it and only then gives. The claims return a view of the reward table for the reply, and an
 * empty one means that it was already settled. The welcome reward is not given directly but waits
 * in a letter.
 */
#include "StandIn/Server/Rules/Gifts.h"

#include "Data/ItemTable.h"
#include "StandIn/Server/Rules/Inventory.h"
#include "StandIn/Server/Rules/Levels.h"
#include "StandIn/Server/Rules/Refusal.h"
#include "StandIn/Server/Rules/Swords.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

constexpr ITEM_ID TUTORIAL_MATERIAL = 33;
constexpr ITEM_ID TUTORIAL_PURCHASE = 3;
constexpr int LEVEL_AFTER_TUTORIAL = 3;

constexpr ItemCount TUTORIAL_KIT[] = {{ITEM_POTION_SMALL, 1}, {ITEM_ENCHANT_STONE_1, 1}, {TUTORIAL_MATERIAL, 5}};
constexpr ItemCount TUTORIAL_REWARD[] = {{ITEM_POTION_SMALL, 3}, {ITEM_ENCHANT_STONE_1, 2}, {ITEM_FIRE_GEM_1, 1}};
constexpr ItemCount WELCOME_REWARD[] = {{ITEM_GOLD, 1000}, {ITEM_POTION_SMALL, 2}, {ITEM_REVIVE, 1}};
constexpr ItemCount COUPON_REWARD[] = {{ITEM_POTION_MEDIUM, 3}, {ITEM_ENCHANT_STONE_2, 2}, {ITEM_PROTECT_STONE, 1}};

/// For the levels 10, 20, 30 and 40.
constexpr ItemCount LEVEL_REWARDS[][3] = {
    {{89, 1}, {ITEM_POTION_MEDIUM, 3}, {ITEM_ENCHANT_STONE_1, 3}},
    {{90, 1}, {ITEM_POTION_MEDIUM, 5}, {ITEM_ENCHANT_STONE_2, 3}},
    {{91, 1}, {ITEM_POTION_LARGE, 3}, {ITEM_PROTECT_STONE, 1}},
    {{92, 1}, {ITEM_POTION_LARGE, 5}, {ITEM_ENCHANT_STONE_3, 2}},
};

/// Moves the first entry that matches to the front of the bag, or else puts `spare` there.
Item& bringToFront(Items& bag, const std::function<bool(const Item&)>& matches, const Item& spare)
{
    // The other entries keep their order. The reference returned is good only until the bag next
    // changes.
    const auto found = std::ranges::find_if(bag, matches);
    if (found == bag.end())
        bag.insert(bag.begin(), spare);
    else
        std::rotate(bag.begin(), found, found + 1);
    return bag.front();
}

} // namespace

Character* addCharacter(Account& account, const std::string& name, Time now)
{
    auto& characters = account.characters;
    if (std::ssize(characters) >= MAX_CHARACTERS)
        return nullptr;

    // The characters are kept sorted by slot, so the first place where position and slot disagree
    // is the lowest free one: slots 1, 2 and 4 give 3. Inserting there keeps the order. The
    // insertion can move the other characters, so older pointers to them must not be used
    // afterwards.
    int slot = 1;
    while (slot <= std::ssize(characters) && characters[slot - 1].slot == slot)
        ++slot;
    Character& character = *characters.insert(characters.begin() + slot - 1, {.name = name, .slot = slot});
    character.letters.push_back({LetterTopic::Welcome, now, {std::begin(WELCOME_REWARD), std::end(WELCOME_REWARD)}});
    topUpTutorialKit(character);
    return &character;
}

void topUpTutorialKit(Character& character)
{
    // Each entry is moved to the front, so going backwards leaves the kit in its listed order. The
    // sword is fetched last and ends up first.
    for (auto kit = std::rbegin(TUTORIAL_KIT); kit != std::rend(TUTORIAL_KIT); ++kit) {
        Item& stack = bringToFront(character.bag, [&](const Item& item) { return item.id == kit->id; }, {kit->id});
        // Tops up and takes nothing away, so calling again adds nothing to a stack that is large
        // enough.
        stack.count = std::max(stack.count, kit->count);
    }
    const Item& sword =
        bringToFront(character.bag, [](const Item& item) { return isSword(item.id); }, {ITEM_FIRST_SWORD});
    // Enough for one enchantment of this very sword and the one purchase, so the sword must be
    // chosen first.
    character.gold = std::max(character.gold, enchantGold(sword) + findItemRow(TUTORIAL_PURCHASE)->price);
    // Place 0 is the sword only because it was the last thing brought to the front.
    wearSword(character, 0);
    healFully(character);
}

std::span<const ItemCount> endTutorial(Character& character, Tutorial outcome, Dice& dice)
{
    refuseUnless(outcome == Tutorial::Completed || outcome == Tutorial::Declined, "not an end of the tutorial");
    // The first outcome stands: a character who declined cannot complete the tutorial later for
    // the reward.
    if (character.tutorial != Tutorial::Undecided)
        return {};
    character.tutorial = outcome;
    if (outcome == Tutorial::Declined)
        return {};

    // Raises a beginner to level 3 but leaves a higher level alone.
    setLevel(character, std::max(levelOf(character), LEVEL_AFTER_TUTORIAL));
    give(character, TUTORIAL_REWARD, dice);
    return TUTORIAL_REWARD;
}

std::span<const ItemCount> claimLevelReward(Character& character, int level, Dice& dice)
{
    const int tens = level / 10;
    refuseUnless(level % 10 == 0 && tens >= 1 && tens <= std::ssize(LEVEL_REWARDS) && level <= levelOf(character),
                 "no reward for that level");
    // levelRewards holds the tens of the last reward paid, so a second claim for level 20 finds 2
    // and gives nothing.
    if (tens <= character.levelRewards)
        return {};
    character.levelRewards = tens;
    give(character, LEVEL_REWARDS[tens - 1], dice);
    return LEVEL_REWARDS[tens - 1];
}

std::span<const ItemCount> redeemCoupon(Account& account, Character& character, Dice& dice)
{
    // Reads the mark and sets it in one step. It belongs to the account, so only one of its
    // characters gets the reward.
    if (std::exchange(account.couponUsed, true))
        return {};
    give(character, COUPON_REWARD, dice);
    return COUPON_REWARD;
}

} // namespace standin
