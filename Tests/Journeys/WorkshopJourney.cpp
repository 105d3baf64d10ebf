/*
 * Plays crafting in the magic workshop through its dialogs and compares what the screen shows with
 * what the test server was asked and what it stored. The fixture template adds a hero and supplies
 * the shared steps in the order they must run: enter the place, open the craft dialog, turn to a
 * page, then choose a product, which opens the panel of material slots. A confirmed craft leads
 * through the server's reply to the animation and the completion message. The template is applied
 * to two bases, so that two of the tests run per language.
 */
#include "Tests/Support/Journey.h"

#include "Data/ItemFactory.h"
#include "Dialog/Common/DialogMessagePopup.h"
#include "Dialog/Common/DialogOneButton.h"
#include "Dialog/Forge/DialogMagicAnimation.h"
#include "Dialog/Forge/DialogMagicProduce.h"
#include "Engine/Notifications.h"
#include "Manager/Texts.h"
#include "Network/proto/DataCommand.pb.h"
#include "Network/proto/QuestCommand.pb.h"
#include "Scene/Tutorial.h"
#include "Tests/Support/BagSteps.h"
#include "Tests/Support/ForgeSteps.h"
#include "Widget/ItemSlot.h"
#include "Widget/LayerItemInfo.h"
#include "Widget/Placing.h"
#include "Widget/SwordPanel.h"

using namespace support;

namespace {

constexpr auto LEFT_ARROW = "vil_mag_theme_btl00.png";
constexpr auto RIGHT_ARROW = "vil_mag_theme_btr00.png";

/// Made of the five pieces of item 33 that every character starts with.
constexpr ITEM_ID FIRST_PRODUCT = 35;
constexpr int FIRST_PRODUCT_QUEST = 5;

std::string nameOfItem(ITEM_ID item)
{
    return itemFactory().getItem(item).name.name1;
}

// The base depends on a template parameter, so its members are reached through this->, and its
// member template find needs the template keyword as well.
template <class Base>
class InTheWorkshop : public Base
{
protected:
    // The hero exists before a test body runs, so items and quests can be added to him before the
    // game starts.
    InTheWorkshop() { this->addHero(); }

    void enter()
    {
        this->startPlaying();
        this->enterPlace(PLACE_MAGIC_WORKSHOP);
    }

    void open()
    {
        enter();
        this->press(CRAFT_BUTTON.normal);
    }

    bool showsPage(int page) { return this->seesPicture(std::string(_gDungeonNameInfo[page].picture)); }

    // Goes left for page 0 only and right for any other, so other pages must be asked for in
    // rising order. The count of pages bounds the loop if the page never shows.
    void turnTo(int page)
    {
        for (int turn = 0; turn < PRODUCE_PAGE_COUNT && !showsPage(page); ++turn)
            this->press(page == 0 ? LEFT_ARROW : RIGHT_ARROW);
    }

    /// The products are drawn before the bag.
    void chooseProduct(ITEM_ID product) { this->press(this->buttons(itemFactory().getItem(product).image).at(0)); }

