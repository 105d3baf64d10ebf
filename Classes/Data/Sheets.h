#pragma once

#include <string>

/// Takes a sheet's frames and its picture out of the caches, if they are there.
void unloadSheet(const std::string& propertyList);

/// Loaded while the gem shop is open.
inline constexpr const char* CASH_SHEET = "images/cash/cash.plist";

// The sheets of the catalogues' animations. Each catalogue loads its own only once and the frame cache may be
// emptied later, so a screen that draws from them loads them again.

inline constexpr const char* EFFECT_SHEET = "images/effect/effect.plist";
inline constexpr const char* CHARACTER_SHEET = "images/character/character.plist";
inline constexpr const char* WEAPON_SHEET = "images/weapon/weapon.plist";

/// The portraits and the character panel.
inline constexpr const char* AVATAR_SHEET = "images/avatar/avatar.plist";
/// Dropped when play starts.
inline constexpr const char* LOGIN_SHEET = "images/login/login.plist";

// Loaded where the field is chosen, and dropped on entering the village.
inline constexpr const char* ADVENTURE_SHEET = "images/adventure/adventure.plist";
inline constexpr const char* BATTLE_SHEET = "images/battle_colosseum/battle_colosseum.plist";
/// He is at home in every dungeon.
inline constexpr const char* GREMLIN_SHEET = "images/mon_goli/mon_goli.plist";

// The monsters of a dungeon, without the gremlin. A number that is no dungeon has none.
void loadMonsterSheets(int dungeon);
void unloadMonsterSheets(int dungeon);

/// With the gremlin.
void unloadAllMonsterSheets();
