/*
 * Drives the blacksmith's enchanting and gem-setting dialogs through taps and presses, then
 * compares the screen with what the test server received and stored. A test first prepares the
 * hero's bag, gold and dice on the server, and then calls open(), which starts the game and enters
 * the smithy. From there it chooses pieces out of the bag, presses the dialog's buttons and holds
 * the hammer, because the hold is what sends the request. Two checks recur: stored() reads one
 * piece from the server, and expectBagEqualsServers() compares the bag on the screen with the
 * server's.
 */
#include "Tests/Support/Journey.h"

#include "Data/ItemFactory.h"
#include "Data/Sheets.h"
#include "Dialog/Common/DialogYesNo.h"
#include "Dialog/Forge/DialogBulidUpStoneSelect.h"
#include "Dialog/Forge/DialogEnchant.h"
#include "Dialog/Forge/DialogEnchantAnimaiton.h"
#include "Dialog/Forge/DialogEquipGem.h"
#include "Dialog/Forge/DialogProtectStoneSelect.h"
#include "Engine/Notifications.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/proto/DataCommand.pb.h"
#include "Network/proto/ItemCommand.pb.h"
#include "Scene/Tutorial.h"
#include "Tests/Support/BagSteps.h"
#include "Tests/Support/ForgeSteps.h"
#include "Widget/Placing.h"
#include "Widget/SwordPanel.h"

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr ITEM_ID THREE_SOCKET_SWORD = 9;
constexpr ITEM_ID LUCKY_SWORD = 5;
constexpr ITEM_ID STONELESS_SWORD = 2;
constexpr auto REMOVE_BUTTON = "bt_jewr.png";

// The base is a template parameter so that the same helpers serve the plain tests and those run
// once per language. Since the base is dependent, its members are reachable only through this->,
// and its templates need the extra template keyword.
template <class Base>
class AtTheSmithy : public Base
{
protected:
    // The hero is added at construction, so a test body can give it items and gold before open()
    // starts the game.
    AtTheSmithy() { this->addHero(); }

    // Starts the game itself, so it belongs once in a test, after the server has been prepared. To
    // change dialogs later, press the exit and the other button, as the tests below do.
    void open(const ButtonPictures& button)
    {
        this->startPlaying();
        this->enterPlace(PLACE_BLACKSMITH);
        this->press(button.normal);
    }

    void choose(_enum_inven_tab tab, ITEM_ID item)
    {
        openBagTab(*this, tab);
        chooseFromBag(*this, item);
    }
    void chooseSword(ITEM_ID sword) { choose(INVEN_TAB_EQUIPMENT, sword); }
    void chooseGem(ITEM_ID gem) { choose(INVEN_TAB_MATERIALS, gem); }

    // Takes a text key instead of the wording, so the check holds whichever language is loaded.
    void expectMessage(const std::string& key) { dismiss(*this, mainText(key)); }
    void expectBagEqualsServers()
    {
        this->settle();
        expectBagOf(*this, this->server.character(this->HERO));
    }

    // Dereferences the result unchecked: a dialog with a sword panel has to be open, also for
    // slotShows() and isShaded().
    SwordPanel& panel() { return *this->template find<SwordPanel>(); }
    bool slotShows(int slot, ITEM_ID item)
    {
        return this->seesPicture(itemFactory().getItem(item).image, panel().slot(slot));
    }
    // A slot counts as shaded when a colour layer lies anywhere inside it; an unshaded slot has
    // none.
    bool isShaded(int slot) { return this->template find<engine::ColorLayer>(panel().slot(slot)) != nullptr; }

    // Returns a copy, since the bag it searches is itself a local copy. A uid that is no longer in
    // the bag gives a default item, which is how a destroyed sword comes to be read as ITEM_NONE.
    standin::Item stored(int uid)
    {
        const standin::Items bag = this->server.character(this->HERO).bag;
        const auto item = std::ranges::find(bag, uid, &standin::Item::uid);
        return item != bag.end() ? *item : standin::Item{};
    }
};

using Forge = AtTheSmithy<Journey>;
using ForgeScreens = AtTheSmithy<BilingualJourney>;

