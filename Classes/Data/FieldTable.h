#pragma once

#include "Data/Places.h"

/// One of the fields beyond the gate.
struct FieldRow
{
    BTN_BATTLE_FIELD_INDEX index;
    int level; ///< The least that may enter.
    const char* button;
    const char* selectedButton;
    // Files in images/bg/adventure/.
    const char* picture;
    const char* namePlate;
};

inline constexpr FieldRow FIELD_TABLE[] = {
    {FIELD_DUNGEON_1, 0, "adv_bt_07.jpg", "adv_bt_08.jpg", "adv_map_stage01.jpg", "adv_map_name01.png"},
    {FIELD_DUNGEON_2, 11, "adv_bt_09.jpg", "adv_bt_10.jpg", "adv_map_stage02.jpg", "adv_map_name02.png"},
    {FIELD_DUNGEON_3, 21, "adv_bt_11.jpg", "adv_bt_12.jpg", "adv_map_stage03.jpg", "adv_map_name03.png"},
    {FIELD_DUNGEON_4, 41, "adv_bt_13.jpg", "adv_bt_14.jpg", "adv_map_stage04.jpg", "adv_map_name04.png"},
    {FIELD_DUNGEON_5, 61, "adv_bt_15.jpg", "adv_bt_16.jpg", "adv_map_stage05.jpg", "adv_map_name05.png"},
    {FIELD_COLOSSEUM, 10, "adv_bt_17.jpg", "adv_bt_18.jpg", "adv_map_colo.jpg", "adv_map_namecolo.png"},
    {FIELD_INFINITE_DUNGEON, 0, "adv_bt_19.jpg", "adv_bt_20.jpg", "adv_map_cast.jpg", "adv_map_namecast.png"},
};

/// The first dungeon's for a number that is no field.
constexpr const FieldRow& fieldRow(BTN_BATTLE_FIELD_INDEX index)
{
    for (const FieldRow& row : FIELD_TABLE) {
        if (row.index == index)
            return row;
    }
    return FIELD_TABLE[0];
}
