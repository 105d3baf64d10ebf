#pragma once

#include "Data/ItemId.h"

#include <algorithm>
#include <span>
#include <string_view>

/// One material of a recipe.
struct mat_item_info
{
    ITEM_ID item_id = 0;
    int count = 0;

    bool operator==(const mat_item_info&) const = default;
};

struct RecipeRow
{
    static constexpr int MAX_MATERIALS = 6;

    int page;
    ITEM_ID product;
    mat_item_info slots[MAX_MATERIALS];

    /// The slots in use, in the order in which the workshop shows them.
    constexpr std::span<const mat_item_info> materials() const
    {
        return {slots, std::ranges::find(slots, 0, &mat_item_info::count)};
    }
};

/// What the magic workshop can make, in the order in which its pages show it.
/// Page 3 is unsorted, and swords 15 and 118 have no recipe, on purpose.
inline constexpr RecipeRow RECIPE_TABLE[] = {
    {0, 35, {{33, 5}}},
    {0, 72, {{67, 5}}},
    {0, 73, {{68, 5}}},
    {0, 74, {{69, 5}}},
    {0, 75, {{70, 5}}},
    {0, 76, {{71, 5}}},
    {0, 79, {{77, 10}, {78, 10}}},

    {1, 7, {{31, 1}, {32, 1}, {64, 1}, {36, 1}}},
    {1, 8, {{31, 1}, {32, 1}, {64, 1}, {35, 1}}},
    {1, 9, {{31, 1}, {32, 1}, {64, 1}, {34, 1}}},

    {2, 14, {{41, 1}, {42, 1}, {65, 1}, {58, 1}}},
    {2, 16, {{35, 5}, {42, 5}}},
    {2, 17, {{41, 1}, {42, 1}, {65, 1}, {44, 1}}},
    {2, 18, {{41, 1}, {42, 1}, {65, 1}, {43, 1}}},
    {2, 19, {{41, 1}, {42, 1}, {65, 1}, {45, 1}}},
    {2, 20, {{41, 1}, {42, 1}, {66, 1}, {46, 1}}},

    {3, 24, {{50, 1}, {54, 1}, {55, 1}, {56, 1}}},
    {3, 25, {{50, 1}, {51, 1}, {59, 1}, {66, 1}}},
    {3, 21, {{50, 1}, {51, 1}, {60, 1}}},
    {3, 26, {{50, 1}, {51, 1}, {66, 1}, {61, 1}}},
    {3, 22, {{50, 1}, {51, 1}, {66, 1}, {52, 1}}},
    {3, 23, {{50, 1}, {51, 1}, {66, 1}, {53, 1}}},
    {3, 27, {{57, 1}, {32, 1}, {42, 1}, {51, 1}}},
    {3, 28, {{62, 1}, {50, 1}, {41, 1}, {31, 1}}},
    {3, 104, {{108, 1}, {109, 1}, {110, 1}, {66, 1}}},

    {4, 99, {{105, 10}, {66, 1}}},
    {4, 100, {{107, 1}, {106, 1}, {66, 1}}},
    {4, 149, {{37, 100}, {39, 1}, {48, 1}, {49, 1}, {111, 1}, {27, 1}}},
    {4, 150, {{29, 1}, {77, 10}, {78, 5}, {79, 1}}},

    {5, 115, {{129, 1}, {123, 1}, {124, 1}, {140, 1}}},
    {5, 116, {{123, 1}, {124, 1}, {140, 1}, {126, 1}}},
    {5, 117, {{125, 5}, {128, 1}, {123, 1}, {140, 1}}},
    {5, 119, {{127, 1}, {123, 5}}},
    {5, 120, {{131, 1}, {132, 1}, {133, 1}, {140, 1}}},
    {5, 121, {{134, 1}, {130, 1}, {140, 1}}},
    {5, 122, {{135, 1}, {124, 10}, {123, 10}, {140, 1}}},
};

/// Null for an item that the workshop cannot make.
constexpr const RecipeRow* findRecipeRow(ITEM_ID product)
{
    const auto* row = std::ranges::find(RECIPE_TABLE, product, &RecipeRow::product);
    return row != std::end(RECIPE_TABLE) ? row : nullptr;
}

struct DungeonBanner
{
    int page;
    std::string_view picture;
};

/// The banner above each page of the workshop, indexed by page.
inline constexpr DungeonBanner _gDungeonNameInfo[] = {
    {0, "vil_mag_theme_00.png"}, {1, "vil_mag_theme_01.png"}, {2, "vil_mag_theme_02.png"},
    {3, "vil_mag_theme_03.png"}, {4, "vil_mag_theme_04.png"}, {5, "vil_mag_theme_05.png"},
};

inline constexpr int PRODUCE_PAGE_COUNT = std::size(_gDungeonNameInfo);
