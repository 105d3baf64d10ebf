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
