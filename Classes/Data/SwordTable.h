#pragma once

#include "Data/FighterAction.h"
#include "Data/ItemId.h"

#include <string_view>

/// Where the fight screens centre the bodies of the warrior and of his mirrored opponent.
inline constexpr float WARRIOR_X = 376;
inline constexpr float OPPONENT_X = 418;
inline constexpr float WARRIOR_Y = 211;

inline constexpr int SWORD_FRAMES[ACTION_COUNT] = {5, 5, 4, 5};

/// A sword is placed by its item id, but its frames are asked for by its sword number.
struct SwordRow
{
    ITEM_ID item;
    int number;
    int sheetNumber;             ///< The number in the names of its frames and of its thumbnail.
    std::string_view spriteName; ///< Travels with the record; nothing is drawn from it.
    float x;                     ///< Of the sprite's centre beside the warrior.
    float opponentX;             ///< The same beside the opponent.
    float y;
};

/// In order of sword number.
inline constexpr SwordRow SWORD_TABLE[] = {
    {1, 1, 1, "wea_num01_att1_01.png", 379, 415, 243},     {2, 2, 2, "wea_num02_att1_01.png", 360, 434, 233},
    {3, 3, 3, "wea_num03_att1_01.png", 374, 420, 238},     {4, 4, 4, "wea_num04_att1_01.png", 365, 429, 237},
    {5, 5, 25, "wea_num05_att1_01.png", 361, 433, 235},    {6, 6, 5, "wea_num06_att1_01.png", 377, 417, 246},
    {7, 7, 6, "wea_num07_att1_01.png", 375, 419, 243},     {8, 8, 7, "wea_num08_att1_01.png", 380, 414, 245},
    {9, 9, 8, "wea_num09_att1_01.png", 372, 422, 240},     {10, 10, 9, "wea_num10_att1_01.png", 372, 422, 242},
    {11, 11, 10, "wea_num11_att1_01.png", 383, 411, 242},  {12, 12, 11, "wea_num12_att1_01.png", 374, 420, 239},
    {13, 13, 12, "wea_num13_att1_01.png", 367, 427, 235},  {14, 14, 13, "wea_num14_att1_01.png", 382, 412, 244},
    {15, 15, 14, "wea_num15_att1_01.png", 383, 411, 246},  {16, 16, 19, "wea_num16_att1_01.png", 379, 415, 245},
    {17, 17, 15, "wea_num17_att1_01.png", 383, 411, 246},  {18, 18, 16, "wea_num18_att1_01.png", 383, 411, 246},
    {19, 19, 17, "wea_num19_att1_01.png", 378, 416, 247},  {20, 20, 18, "wea_num18_att1_01.png", 384, 410, 250},
    {21, 21, 26, "wea_num21_att1_01.png", 378, 416, 247},  {22, 22, 20, "wea_num22_att1_01.png", 384, 410, 247},
    {23, 23, 21, "wea_num23_att1_01.png", 367, 427, 238},  {24, 24, 24, "wea_num24_att1_01.png", 386, 408, 250},
    {25, 25, 28, "wea_num25_att1_01.png", 386, 408, 251},  {26, 26, 29, "wea_num26_att1_01.png", 379, 415, 248},
    {27, 27, 23, "wea_num27_att1_01.png", 374, 420, 244},  {28, 28, 30, "wea_num28_att1_01.png", 382, 412, 252},
    {29, 29, 27, "wea_num29_att1_01.png", 378, 416, 247},  {30, 30, 22, "wea_num30_att1_01.png", 382, 412, 248},
    {99, 31, 32, "wea_num31_att1_01.png", 378, 416, 243},  {100, 32, 34, "wea_num32_att1_01.png", 389, 405, 247},
    {101, 33, 33, "wea_num33_att1_01.png", 371, 423, 240}, {102, 34, 31, "wea_num34_att1_01.png", 395, 399, 252},
    {103, 35, 35, "wea_num35_att1_01.png", 380, 414, 237}, {104, 36, 36, "wea_num36_att1_01.png", 385, 409, 246},
    {115, 37, 37, "wea_num37_att1_01.png", 367, 427, 239}, {116, 38, 38, "wea_num38_att1_01.png", 372, 422, 240},
    {117, 39, 39, "wea_num39_att1_01.png", 388, 406, 248}, {118, 40, 40, "wea_num40_att1_01.png", 386, 408, 254},
    {119, 41, 41, "wea_num41_att1_01.png", 377, 417, 253}, {120, 42, 42, "wea_num42_att1_01.png", 374, 420, 250},
    {121, 43, 43, "wea_num43_att1_01.png", 380, 414, 248}, {122, 44, 44, "wea_num44_att1_01.png", 398, 396, 253},
    {150, 45, 45, "wea_num45_att1_01.png", 386, 408, 246}, {149, 46, 46, "wea_num46_att1_01.png", 369, 429, 244},
};