TEST_P(ForgeScreens, ABetterStoneWithProtectionSavesAnUnluckySword)
{
    const int sword = server.giveSword(HERO, {.id = LUCKY_SWORD, .plus = 8});
    server.give(HERO, ITEM_ENCHANT_STONE_3);
    const int fineStones = server.give(HERO, ITEM_ENCHANT_STONE_2, 2);
    const int protectStones = server.give(HERO, ITEM_PROTECT_STONE, 3);
    server.setGold(HERO, 50000);
    // Fixes the roll so that the attempt fails, leaving only the protection stone between the
    // sword and its loss.
    server.fixRoll(standin::Roll::Enchant, 99);
    open(ENCHANT_BUTTON);
    chooseSword(LUCKY_SWORD);
    screenshot<CDialogEnchant>();
    EXPECT_TRUE(sees("+8 " + itemFactory().getItem(LUCKY_SWORD).name.name1, &panel()));

    press(ENCHANT_BUTTON.normal);
    press(CONFIRM_BUTTON.normal);
    // Confirming without having picked a stone only brings this message; the selection stays open
    // for the tap that follows.
    readMessage("STR_SELECT_STONE_MSG");
    tap({400, 255});
    press(CANCEL_BUTTON.normal);
    // Cancelling the choice of stone ends the whole attempt, so the protection question must not
    // come up after it.
    EXPECT_FALSE(isOpen<CDialogProtectStoneSelect>());

    press(ENCHANT_BUTTON.normal);
    tap({400, 255}); // Sorted, the fine stone is in the middle.
    screenshot<CDialogBulidUpStoneSelect>();
    press(CONFIRM_BUTTON.normal);
    // The dialog shows how many protection stones the bag holds, here the 3 given above.
    EXPECT_THAT(texts(&screenshot<CDialogProtectStoneSelect>()), Contains("3"));
    press(CONFIRM_BUTTON.normal);

    // The touch is begun and ended by hand, not through a helper, because the pictures have to be
    // taken while the hammer is still held: one during the strikes and one at the verdict.
    engine::director().input().beginTouch({400, 102});
    wait(1.5);
    screenshot<CDialogEnchantAnimaiton>();
    waitUntil([&] { return seesPicture("vil_eff_fail04.png"); }, "the verdict");
    screenshot<CDialogEnchantAnimaiton>("-failed");
    engine::director().input().endTouch({400, 102});
    waitUntilClosed<CDialogEnchantAnimaiton>();

    // The request must name the stack that was tapped, by uid and by id, and not another enchant
    // stone in the bag.
    const auto request = server.lastRequest<tarnwick::ReqTrySwordPlus>();
    EXPECT_EQ(request.stone_uid(), fineStones);
    EXPECT_EQ(request.stone_id(), ITEM_ENCHANT_STONE_2);
    EXPECT_EQ(request.protect_stone_uid(), protectStones);
    EXPECT_TRUE(request.lucky());
    // The failure leaves the sword at +8 and uses up one protection stone: 3 - 1 = 2.
    EXPECT_EQ(stored(sword).plus, 8);
    EXPECT_EQ(stored(protectStones).count, 2);
    expectBagEqualsServers();
}

TEST_F(Forge, OnlyAHeldHammerSendsAndExactlyEnoughGoldPays)
{
    // Exactly the price of this first attempt: it ends with 0 gold. The test with 99 gold covers
    // the other side of the limit.
    server.setGold(HERO, 100);
    const int sword = server.uidOf(HERO, ITEM_FIRST_SWORD);
    server.give(HERO, ITEM_POTION_LARGE);
    open(ENCHANT_BUTTON);
    chooseSword(ITEM_FIRST_SWORD);
    EXPECT_FALSE(isShaded(0));
    choose(INVEN_TAB_SUPPLIES, ITEM_POTION_LARGE); // The stone's cell comes before this one.
    press(ENCHANT_BUTTON.normal);

    // None of these may send anything: a touch away from the hammer, two holds released early, and
    // a cancelled touch followed by a long wait. The holds of 2.1 and 1 must not add up either, as
    // together they would last longer than a single one.
    hold(SCREEN_CENTER, 3);
    holdHammer(*this, 2.1);
    holdHammer(*this, 1);
    engine::director().input().beginTouch({400, 102});
    engine::director().input().cancelTouch();
    wait(3);
    EXPECT_EQ(server.count("ReqTrySwordPlus"), 0);
    // Counts the strikes of all the attempts so far, which shows that the short holds did reach
    // the hammer.
    EXPECT_EQ(std::ranges::count(playedSounds(), "sounds/hammer2.mp3"), 4);

    holdHammer(*this, 6);
    EXPECT_EQ(server.count("ReqTrySwordPlus"), 1);
    EXPECT_FALSE(server.lastRequest<tarnwick::ReqTrySwordPlus>().lucky());
    EXPECT_THAT(playedSounds(), Contains("sounds/enchanton.mp3"));
    EXPECT_EQ(stored(sword).plus, 1);
    EXPECT_EQ(server.character(HERO).gold, 0);
    expectBagEqualsServers();
    // The finished attempt empties the panel, so a second press asks for a weapon instead of
    // enchanting the same sword again.
    press(ENCHANT_BUTTON.normal);
    expectMessage("STR_SELECT_BLACKSMITH_WEAPON");
}