    // The panel is looked up afresh on each call and must be open, so a product has to be chosen
    // first.
    engine::Node& materialSlot(int index) { return *this->template find<SwordPanel>()->slot(index); }
};

using Workshop = InTheWorkshop<Journey>;
using WorkshopScreens = InTheWorkshop<BilingualJourney>;

TEST_P(WorkshopScreens, ASwordIsCraftedFromItsMaterials)
{
    const RecipeRow& recipe = *findRecipeRow(ITEM_BEAST_KING_SWORD);
    // A material needed once is given exactly, one needed n > 1 times as n + 7. The craft uses n,
    // which leaves the 7 of item 37 that are counted at the end.
    for (const mat_item_info& material : recipe.materials())
        server.give(HERO, material.item_id, material.count + (material.count > 1 ? 7 : 0));
    open();
    EXPECT_TRUE(showsPage(1));
    turnTo(3);
    screenshot<CDialogMagicProduce>();
    turnTo(recipe.page);
    chooseProduct(recipe.product);
    tap(materialSlot(4));
    EXPECT_TRUE(sees(nameOfItem(111), find<UxLayerItemInfo>()));
    screenshot<CDialogMagicProduce>("-details");

    press(CRAFT_BUTTON.normal);
    screenshot<CDialogOneButton>("-craft");
    // The craft dialog has only asked for confirmation so far; the request goes out after the
    // popup is dismissed.
    EXPECT_EQ(server.count("ReqItemMix"), 0);
    dismiss(*this, mainText("STR_SUBTRACT_MATERIAL"));
    wait(1.5);
    tap(screenshot<CDialogMagicAnimation>());
    // A tap does not cut the animation short.
    EXPECT_TRUE(isOpen<CDialogMagicAnimation>());
    dismiss(*this, nameOfItem(recipe.product) + " " + mainText("STR_MIX_COMPLETE_ITEM"));
    settle();
    tap({170, 440}); // The material's details have gone with their panel.

    EXPECT_TRUE(showsPage(recipe.page));
    EXPECT_EQ(server.countInBag(HERO, recipe.product), 1);
    EXPECT_EQ(server.countInBag(HERO, 37), 7);
    EXPECT_FALSE(server.lastRequest<tarnwick::ReqItemMix>().has_target_item_id());
    // The hero has no quest for this product, so no mission is reported.
    EXPECT_EQ(server.count("ReqSendOnGoingQuestMission"), 0);
    expectBagOf(*this, server.character(HERO));
}

TEST_P(WorkshopScreens, MissingMaterialsAreShadedAndNamed)
{
    // These two materials fill slots 0 and 2. Items 32 and 36 stay missing, so the odd slots 1 and
    // 3 carry the shade and the shortage message names those two.
    server.give(HERO, 31);
    server.give(HERO, 64);
    open();
    chooseProduct(7);
    screenshot<CDialogMagicProduce>("-recipe");
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(find<engine::ColorLayer>(&materialSlot(slot)) != nullptr, slot % 2 == 1) << slot;
    tap(materialSlot(0));
    tap(materialSlot(5));
    EXPECT_FALSE(isOpen<UxLayerItemInfo>());

    press(CRAFT_BUTTON.normal);
    screenshot<CDialogOneButton>("-shortage");
    dismiss(*this, nameOfItem(32) + ", " + nameOfItem(36) + " " + mainText("STR_NOT_ENOUGH_MATERIAL"));
    press(CANCEL_BUTTON.normal);
    EXPECT_TRUE(showsPage(1));
    EXPECT_EQ(server.count("ReqItemMix"), 0);
    expectBagOf(*this, server.character(HERO));
}

TEST_F(Workshop, ThePagesEndOnBothSidesAndAnEmptyCellOpensNothing)
{
    open();
    press(buttons(ITEM_SLOT_PICTURE).at(5));
    EXPECT_FALSE(isOpen<SwordPanel>());
    // Seven presses are more than needed: from page 1 one press left reaches page 0, and from
    // there five presses right reach page 5. The remaining presses leave the page as it is.
    for (const auto& [arrow, lastPage] : {std::pair{LEFT_ARROW, 0}, {RIGHT_ARROW, 5}}) {
        for (int turn = 0; turn < 7; ++turn)
            press(arrow);
        EXPECT_TRUE(showsPage(lastPage));
    }
}

TEST_F(Workshop, ARefusedCraftCanBeTriedAgainAndCountsForItsQuest)
{
    server.editCharacter(HERO, [](auto& hero) { hero.quests.push_back({FIRST_PRODUCT_QUEST}); });
    open();
    turnTo(0);
    chooseProduct(FIRST_PRODUCT);
    // The refusal covers one request, so the second craft below succeeds with the same pieces.
    // Only that one reports to the quest, hence a single mission request.
    server.refuse("ReqItemMix");
    press(CRAFT_BUTTON.normal);
    press(CONFIRM_BUTTON.normal);
    settle();
    EXPECT_FALSE(isOpen<CDialogMagicAnimation>());

    craft(*this);
    settle();
    EXPECT_EQ(server.count("ReqSendOnGoingQuestMission"), 1);
    EXPECT_EQ(server.character(HERO).quests.at(0).stage, standin::QuestStage::Cleared);
    expectBagOf(*this, server.character(HERO));
}

TEST_F(Workshop, AReplyThatNamesNoProductIsReportedAsAnError)
{
    open();
    turnTo(0);
    chooseProduct(FIRST_PRODUCT);
    server.alterReply<tarnwick::ResItemMix>([](auto& reply) { reply.set_complete_item_id(ITEM_NONE); });
    press(CRAFT_BUTTON.normal);
    press(CONFIRM_BUTTON.normal);
    EXPECT_TRUE(sees("서버 통신 오류 입니다.", &waitFor<CDialogMessagePopup>()));
    // The error popup closes without a press, and the craft dialog beneath it is still on its
    // page.
    waitUntilClosed<CDialogMessagePopup>();
    press(CANCEL_BUTTON.normal);
    EXPECT_TRUE(showsPage(0));
}

TEST_F(Workshop, TheTutorialOffersOnlyTheFirstProductAndClosesAfterIt)
{
    enter();
    std::string step;
    const auto listener = engine::make<engine::Object>();
    // Appending rather than assigning makes a step that is announced twice fail the final
    // comparison.
    engine::notifications().observe(listener.get(), CTutorial::STEP_DONE,
                                    [&](engine::Object* done) { step += engine::TextObject::of(done); });
    tutorial().setTutorialModeOn();
    tutorial().setTutorialScene(SCENE05_PRODUCE);
    press(CRAFT_BUTTON.normal);
    // In the tutorial the dialog opens on page 0 instead of 1, and the arrow does not turn it.
    press(RIGHT_ARROW);
    chooseProduct(ITEM_FIRE_GEM_2);
    screenshot<CDialogMagicProduce>("-tutorial");
    EXPECT_TRUE(showsPage(0));

    chooseProduct(FIRST_PRODUCT);
    // The button that opened the dialog has the same picture, so the last one found is the
    // dialog's own.
    EXPECT_TRUE(seesPicture("fing00.png", buttons(CRAFT_BUTTON.normal).back()));
    craft(*this);
    waitUntilClosed<CDialogMagicProduce>();
    EXPECT_EQ(step, "SCENE05_PRODUCE_DONE");
}

} // namespace

IN_EACH_LANGUAGE(WorkshopScreens);
