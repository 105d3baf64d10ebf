/*
 * Loads and drops sprite sheets by dungeon number, through the engine's shared frame and texture
 * caches.
 */
#include "Data/Sheets.h"

#include "Engine/Frames.h"

#include <filesystem>

namespace {

// Dungeons 3 and 5 have two sheets each, so the loops below go on after a match.
constexpr std::pair<int, const char*> MONSTER_SHEETS[] = {
    {1, "images/mon_stage01/mon_stage01.plist"},       {2, "images/mon_stage02/mon_stage02.plist"},
    {3, "images/mon_stage03_01/mon_stage03_01.plist"}, {3, "images/mon_stage03_02/mon_stage03_02.plist"},
    {4, "images/mon_stage04/mon_stage04.plist"},       {5, "images/mon_stage05_01/mon_stage05_01.plist"},
    {5, "images/mon_stage05_02/mon_stage05_02.plist"},
};

} // namespace

void unloadSheet(const std::string& propertyList)
{
    engine::frames().removeSheet(propertyList);
    // The picture lies beside the list under the same name: "images/login/login.plist" gives
    // "images/login/login.png".
    engine::textures().remove(std::filesystem::path(propertyList).replace_extension(".png"));
}

void loadMonsterSheets(int dungeon)
{
    for (const auto& [home, sheet] : MONSTER_SHEETS) {
        if (home == dungeon)
            engine::frames().addSheet(sheet);
    }
}

void unloadMonsterSheets(int dungeon)
{
    for (const auto& [home, sheet] : MONSTER_SHEETS) {
        if (home == dungeon)
            unloadSheet(sheet);
    }
}

void unloadAllMonsterSheets()
{
    for (const auto& [home, sheet] : MONSTER_SHEETS)
        unloadSheet(sheet);
    // Belongs to no single dungeon, so the table lacks it.
    unloadSheet(GREMLIN_SHEET);
}
