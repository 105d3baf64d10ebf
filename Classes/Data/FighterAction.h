#pragma once

#include <string>
#include <string_view>

/// The four animations that every warrior, sword and monster has.
enum FighterAction : int
{
    ACTION_ATTACK1 = 0,
    ACTION_ATTACK2 = 1,
    ACTION_DEAD = 2,
    ACTION_STAND = 3,
};

inline constexpr int ACTION_COUNT = 4;

/// Seconds that one frame of any of them is shown.
inline constexpr float ACTION_FRAME_DELAY = 0.1f;

constexpr bool isFighterAction(int action)
{
    return action >= 0 && action < ACTION_COUNT;
}

/// "char_lv1" and ACTION_STAND give "char_lv1_stn_". The action must be one of the four.
inline std::string actionPrefix(std::string_view stem, int action)
{
    constexpr std::string_view WORDS[ACTION_COUNT] = {"_att1_", "_att2_", "_dead_", "_stn_"};
    return std::string(stem).append(WORDS[action]);
}
