/*
 * Checks the attack range shown for a sword and the marks for its elements.
 */
#include "Model/SwordStats.h"

#include "Widget/ElementMarks.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(SwordStats, EnchantingWidensTheAttackRange)
{
    // Plus 3 adds 3 to 10 + 5 but 6 to 20 + 5.
    EXPECT_EQ(attackRange({.plus = 3, .power_min = 10, .power_max = 20}, 5).text(), "18 ~ 31");
    EXPECT_EQ(attackRange({}, 7).text(), "7 ~ 7");
}

TEST(SwordStats, OptionsAndGemsLightTheElementMarks)
{
    const user_sword_info sword{.options_all = {{5, OPTION_COLD_DAMAGE}, {5, OPTION_BLEED_DAMAGE}, {2, OPTION_LUCKY}},
                                .socket_items = {ITEM_STUN_GEM_2, ITEM_COLD_GEM_3}};
    // Cold comes from an option and from a gem but lights one mark; the lucky option lights none.
    EXPECT_THAT(elementMarks(sword, "-"),
                ElementsAre("-", "vil_eleicon_03.png", "-", "vil_eleicon_04.png", "-", "vil_eleicon_05.png"));
}
