#pragma once

/// The places of the village. The numbers are also the tags of their buttons.
enum velmPlace : int
{
    PLACE_NONE = 0,
    PLACE_MAGIC_WORKSHOP = 1,
    PLACE_BLACKSMITH = 2,
    PLACE_GATE = 3,
    PLACE_STORE = 4,
    PLACE_INN = 5,
};

/// The buttons of the field map.
enum BTN_BATTLE_FIELD_INDEX : int
{
    FIELD_DUNGEON_1 = 1,
    FIELD_DUNGEON_2 = 2,
    FIELD_DUNGEON_3 = 3,
    FIELD_DUNGEON_4 = 4,
    FIELD_DUNGEON_5 = 5,
    FIELD_COLOSSEUM = 1000,
    FIELD_INFINITE_DUNGEON = 1001,
};
