#pragma once

#include "Data/ItemId.h"

#include <cstdint>
#include <string>
#include <vector>

/// The server's state as plain values. A uid of 0 is replaced by a fresh one when its account is saved.
namespace standin {

/// Seconds since 1970, in UTC.
using Time = std::int64_t;

enum class Language
{
    Korean,
    English
};

struct ItemCount
{
    ITEM_ID id = ITEM_NONE;
    int count = 1;

    auto operator<=>(const ItemCount&) const = default;
};

/// What an option of a sword does. The client gives effect to those that are named here.
enum class OptionKind
{
    None = 0,
    Attack = 1,
    Critical = 2,
    Cold = 3,
    Fire = 4,
    Poison = 5,
    Holy = 6,
    Stun = 7,
    Luck = 8,
    Drops = 9,
    Chaos = 11,
};

struct SwordOption
{
    OptionKind kind = OptionKind::None;
    int value = 0;

    bool operator==(const SwordOption&) const = default;
};

/// One sword, or the whole stack of any other item.
struct Item
{
    ITEM_ID id = ITEM_NONE;
    int count = 1;
    int uid = 0;

    // Only for a sword.
    int plus = 0;
    SwordOption option; ///< Rolled for this sword, on top of what its kind has.
    std::vector<ITEM_ID> jewels;

    bool operator==(const Item&) const = default;
};

using Items = std::vector<Item>;

enum class QuestStage
{
    Running,
    Cleared,
    Paid
};

struct TakenQuest
{
    int id = 0;
    QuestStage stage = QuestStage::Running;
    std::vector<int> progress; ///< For each mission; a missing entry counts as 0.

    bool operator==(const TakenQuest&) const = default;
};

/// Letters keep a topic instead of a text, so that they are read in the reader's present language.
enum class LetterTopic
{
    Welcome,
    FightWon, ///< By the reader.
    FightLost
};

struct Letter
{
    LetterTopic topic = LetterTopic::Welcome;
    Time sentAt = 0;
    std::vector<ItemCount> rewards;
    bool read = false;
    bool taken = false;
    int uid = 0;

    // The challenger of a fight, as he was then.
    std::string sender;
    int senderLevel = 0;
    ITEM_ID senderArmour = ITEM_NONE;
    Item senderSword;

    bool operator==(const Letter&) const = default;
};

enum class Tutorial
{
    Undecided = 0,
    Completed = 1,
    Declined = 2
};

struct Character
{
    std::string name;
    int slot = 0;
    int exp = 0; ///< In all. The level and the strength follow from it.
    int hp = 0;
    int gold = 0;
    Tutorial tutorial = Tutorial::Undecided;
    int wornSword = 0;  ///< A uid, 0 for none.
    int wornArmour = 0; ///< Likewise.
    int bagPages = 1;
    int levelRewards = 0; ///< The last rewarded level, in tens.
    Time recoveryUsedAt = 0;

    Time ticketUsedAt = 0;
    int wins = 0;
    int losses = 0;
    int honour = 0;
    int chaos = 0;

    Items bag;
    std::vector<TakenQuest> quests;
    std::vector<Letter> letters; ///< Newest first.

    bool operator==(const Character&) const = default;
};

struct InvitedFriend
{
    std::string id;
    std::string inviteId;
    std::string name;

    bool operator==(const InvitedFriend&) const = default;
};

struct Account
{
    std::string email;
    std::string passwordHash; ///< Empty for an account that nobody can play.
    Language language = Language::Korean;
    int gems = 0;
    bool pushOff = false;
    bool couponUsed = false;

    std::vector<Character> characters; ///< In order of slot.
    Items storage;
    std::vector<InvitedFriend> invited;

    bool operator==(const Account&) const = default;
};

} // namespace standin