TEST_F(Forge, AFailureWithoutProtectionDestroysTheSword)
{
    const int sword = server.giveSword(HERO, {.id = STONELESS_SWORD, .plus = 5});
    server.give(HERO, ITEM_ENCHANT_STONE_2);
    server.give(HERO, ITEM_PROTECT_STONE);
    server.setGold(HERO, 5000);
    server.fixRoll(standin::Roll::Enchant, 99);
    open(ENCHANT_BUTTON);
    chooseSword(STONELESS_SWORD);
    // This sword is enchanted without a stone, so the stone's slot stays empty, the stone
    // selection is skipped and the protection question comes first.
    EXPECT_FALSE(slotShows(1, ITEM_ENCHANT_STONE_1));
    press(ENCHANT_BUTTON.normal);
    waitFor<CDialogProtectStoneSelect>();
    // Unlike cancelling the stone selection, cancelling here means going on unprotected: the
    // hammer follows directly.
    press(CANCEL_BUTTON.normal);
    hammer(*this);

    const auto request = server.lastRequest<tarnwick::ReqTrySwordPlus>();
    // Zero stands for no stone. Although the bag holds both kinds, neither may slip into the
    // request.
    EXPECT_THAT((std::array{request.stone_uid(), request.stone_id(), request.protect_stone_uid()}), testing::Each(0));
    EXPECT_THAT(playedSounds(), Contains("sounds/enchantoff.mp3"));
    EXPECT_EQ(stored(sword).id, ITEM_NONE);
    expectBagEqualsServers();
}

TEST_F(Forge, TheSmithRefusesWhatCannotBeEnchanted)
{
    // Removes what the hero starts with, so that no enchant stone is left and the sword below
    // lacks its material.
    server.emptyBag(HERO);
    server.wear(HERO, server.give(HERO, THREE_SOCKET_SWORD));
    server.give(HERO, ITEM_VIKING_COSTUME);
    server.give(HERO, ITEM_FIRST_SWORD);
    server.setGold(HERO, 99);
    open(ENCHANT_BUTTON);
    chooseSword(THREE_SOCKET_SWORD);
    // The sword is refused because the hero is wearing it; the same kind of sword is accepted in
    // other tests when it only lies in the bag.
    expectMessage("STR_NOT_USE_BLACKSMITH");

    chooseSword(ITEM_FIRST_SWORD);
    // With 99 gold and no stone both slots are shaded. Slot 0 stays clear in the test that has 100
    // gold and a stone.
    EXPECT_TRUE(isShaded(0));
    EXPECT_TRUE(isShaded(1));
    press(ENCHANT_BUTTON.normal);
    expectMessage("STR_NOT_ENOUGH_ENCHANT_MATERIAL");

    chooseSword(ITEM_VIKING_COSTUME);
    expectMessage("STR_ONLY_WEAPON");
    // A refused piece also clears the sword chosen before it, so the next press cannot act on a
    // sword the player has moved on from.
    EXPECT_THAT(texts(&panel()), IsEmpty());
    chooseSword(ITEM_FIRST_SWORD);
    press(CANCEL_BUTTON.normal);
    EXPECT_THAT(texts(&panel()), IsEmpty());
}

