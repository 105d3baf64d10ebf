/*
 * Checks the item, monster, warrior, sword and effect catalogues, and the localized texts, against
 * the real pack. Three tests walk the tables, ask for each picture or animation and end on
 * `engine::takeMissing()`, because a failed lookup is recorded there instead of stopping the test.
 * Two tests pin down what unknown keys and uncached frames give. The last one feeds catalogue
 * pictures to `ContactSheet`, which turns them into numbered screenshots page by page.
 */
#include "Data/Animations.h"
#include "Data/EffectManager.h"
#include "Data/ItemTable.h"
#include "Data/MonsterLookTable.h"
#include "Data/MonsterTable.h"
#include "Data/SwordTable.h"
#include "Data/WarriorFactory.h"
#include "Engine/Files.h"
#include "Engine/Label.h"
#include "Engine/Log.h"
#include "Engine/Missing.h"
#include "Manager/DBManager.h"
#include "Model/User.h"
#include "Tests/Support/Player.h"
#include "Tests/Support/SessionTest.h"
#include "Widget/FighterFigure.h"
#include "Widget/Placing.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <span>

using testing::IsEmpty;

namespace {

constexpr double TOLERANCE = 1e-5;
/// Warriors and monsters share it, so that they stand in proportion.
constexpr float FIGHT_SCALE = 0.6f;

/// The catalogues over the real asset pack.
class CataloguePack : public support::SessionTest
{
protected:
    // Runs anew for each test, so the text database is ready before a test asks for names or
    // descriptions.
    CataloguePack() { localizationDB().initializeLocalizationDB(); }

