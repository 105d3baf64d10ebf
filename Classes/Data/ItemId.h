#pragma once

#include <cstdint>

using ITEM_ID = std::int32_t;

/// The class of an item. The server sends the same numbers as the type of an owned item.
enum ItemType : std::int32_t
{
    ITEM_TYPE_NONE = 0,
    ITEM_TYPE_SWORD = 1,
    ITEM_TYPE_MATERIAL = 2,
    ITEM_TYPE_OTHER = 3,
    ITEM_TYPE_CONSUMABLE = 4,
    ITEM_TYPE_GEM = 5,
    ITEM_TYPE_ARMOUR = 6, ///< Costumes too.
    ITEM_TYPE_GOLD = 7,
};

/// The placeholder that stands in for an unknown item.
inline constexpr ITEM_ID ITEM_NONE = 0;
inline constexpr ITEM_ID ITEM_FIRST_SWORD = 1;
inline constexpr ITEM_ID ITEM_GOLD = 146;

inline constexpr ITEM_ID ITEM_FIRE_GEM_1 = 67;
inline constexpr ITEM_ID ITEM_FIRE_GEM_2 = 72;
inline constexpr ITEM_ID ITEM_FIRE_GEM_3 = 142;
inline constexpr ITEM_ID ITEM_COLD_GEM_1 = 68;
inline constexpr ITEM_ID ITEM_COLD_GEM_2 = 73;
inline constexpr ITEM_ID ITEM_COLD_GEM_3 = 143;
inline constexpr ITEM_ID ITEM_POISON_GEM_1 = 69;
inline constexpr ITEM_ID ITEM_POISON_GEM_2 = 74;
inline constexpr ITEM_ID ITEM_STUN_GEM_1 = 70;
inline constexpr ITEM_ID ITEM_STUN_GEM_2 = 75;
inline constexpr ITEM_ID ITEM_HOLY_GEM_1 = 71;
inline constexpr ITEM_ID ITEM_HOLY_GEM_2 = 76;

inline constexpr ITEM_ID ITEM_ENCHANT_STONE_1 = 77;
inline constexpr ITEM_ID ITEM_ENCHANT_STONE_2 = 78;
inline constexpr ITEM_ID ITEM_ENCHANT_STONE_3 = 79;
inline constexpr ITEM_ID ITEM_PROTECT_STONE = 151;

inline constexpr ITEM_ID ITEM_POTION_SMALL = 85;
inline constexpr ITEM_ID ITEM_POTION_MEDIUM = 86;
inline constexpr ITEM_ID ITEM_POTION_LARGE = 87;
inline constexpr ITEM_ID ITEM_REVIVE = 88;

/// The consumables that are opened for their contents.
inline constexpr ITEM_ID BOX_ITEMS[] = {80, 81, 82, 83, 84, 98, 114, 141, 145};

inline constexpr ITEM_ID ITEM_VIKING_COSTUME = 96;
inline constexpr ITEM_ID ITEM_DRAGON_ARMOUR = 147;

/// A set: worn together they are stronger.
inline constexpr ITEM_ID ITEM_BEAST_KING_COSTUME = 148;
inline constexpr ITEM_ID ITEM_BEAST_KING_SWORD = 149;