TEST_F(Forge, ASwordWithoutDetailsDoesNotStandForThePreviousOne)
{
    server.give(HERO, THREE_SOCKET_SWORD);
    server.give(HERO, ITEM_FIRE_GEM_1);
    // Drops the last sword's details from replies that carry two, leaving a sword that is in the
    // bag but has no level or sockets known to the game. ALWAYS keeps this up for later reloads
    // too.
    server.alterReply<tarnwick::ResCharacterEquipmentsInfo>(
        [](auto& reply) {
            if (reply.sword_info_size() == 2)
                reply.mutable_sword_info()->RemoveLast();
        },
        TestServer::ALWAYS);
    const standin::Items before = server.character(HERO).bag;
    open(ENCHANT_BUTTON);
    // The sword with details is chosen first, so that its values would show up if the panel kept
    // them for the next one.
    chooseSword(ITEM_FIRST_SWORD);
    chooseSword(THREE_SOCKET_SWORD);
    // The level is missing from the text, a bare plus sign before the name, instead of being taken
    // over from the first sword.
    EXPECT_TRUE(sees("+" + itemFactory().getItem(THREE_SOCKET_SWORD).name.name1, &panel()));
    press(ENCHANT_BUTTON.normal);
    hammer(*this);
    EXPECT_THAT(playedSounds(), Contains("sounds/enchantoff.mp3"));
    // The attempt ends with the failure sound, yet neither sword nor stones may change on the
    // server.
    EXPECT_EQ(server.character(HERO).bag, before);

    press(EXIT_BUTTON.normal);
    press(SET_GEM_BUTTON.normal);
    // The same order in the gem dialog: without details the sword counts as having no sockets, so
    // even one gem is too many.
    chooseSword(ITEM_FIRST_SWORD);
    chooseSword(THREE_SOCKET_SWORD);
    chooseGem(ITEM_FIRE_GEM_1);
    expectMessage("STR_NOT_ENOUGH_SOCKET");
}

TEST_P(ForgeScreens, TheTutorialsFingerLeadsFromTheSwordToTheHammer)
{
    startPlaying();
    enterPlace(PLACE_BLACKSMITH);
    std::vector<std::string> steps;
    const auto listener = engine::make<engine::Object>();
    engine::notifications().observe(listener.get(), CTutorial::STEP_DONE,
                                    [&](engine::Object* step) { steps.push_back(engine::TextObject::of(step)); });
    // Counts the pictures whose names begin with "fing" below a node, so a count can tell both
    // that the finger is there and where it is.
    const auto fingers = [&](const engine::Node* within) {
        return std::ranges::count_if(pictures(within), [](const auto& name) { return name.starts_with("fing"); });
    };
    // The tutorial is switched on before the dialog opens, since the finger has to be on the bag's
    // first cell as soon as it appears.
    tutorial().setTutorialModeOn();
    tutorial().setTutorialScene(SCENE03_ENCHANT);
    press(ENCHANT_BUTTON.normal);
    settle();
    EXPECT_EQ(fingers(bagSheet(*this).cell(0)), 1);

    chooseFromBag(*this, ITEM_FIRST_SWORD);
    // Cancelling must not undo the choice during the tutorial: the finger stays on the enchant
    // button and the next press still leads to the hammer.
    press(CANCEL_BUTTON.normal);
    EXPECT_EQ(fingers(nullptr), 1);
    // The total and the count on this button are both 1, so no second finger is left elsewhere.
    // The smithy's own button has the same picture, hence the last match.
    EXPECT_EQ(fingers(buttons(ENCHANT_BUTTON.normal).back()), 1);
    press(ENCHANT_BUTTON.normal);
    EXPECT_EQ(fingers(find<CDialogEnchant>()), 0);
    EXPECT_EQ(fingers(&screenshot<CDialogEnchantAnimaiton>("-tutorial")), 1);
    hammer(*this);
    // The exact list also fails if the step is reported twice.
    EXPECT_THAT(steps, ElementsAre("SCENE03_ENCHANT_DONE"));
}