    support::Player m_player;
};

// True when `text` is not empty and wraps to at most `lines` lines. The half line of slack absorbs
// rounding: for 3 lines the limit is 3.5 times the height of "A", so three lines pass and four
// fail.
bool fits(const std::string& text, float width, int lines)
{
    // A box height of 0 lets the label grow with its wrapped text. "A" is measured in the same
    // style, so the result does not depend on the font's line height.
    const auto heightOf = [&](const std::string& shown) {
        return engine::make<engine::Label>(shown, engine::TextStyle{.size = 12, .box = {width, 0}})->height();
    };
    return !text.empty() && heightOf(text) < heightOf("A") * (lines + 0.5);
}

TEST_F(CataloguePack, HoldsEveryPicture)
{
    engine::frames().addSheet("images/item_thum/item_thum.plist");
    engine::frames().addSheet("images/avatar/avatar.plist");
    // The result is dropped on purpose: what counts is whether the lookup leaves an entry for
    // `takeMissing()`.
    const auto look = [](std::string_view name) { engine::frames().find(std::string(name)); };
    for (const ItemRow& row : ITEM_TABLE)
        look(row.image);
    for (const WarriorLookRow& row : WARRIOR_LOOK_TABLE) {
        look(row.battlePicture);
        look(row.largePortrait);
    }
    for (const MonsterRow& row : MONSTER_TABLE) {
        look(row.battlePicture);
    }
    // Here the sheets themselves are under test, no frame is looked up. "stage01" becomes
    // images/mon_stage01/mon_stage01.plist.
    for (const std::string name :
         {"stage01", "stage02", "stage03_01", "stage03_02", "stage04", "stage05_01", "stage05_02", "goli"})
        engine::frames().addSheet(engine::concat("images/mon_", name, "/mon_", name, ".plist"));
    EXPECT_THAT(engine::takeMissing(), IsEmpty());
}

TEST_F(CataloguePack, HoldsEveryFrameOfEveryAnimation)
{
    // Each frame lasts 0.1 s, so the duration gives away the number of frames: a row with 4 frames
    // must last 0.4 s. A frame that is not found is left out and shortens the animation.
    const auto expectFrames = [](const engine::Action& animation, int count) {
        EXPECT_NEAR(animation.duration(), count * 0.1, TOLERANCE);
    };
    // The keys run from 0 to 191; -1 and 192 are tested below as the first ones outside.
    EXPECT_EQ(effectManager().getMonsterActionMapSize(), 192);
    for (int action = 0; action < ACTION_COUNT; ++action) {
        for (int look = 0; look < std::ssize(MONSTER_LOOK_TABLE); ++look) {
            const int key = monsterActionKey(look, action);
            EXPECT_TRUE(effectManager().getMonsterSpriteByID(key));
            expectFrames(effectManager().getMonsterAnimateByID(key).value(), MONSTER_LOOK_TABLE[look].frames[action]);
        }
        for (WARRIOR_ID look = 0; look < std::ssize(WARRIOR_LOOK_TABLE); ++look) {
            EXPECT_TRUE(warriorFactory().getWarriorActionSpritebyID(look, action));
            expectFrames(warriorFactory().getWarriorActionAnimatebyID(look, action),
                         WARRIOR_LOOK_TABLE[look].frames[action]);
        }
        // All swords share one frame count per action, unlike the looks, which carry their own
        // counts in their rows.
        for (const SwordRow& row : SWORD_TABLE)
            expectFrames(warriorFactory().getWarriorSwordAnimatebyID(row.number, action), SWORD_FRAMES[action]);
    }
    // Walks the enum by number, so each value from `EFFECT_NORMAL` to `EFFECT_FAIL` must have a
    // picture. A type without one has to be numbered outside this range.
    for (int number = EFFECT_NORMAL; number <= EFFECT_FAIL; ++number) {
        const auto type = static_cast<EFFECT_TYPE>(number);
        const double seconds = type == EFFECT_NORMAL ? 0.4 : type == EFFECT_CRITICAL ? 0.5 : 1;
        EXPECT_TRUE(effectManager().getEffectBaseSpritebyID(type));
        EXPECT_NEAR(effectManager().getEffectAnimatebyID(type).value().duration(), seconds, TOLERANCE) << type;
    }
    EXPECT_THAT(engine::takeMissing(), IsEmpty());
}

TEST_F(CataloguePack, HoldsTextsThatFitInBothLanguages)
{
    // Takes the lookup as a member pointer so that items and monsters share the check. The flag
    // selects the name (false) or the description (true).
    const auto expectFit = [](auto lookUp, std::string_view key) {
        const std::string name = (localizationDB().*lookUp)(std::string(key), false);
        const std::string description = (localizationDB().*lookUp)(std::string(key), true);
        EXPECT_TRUE(fits(name, 100, 1)) << key << ": " << name;
        EXPECT_TRUE(fits(description, 134, 3)) << key << ": " << description;
    };
    for (const char* language : {"KO", "EN"}) {
        // The database is asked directly. The item and monster factories keep the language of
        // their first use, so going through them would check one language only.
        user().setUser_LanguageType(language);
        // The first row is skipped and needs no texts.
        for (const ItemRow& row : std::span(ITEM_TABLE).subspan(1))
            expectFit(&CDBManager::getLocalizationItemString, row.textKey);
        for (const MonsterRow& row : MONSTER_TABLE)
            expectFit(&CDBManager::getLocalizationMonsterString, row.textKey);
        // These need a description in each language, but its size is not checked.
        for (const char* field : {"DUN_01", "DUN_02", "DUN_03", "DUN_04", "DUN_05", "DUN_COLO", "DUN_INFI"})
            EXPECT_NE(localizationDB().getLocalizationMonsterString(field, true), "") << field;
    }
}

TEST_F(CataloguePack, UnknownKeysGiveNothingOrTheFallback)
{
    const CEffectManager& effects = effectManager();
    for (const int key : {-1, 192}) {
        EXPECT_EQ(effects.getMonsterSpriteNameByID(key), "");
        EXPECT_FALSE(effects.getMonsterSpriteByID(key));
        EXPECT_FALSE(effects.getMonsterAnimateByID(key));
    }
    // Types without a picture give an empty result, not the picture of another effect.
    for (const EFFECT_TYPE type : {EFFECT_TYPE{}, EFFECT_MONSTER_ATTACK, EFFECT_COLOSSEUM}) {
        EXPECT_FALSE(effects.getEffectBaseSpritebyID(type));
        EXPECT_FALSE(effects.getEffectAnimatebyID(type));
    }
    EXPECT_EQ(effects.getMonsterSpriteNameByID(9), "mon_stage01_gol_att1_01.png") << "a golem has one attack";

    const CWarriorFactory& warriors = warriorFactory();
    // Used both as look and as action. An unknown action falls back to the first attack of the
    // look, while an unknown look leaves only the frame number in the name. Animations come back
    // with duration 0 here, not as an empty result as they do for monsters.
    for (const int unknown : {-1, 13}) {
        EXPECT_EQ(warriors.getWarriorActionSpriteNamebyID(7, unknown), "char_cos3_att1_01.png");
        EXPECT_EQ(warriors.getWarriorActionSpriteNamebyID(unknown, ACTION_STAND), "01.png");
        EXPECT_EQ(warriors.getWarriorActionAnimatebyID(unknown, ACTION_STAND).duration(), 0);
        EXPECT_EQ(warriors.getWarriorSwordAnimatebyID(1, unknown).duration(), 0);
        EXPECT_FALSE(warriors.getWarriorSwordSpritebyID(1, unknown));
    }
    // Reads the name from the sprite's own frame, which shows that sword 47 is drawn from sheet
    // 01.
    EXPECT_EQ(warriors.getWarriorSwordSpritebyID(47, ACTION_DEAD)->frame().name, "wea_num01_dead_01.png");
}

TEST_F(CataloguePack, FramesThatAreNotCachedAreLeftOut)
{
    const CEffectManager& effects = effectManager();
    // Six frames are asked for and four are cached, so the animation would last 0.4 s, not 0.6 s.
    // This has to run before the cache is emptied.
    EXPECT_EQ(numberedAnimation("batt_eff_att01_", 6, 0.1).frames.size(), 4u);

    // With no frames cached, the name can still be given, the sprite cannot be made, and the
    // animation exists but has no frames. That differs from an unknown key, which gives no
    // animation at all.
    engine::frames().removeAll();
    EXPECT_EQ(effects.getMonsterSpriteNameByID(58), "mon_stage2_mino_dead_01.png");
    EXPECT_FALSE(effects.getMonsterSpriteByID(58));
    EXPECT_EQ(effects.getMonsterAnimateByID(58).value().duration(), 0);
}

/// Lays pictures out in a grid over the whole screen and saves each page, to be looked at.
class ContactSheet
{
public:
    // `player` is kept by reference and must outlive the sheet, whose destructor still uses it.
    ContactSheet(support::Player& player, std::string name, int columns, int rows)
        : m_player(player), m_name(std::move(name)), m_columns(columns), m_rows(rows)
    {
        newPage();
    }

