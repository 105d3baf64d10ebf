/*
 * Checks which pictures make up a fighter figure, where its sword is placed, and when its moves
 * report back. The figures join an empty running scene and are watched through `m_player`, which
 * lets time pass and lists the pictures shown. Moves take time, so the expectations about them
 * depend on the waits before them.
 */
#include "Widget/FighterFigure.h"

#include "Data/WarriorFactory.h"
#include "Engine/Missing.h"
#include "Manager/DBManager.h"
#include "Tests/Support/Player.h"
#include "Tests/Support/SessionTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using Role = FighterFigure::Role;

namespace {

class Fighters : public support::SessionTest
{
protected:
    Fighters()
    {
        localizationDB().initializeLocalizationDB();
        engine::director().replaceScene(engine::make<engine::Scene>());
        m_player.frame();
    }

    static FighterFigure& add(Role role, WARRIOR_ID look, ITEM_ID sword)
    {
        return *engine::director().runningScene()->addChild(engine::make<FighterFigure>(role, look, sword));
    }

    support::Player m_player;
};

TEST_F(Fighters, HoldTheirSwordsWhereTheCatalogueSays)
{
    FighterFigure& own = add(Role::Player, 0, 5);
    FighterFigure& other = add(Role::Opponent, 12, ITEM_BEAST_KING_SWORD);
    const auto swordOf = [&](const FighterFigure& figure) { return m_player.find<engine::Sprite>(&figure); };

    EXPECT_THAT(m_player.pictures(&own),
                ElementsAre("char_sha_stn_01.png", "char_lv1_att1_01.png", "wea_num25_att1_01.png"));
    EXPECT_EQ(swordOf(own)->worldBox().center(), warriorFactory().getWarriorSwordPositionbyID(5, 0));
    EXPECT_EQ(swordOf(other)->worldBox().center(), warriorFactory().getFightWarriorSwordPositionbyID(149, 0));
    EXPECT_TRUE(other.isFlippedX() && swordOf(other)->isFlippedX());

    FighterFigure& shown = add(Role::Display, 0, 5);
    shown.setPosition({146, 230});
    shown.setLook(4);
    // Without a sword only the body is left, as a Display figure shows no shadow. Look 4 uses the
    // lv5 pictures, just as look 0 uses those of lv1.
    shown.setSword(ITEM_NONE);
    EXPECT_THAT(m_player.pictures(&shown), ElementsAre("char_lv5_att1_01.png"));

    own.swing(ACTION_ATTACK1, false, {});
    m_player.wait(0.35);
    // `own` was added first, so being the last child means that the swing brought it to the front.
    EXPECT_EQ(own.parent()->children().back(), &own);
    m_player.screenshot("FighterFigure");
}

TEST_F(Fighters, ReportTheEndOfAMoveUnlessAnotherCutsItShort)
{
    FighterFigure& figure = add(Role::Player, 0, 1);
    std::vector<std::string> calls;
    // `event` is captured by copy because the returned callback runs after this call has ended.
    const auto note = [&](const char* event) { return [&calls, event] { calls.push_back(event); }; };

    figure.swing(ACTION_ATTACK2, true, [&] {
        calls.push_back("landed");
        figure.stand(note("stood"));
    });
    m_player.wait(0.45);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(m_player.pictures(),
                ElementsAre("char_sha_att2_05.png", "char_lv1_att2_05.png", "wea_num01_att2_05.png"));
    m_player.wait(1.2);
    // Within 1.65 seconds the swing lands once, and stand(), started from its callback, reports
    // twice: it repeats until another move replaces it.
    EXPECT_THAT(calls, ElementsAre("landed", "stood", "stood"));

    calls.clear();
    figure.swing(ACTION_ATTACK1, false, note("landed"));
    m_player.wait(0.2);
    // Cuts the swing off after 0.2 seconds, so "landed" must not come any more.
    figure.fall(note("fallen"));
    m_player.wait(2);
    EXPECT_THAT(calls, ElementsAre("fallen"));
    EXPECT_TRUE(m_player.seesPicture("char_lv1_dead_04.png"));
    EXPECT_THAT(engine::takeMissing(), IsEmpty());
}

} // namespace