TEST_P(ForgeScreens, TwoGemsAreSetAndOneIsRemoved)
{
    const int sword = server.giveSword(HERO, {.id = THREE_SOCKET_SWORD, .jewels = {ITEM_COLD_GEM_2}});
    const int gems = server.give(HERO, ITEM_FIRE_GEM_1, 3);
    open(SET_GEM_BUTTON);
    unloadSheet(EFFECT_SHEET); // As after a second login.
    chooseSword(THREE_SOCKET_SWORD);
    // Three sockets with one already filled take two of the three gems. The third try is refused
    // and that gem stays in the bag, as the "1" below confirms. No tab is opened here, so choosing
    // the sword has to bring up the gems.
    for (int piece = 0; piece < 3; ++piece)
        chooseFromBag(*this, ITEM_FIRE_GEM_1);
    expectMessage("STR_NOT_ENOUGH_SOCKET");
    tap(*panel().slot(0));
    screenshot<CDialogEquipGem>();
    EXPECT_TRUE(slotShows(0, ITEM_COLD_GEM_2) && slotShows(1, ITEM_FIRE_GEM_1) && slotShows(2, ITEM_FIRE_GEM_1));
    EXPECT_EQ(std::ranges::count(pictures(&panel()), "vil_inven_itemslot02.png"), 3);
    EXPECT_THAT(texts(bagCellOf(*this, ITEM_FIRE_GEM_1)), ElementsAre("1"));

    press(SET_GEM_BUTTON.normal);
    // Withholding the answer lets the hammer be released while the request is still on its way;
    // the result must nevertheless arrive once.
    server.hold("ReqSwordSocketInstall");
    holdHammer(*this, 2.3);
    server.release();
    waitUntilClosed<CDialogEnchantAnimaiton>();
    EXPECT_THAT(texts(bagCellOf(*this, ITEM_FIRE_GEM_1)), ElementsAre("1")) << "even before the dialog's own re-sync";
    EXPECT_THAT(stored(sword).jewels, ElementsAre(ITEM_COLD_GEM_2, ITEM_FIRE_GEM_1, ITEM_FIRE_GEM_1));
    expectBagEqualsServers();

    chooseSword(THREE_SOCKET_SWORD);
    tap(*panel().slot(1));
    // The sword's sockets are slots 0 to 2, so this tap lies beyond them and must not lose the
    // choice of slot 1.
    tap(*panel().slot(4));
    press(REMOVE_BUTTON);
    press(CANCEL_BUTTON.normal);
    EXPECT_EQ(server.count("ReqSwordSocketDelete"), 0);
    press(REMOVE_BUTTON);
    screenshot<CDialogYesNo>("-gem");
    press(CONFIRM_BUTTON.normal);
    expectBagEqualsServers();
    EXPECT_THAT(stored(sword).jewels, ElementsAre(ITEM_COLD_GEM_2, ITEM_FIRE_GEM_1));
    // Of 3 gems 2 were set, leaving 1; the removed one rejoins the same stack, which makes 2.
    EXPECT_EQ(stored(gems).count, 2);
    // The removal also drops the choice of slot, so another press asks for one instead of taking
    // the next gem.
    press(REMOVE_BUTTON);
    expectMessage("STR_CONFIRM_ITEM");
}

TEST_F(Forge, ChosenGemsReturnToTheBagExactlyOnce)
{
    server.give(HERO, THREE_SOCKET_SWORD);
    server.give(HERO, ITEM_FIRE_GEM_1);
    server.give(HERO, ITEM_COLD_GEM_1);
    server.give(HERO, ITEM_HOLY_GEM_1, 2);
    server.setGold(HERO, 10000);
    open(SET_GEM_BUTTON);

    // Ways to leave the dialog with gems chosen but not set. They run one after another in one
    // session, so a gem lost or doubled by one of them also disturbs the next round.
    const std::pair<const char*, std::function<void()>> waysOut[] = {
        {"cancel", [&] { press(CANCEL_BUTTON.normal); }},
        {"another sword", [&] { chooseSword(ITEM_FIRST_SWORD); }},
        {"close",
         [&] {
             press(EXIT_BUTTON.normal);
             press(SET_GEM_BUTTON.normal);
         }},
        {"refusal",
         [&] {
             server.refuse("ReqSwordSocketInstall");
             press(SET_GEM_BUTTON.normal);
             hammer(*this);
             // One of the two holy gems stayed in the bag, so the returned one has to join that
             // stack, not form a second.
             EXPECT_THAT(texts(bagCellOf(*this, ITEM_HOLY_GEM_1)), ElementsAre("2"));
         }},
        {"page unlock",
         [&] {
             dragPages(*this, bagSheet(*this), 0.8f);
             press(buttons("vil_inven_exp.png").front());
             press(CONFIRM_BUTTON.normal);
             settle();
             // Unlocking a page has to empty the panel by itself; the cancel after it then has
             // nothing left to return a second time.
             EXPECT_THAT(texts(&panel()), IsEmpty());
             press(CANCEL_BUTTON.normal);
         }},
    };
    for (const auto& [name, leave] : waysOut) {
        SCOPED_TRACE(name);
        chooseSword(THREE_SOCKET_SWORD);
        for (const ITEM_ID gem : {ITEM_FIRE_GEM_1, ITEM_HOLY_GEM_1, ITEM_COLD_GEM_1})
            chooseGem(gem);
        leave();
        expectBagEqualsServers();
    }
}

