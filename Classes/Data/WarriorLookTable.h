#pragma once

#include "Data/FighterAction.h"
#include "Data/ItemId.h"

#include <iterator>
#include <string_view>

using WARRIOR_ID = std::int32_t;

inline constexpr WARRIOR_ID WARRIOR_PLAIN = 0;

struct WarriorLookRow
{
    ITEM_ID costume;          ///< The armour that gives this look.
    std::string_view stem;    ///< Of its frames in the sheet character.
    int frames[ACTION_COUNT]; ///< Game timing: a blow lands when its animation ends.
    std::string_view battlePicture;
    std::string_view loginPicture;
    std::string_view largePortrait; ///< What the screens show; looks 7 and 8 have theirs crossed on purpose.
};

/// Indexed by WARRIOR_ID.
inline constexpr WarriorLookRow WARRIOR_LOOK_TABLE[] = {
    {ITEM_NONE, "char_lv1", {5, 5, 4, 5}, "btst_lv1.jpg", "login_char01.png", "login_char01.png"},
    {89, "char_lv2", {5, 5, 4, 5}, "btst_lv2.jpg", "login_char02.png", "login_char02.png"},
    {90, "char_lv3", {5, 5, 4, 5}, "btst_lv3.jpg", "login_char03.png", "login_char03.png"},
    {91, "char_lv4", {5, 5, 4, 5}, "btst_lv4.jpg", "login_char04.png", "login_char04.png"},
    {92, "char_lv5", {5, 5, 4, 5}, "btst_lv5.jpg", "login_char05.png", "login_char05.png"},
    {93, "char_cos1", {5, 5, 5, 5}, "btst_cos1.jpg", "login_charcos01.png", "login_charcos01.png"},
    {94, "char_cos2", {5, 5, 4, 5}, "btst_cos2.jpg", "login_charcos02.png", "login_charcos02.png"},
    {95, "char_cos3", {5, 5, 4, 5}, "btst_cos3.jpg", "login_charcos03.png", "login_charcos04.png"},
    {96, "char_cos4", {5, 5, 4, 5}, "btst_cos4.jpg", "login_charcos04.png", "login_charcos03.png"},
    {97, "char_cos5", {5, 5, 4, 5}, "btst_cos5.jpg", "login_charcos05.png", "login_charcos05.png"},
    {144, "char_cos6", {5, 5, 4, 5}, "btst_cos6.jpg", "login_charcos06.png", "login_charcos06.png"},
    {147, "char_cos8", {5, 5, 4, 5}, "btst_cos8.jpg", "login_charcos08.png", "login_charcos08.png"},
    {148, "char_cos9", {5, 5, 4, 5}, "btst_cos9.jpg", "login_charcos09.png", "login_charcos09.png"},
};

/// The plain look for a number that is no look.
constexpr const WarriorLookRow& warriorLookOrPlain(WARRIOR_ID look)
{
    return WARRIOR_LOOK_TABLE[look >= 0 && look < std::ssize(WARRIOR_LOOK_TABLE) ? look : WARRIOR_PLAIN];
}

/// The plain look for an item that is no armour.
constexpr WARRIOR_ID warriorLookOf(ITEM_ID armour)
{
    for (WARRIOR_ID look = 0; look < std::ssize(WARRIOR_LOOK_TABLE); ++look) {
        if (WARRIOR_LOOK_TABLE[look].costume == armour)
            return look;
    }
    return WARRIOR_PLAIN;
}
