/*
 * Checks that a shopkeeper does not say the same line twice running, using six numbered lines per
 * keeper and fixed draws.
 */
#include "Manager/TextManager.h"
#include "Engine/Log.h"
#include "Model/Chance.h"
#include "Tests/Support/SessionTest.h"

namespace {

using TextManager = support::SessionTest;

TEST_F(TextManager, AKeeperNeverRepeatsHisLastLine)
{
    std::string rows;
    for (const std::string keeper : {"MAGIC", "BLACK", "GATE", "STORE", "INN"}) {
        for (const char line : {'1', '2', '3', '4', '5', '6'})
            rows += engine::concat("insert into LOCALIZATION_NPC values ('STR_", keeper, "_MSG", line, "', '", keeper,
                                   line, "', '');");
    }
    installTexts(rows);

    const std::tuple<velmPlace, unsigned, const char*> visits[] = {
        {PLACE_BLACKSMITH, 0, "BLACK2"}, {PLACE_BLACKSMITH, 0, "BLACK1"},
        {PLACE_BLACKSMITH, 5, "BLACK2"}, {PLACE_INN, 4, "INN5"},
        {PLACE_INN, 4, "INN6"},          {PLACE_NONE, 2, "MAGIC3"},
        {velmPlace{9}, 2, "MAGIC4"},     {PLACE_MAGIC_WORKSHOP, 3, "MAGIC5"}};
    for (const auto& [place, draw, line] : visits) {
        chance::setSource([draw = draw](int) { return draw; });
        EXPECT_EQ(textManager().getNPCTalkText(place), line);
    }
}

} // namespace