TEST_F(Forge, TheSocketWindowSaysWhatIsMissing)
{
    server.wear(HERO, server.give(HERO, THREE_SOCKET_SWORD));
    server.give(HERO, ITEM_VIKING_COSTUME);
    server.giveSword(HERO, {.id = LUCKY_SWORD, .jewels = {ITEM_FIRE_GEM_1}});
    open(SET_GEM_BUTTON);
    press(SET_GEM_BUTTON.normal);
    expectMessage("STR_ATTACH_JEWEL_WEAPON");

    chooseSword(LUCKY_SWORD);
    press(SET_GEM_BUTTON.normal);
    expectMessage("STR_ATTACH_JEWEL");
    press(REMOVE_BUTTON);
    expectMessage("STR_CONFIRM_ITEM");
    choose(INVEN_TAB_SUPPLIES, ITEM_POTION_SMALL);
    expectMessage("STR_ONLY_JEWEL");
    chooseSword(THREE_SOCKET_SWORD);
    expectMessage("STR_NOT_USE_BLACKSMITH");

    // The worn sword was refused, but the one chosen before it must still be in the panel, since
    // its gem is now picked for removal.
    tap(*panel().slot(0));
    server.refuse("ReqSwordSocketDelete");
    press(REMOVE_BUTTON);
    press(CONFIRM_BUTTON.normal);
    expectBagEqualsServers();

    chooseSword(LUCKY_SWORD);
    // The server refused the removal, so the gem must still be in its socket when the sword is
    // chosen again.
    EXPECT_TRUE(slotShows(0, ITEM_FIRE_GEM_1));
    chooseSword(ITEM_VIKING_COSTUME);
    expectMessage("STR_ONLY_WEAPON_JEWEL");
    EXPECT_THAT(texts(&panel()), IsEmpty());
}

TEST_P(ForgeScreens, EverySwordsAndProductsTextsFitThePlate)
{
    launchOntoEmptyScene();
    const auto plate = engine::make<SwordPanel>(SwordPanel::Layout{});
    // Covers swords and whatever a recipe can produce. The prefix "+10 " gives the name a
    // two-digit level, which takes more room than a single digit.
    for (ITEM_ID id = 1; id < itemFactory().getItemInfoMapSize(); ++id) {
        const item_info item = itemFactory().getItem(id);
        if (item.type != ITEM_TYPE_SWORD && !findRecipeRow(id))
            continue;
        plate->clear();
        plate->showItem(item, "+10 " + item.name.name1);
        // Relies on the order in which the panel adds its children: the name is at index 1 and the
        // description at index 2.
        const auto& parts = plate->children().front()->children();
        const engine::Rect name = parts.at(1)->boundingBox();
        const engine::Rect description = parts.at(2)->boundingBox();
        // The y axis points upwards: the name must end by 72, the description must start no higher
        // than the name's lower edge, and it must not run below 0.
        EXPECT_TRUE(name.top() <= 72 && name.bottom() >= description.top() && description.bottom() >= 0) << id;
    }
}

} // namespace

// GoogleTest runs a TEST_P only for suites that are instantiated, so the ForgeScreens tests depend
// on this line.
IN_EACH_LANGUAGE(ForgeScreens);
