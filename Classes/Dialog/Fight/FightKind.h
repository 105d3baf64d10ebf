#pragma once

// What the field scenes, the fights and their result sheets tell each other.

/// Where a monster is fought. A dungeon's kind is its number.
enum class FightKind : int
{
    Dungeon1 = 1,
    Dungeon2,
    Dungeon3,
    Dungeon4,
    Dungeon5,
    Infinite,
};

/// What an encounter tells its scene as it closes.
enum class EncounterChoice : int
{
    None = 0, ///< Its time ran out.
    Fight = 1,
    Escaped = 2,
    // The adventure understands these two, but no popup gives them.
    Caught = 3,
    Village = 4,
};

/// What a monster fight tells its opener as it closes.
enum class FightExit : int
{
    /// Every exit in a dungeon, where the fight itself switches to the village if the run is over. In the infinite
    /// dungeon it means running away, and there the switch is always left to the opener.
    Left = 0,
    StepWon = 1,
    StepLost = 2,
};

/// The sheet after a fight in a dungeon. It answers with its own kind when confirmed, and otherwise with `Exit`.
enum class FightResult : int
{
    Exit = 0,
    Won = 1,
    ReviveForGems = 2,
    BackToVillage = 3,
    ReviveWithItem = 4,
};

/// The popup of the infinite dungeon. The last two end the run and report it.
enum class InfiResult : int
{
    StepWon = 8,
    StepLost = 9,
    Retreated = 10, ///< The last reward in the list was not earned; the one before it counts.
    Cleared = 11,   ///< The last reward in the list counts.
};

/// The popup after a colosseum fight.
enum class ColResult : int
{
    Won = 5,
    Lost = 6,
};

// Keys of the key-value store. They are written on entering a field and read when the run is reported.
inline constexpr const char* CURRENT_DUNGEON_KEY = "current_dungeon_id";
inline constexpr const char* ENTER_DUNGEON_DATE_KEY = "enter_dungeon_date";

/// The field that was last entered. The next choice starts on it.
inline constexpr const char* LAST_FIELD_KEY = "last_enter_dungeon_id";

/// Colosseum wins in a row. All characters on the device share the one count, on purpose.
inline constexpr const char* STRAIGHT_WINS_KEY = "straight_col_win";
