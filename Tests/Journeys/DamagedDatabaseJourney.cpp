/*
 * Puts a damaged file in the place of one client database at a time, then launches the game with a
 * hero, starts playing and presses a button, which a launch stopped by the damage could not reach.
 */
#include "Engine/Missing.h"
#include "Manager/DBManager.h"
#include "Scene/MainScene.h"
#include "Tests/Support/Journey.h"

#include <fstream>

namespace {

struct Database
{
    const char* name;
    std::string_view file;
};

class DamagedDatabase : public support::Journey, public testing::WithParamInterface<Database>
{};

TEST_P(DamagedDatabase, DoesNotStopTheLaunch)
{
    std::filesystem::create_directories(folder / "client");
    // The signature is right, terminating zero included, but the header fields and pages after it
    // are nonsense.
    std::ofstream(folder / "client" / GetParam().file) << "SQLite format 3" << '\0' << std::string(5000, '\xA5');

    addHero();
    startPlaying();
    press("vil_sta_bt_sett00.png");
    settle();

    if (GetParam().file == CDBManager::LOCALIZATION_FILE) {
        EXPECT_THAT(engine::takeMissing(), testing::Each(testing::StartsWith("text")));
    }
}

constexpr Database DATABASES[] = {
    {"Settings", CDBManager::SETTINGS_FILE},
    {"Data", CDBManager::DATA_FILE},
    {"Localization", CDBManager::LOCALIZATION_FILE},
};

INSTANTIATE_TEST_SUITE_P(, DamagedDatabase, testing::ValuesIn(DATABASES),
                         [](const auto& info) { return info.param.name; });

} // namespace