    // Saves the last, partly filled page, so a sheet must go out of scope before its final
    // screenshot exists. A page without pictures is not saved.
    ~ContactSheet()
    {
        if (m_count > 0)
            savePage();
    }

    /// Scaled down to fit its cell when `scale` is 0.
    void add(const engine::Ptr<engine::Node>& picture, float scale = 0)
    {
        // A full page is saved only when another picture arrives, so an exact fill leaves no blank
        // page behind. With 13 x 8 cells, the 105th picture saves the first page.
        if (m_count == m_columns * m_rows)
            savePage();
        const engine::Size cell{SCREEN_SIZE.width / m_columns, SCREEN_SIZE.height / m_rows};
        // Leaves a margin of a tenth and never enlarges. In a cell of 100 x 50, a picture of 200 x
        // 50 gets min(1, 0.45, 0.9) = 0.45.
        if (scale == 0)
            scale = std::min({1.0f, 0.9f * cell.width / picture->width(), 0.9f * cell.height / picture->height()});
        picture->setScale(scale);
        const int column = m_count % m_columns;
        const int row = m_count / m_columns;
        // Aims at the middle of the cell. y grows upwards, so rows are subtracted from the screen
        // height to fill the page from the top.
        picture->setPosition({cell.width * (column + 0.5f), SCREEN_SIZE.height - cell.height * (row + 0.5f)});
        m_page->addChild(picture);
        ++m_count;
    }

private:
    // Starts an empty scene and resets the cell counter with it; the two must change together, or
    // pictures would land in the wrong cells.
    void newPage()
    {
        const auto scene = engine::make<engine::Scene>();
        m_page = scene->addChild(engine::make<engine::ColorLayer>(engine::Color{40, 32, 28}));
        engine::director().replaceScene(scene);
        m_player.frame();
        m_count = 0;
    }

    void savePage()
    {
        // Runs a frame first so that the pictures just added are on the screen when it is
        // captured. Page numbers start at 1.
        m_player.frame();
        m_player.screenshot(m_name + "-" + std::to_string(++m_pages));
        newPage();
    }

    support::Player& m_player;
    std::string m_name;
    int m_columns;
    int m_rows;
    // Not owning: the layer belongs to the scene that the director is showing.
    engine::Node* m_page = nullptr;
    int m_count = 0;
    int m_pages = 0;
};

TEST_F(CataloguePack, DrawsItsThumbnailsMonstersArmedWarriorsAndEffectsOnContactSheets)
{
    engine::frames().addSheet("images/item_thum/item_thum.plist");
    {
        // Each sheet has its own block, so its last page is saved before the next sheet replaces
        // the scene.
        ContactSheet items(m_player, "catalogue-items", 13, 8);
        for (const ItemRow& row : ITEM_TABLE)
            items.add(makeSprite(std::string(row.image)));
    }
    {
        ContactSheet monsters(m_player, "catalogue-monsters", 6, 4);
        for (int look = 0; look < std::ssize(MONSTER_LOOK_TABLE); ++look)
            // Not fitted to the cell: the frames keep wide margins round the creature.
            monsters.add(effectManager().getMonsterSpriteByID(monsterActionKey(look, ACTION_STAND)), FIGHT_SCALE);
    }
    {
        // Every sword in a hand, the looks taking turns.
        ContactSheet warriors(m_player, "catalogue-warriors", 6, 4);
        for (std::size_t index = 0; index < std::size(SWORD_TABLE); ++index) {
            const auto look = static_cast<WARRIOR_ID>(index % std::size(WARRIOR_LOOK_TABLE));
            warriors.add(engine::make<FighterFigure>(FighterFigure::Role::Display, look, SWORD_TABLE[index].item),
                         FIGHT_SCALE);
        }
    }
    {
        // Half-way through, where most of an effect shows.
        ContactSheet effects(m_player, "catalogue-effects", 5, 4);
        for (int number = EFFECT_NORMAL; number <= EFFECT_FAIL; ++number) {
            engine::Ptr<engine::Sprite> effect =
                effectManager().getEffectBaseSpritebyID(static_cast<EFFECT_TYPE>(number));
            effect->runAction(effectManager().getEffectAnimatebyID(static_cast<EFFECT_TYPE>(number)).value());
            effects.add(effect, FIGHT_SCALE);
        }
        // Must come before the block ends, since the destructor takes the screenshot. 0.2 s is
        // half of a normal hit's 0.4 s. Only the page still open gets this wait, so the effects
        // have to fit into its 20 cells.
        m_player.wait(0.2);
    }
    EXPECT_THAT(engine::takeMissing(), IsEmpty());
}

} // namespace
