/*
 * Plays by chance and then leads back to the village. Both parts look at the live screen anew for
 * each step and search the frontmost dialog, or the whole stage if none is open. keyOf turns a
 * control into a text under which its touches are counted. Random play favours low counts in
 * m_touches, which last as long as the object, while the way home keeps separate counts for one
 * call. Chance comes from whim through draw, so the same seed on the same screens makes the same
 * choices.
 */
#include "Tests/Support/RoamingJourney.h"

#include "Dialog/Account/DialogAgreement.h"
#include "Dialog/Account/DialogLogin.h"
#include "Engine/EditBox.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "Manager/PlatformManager.h"
#include "Model/User.h"
#include "Scene/MainScene.h"
#include "Scene/SelectCharacterScene.h"
#include "Widget/Placing.h"

using namespace engine;

namespace support {
namespace {

/// Buttons that close something or lead towards the village.
constexpr const char* WAYS_OUT[] = {"bt_ret00.png",    "vil_sta_bt_nexit00.png",
                                    "noti_exit00.png", "bt_clos.png",
                                    "bt_obta.png",     "bt_exit.png",
                                    "bt_canc.png",     "bt_conf.png",
                                    "adv_bt_03.jpg",   "vil_sta_bt_back00.png",
                                    "batt_esc00.png"};

/// Logging out, quitting, deleting or creating a character and changing the language would end the roaming.
constexpr const char* SHUNNED[] = {"login_bt_07.jpg", "login_bt_exit00.jpg", "login_bt_01.jpg", "login_bt_03.jpg",
                                   "sett_bt_langkr.png"};

/// Where the hammer screen has its button, which is only a picture, and how long to hold it.
constexpr Vec2 HAMMER{400, 102};
constexpr double HAMMER_TIME = 2.5;

// Ends a search that goes round in circles. The pauses of 0.1 seconds between steps alone come to
// 15 seconds of game time.
constexpr int MOST_STEPS_HOME = 150;

} // namespace

void RoamingJourney::addRichHero()
{
    // The hero has to come first, since the calls below look him up by name.
    addHero();
    server.setLevel(HERO, 65);
    server.setGold(HERO, 5'000'000);
    server.setGems(EMAIL, 5000);
    // giveSword returns the uid of the new sword, which is what wear asks for.
    server.wear(HERO, server.giveSword(HERO, {.id = ITEM_BEAST_KING_SWORD, .plus = 9}));
    server.giveSword(HERO, {.id = SOCKETED_SWORD, .jewels = {ITEM_COLD_GEM_1}});
    server.give(HERO, ITEM_VIKING_COSTUME);
    for (const ITEM_ID item : {ITEM_ENCHANT_STONE_1, ITEM_POTION_SMALL, WOODEN_BOX, ITEM_FIRE_GEM_1, BONE_SHARD})
        server.give(HERO, item, 30);
    server.editCharacter(HERO, [](standin::Character& hero) {
        hero.hp -= 10;
        hero.quests = {{1}, {4}, {5}, {8}};
    });
    server.editAccount(EMAIL, [](standin::Account& account) { account.storage = {{.id = 64, .count = 4}, {.id = 2}}; });
}

// Null also works as the limit of a search, which then covers the whole stage.
const Node* RoamingJourney::front() const
{
    return find<CDialog>();
}

// Starts from the visible nodes and keeps enabled buttons, edit boxes and table cells. The centre
// has to lie on the screen because that is the point to be touched.
std::vector<Node*> RoamingJourney::controls() const
{
    std::vector<Node*> found = findAll<Node>(front());
    std::erase_if(found, [&](const Node* node) {
        const auto* button = dynamic_cast<const MenuItem*>(node);
        const bool isControl =
            button ? button->isEnabled() : dynamic_cast<const EditBox*>(node) || dynamic_cast<const TableCell*>(node);
        return !isControl || !Rect{{}, SCREEN_SIZE}.contains(node->worldBox().center());
    });
    for (const char* picture : SHUNNED) {
        // This searches the whole stage, also behind a dialog; erasing a button that is not in the
        // list changes nothing.
        for (MenuItem* button : buttons(picture))
            std::erase(found, button);
    }
    return found;
}

std::string RoamingJourney::keyOf(const Node& control) const
{
    // The last picture tells a filled cell from the empty ones, which all count as one control.
    const auto shown = pictures(&control);
    const Node* top = front();
    // The key names the dialog's class and the picture, not the node, so counts outlive a screen
    // that is closed and opened again. Without a dialog the first part is empty, and the same
    // picture shares one count in all scenes.
    return concat(top ? typeid(*top).name() : "", ' ', shown.empty() ? "" : shown.back());
}

void RoamingJourney::touchAControl()
{
    const std::vector<Node*> all = controls();
    if (all.empty())
        return hold(HAMMER, HAMMER_TIME);

    // Draws four controls, repeats allowed, and takes the one touched least; the first wins a tie.
    // With counts 3, 0, 5 and 0 it is the second. A key not seen before starts at 0. Neglected
    // controls are thus likely but not certain to be chosen.
    std::vector<Node*> few(4);
    std::ranges::generate(few, [&] { return all[draw(all.size())]; });
    const Node* control = std::ranges::min(few, {}, [&](const Node* node) { return m_touches[keyOf(*node)]; });
    ++m_touches[keyOf(*control)];

    // Items are chosen by two touches, and any button may get two from a hasty finger.
    const Vec2 place = control->worldBox().center();
    // One or two touches, both at the saved place, since the first may already have removed the
    // control.
    for (int touches = 1 + draw(2); touches > 0; --touches)
        tap(place);
    // Types only if something has the focus by now, as an edit box does after a touch.
    if (director().input().focusArea())
        director().input().typeText(draw(2) ? "Wren" : "검'%s");
}

void RoamingJourney::touchAtRandom()
{
    const auto anywhere = [&] { return Vec2{static_cast<float>(draw(800)), static_cast<float>(draw(480))}; };
    const Vec2 place = anywhere();
    // With a dialog open, one draw in twelve taps anywhere and one drags; the other ten go to a
    // control. Without a dialog it is always a control.
    const int kind = draw(12);
    if (kind == 0 && front())
        tap(place);
    else if (kind == 1 && front())
        drag(place, anywhere());
    else
        touchAControl();

    // Zero is listed twice, so a third of the draws add no pause.
    constexpr double PAUSES[] = {0, 0, 0.05, 0.1, 0.3, 0.8};
    wait(PAUSES[draw(std::size(PAUSES))]);
}

// Login, agreement and character selection need more than a way out, so they are handled before
// the search for buttons. The selection counts only when no dialog covers it.
void RoamingJourney::takeAWayOut(std::map<std::string, int>& tries)
{
    if (dynamic_cast<const CDialogLogin*>(front()))
        return logIn();
    if (dynamic_cast<const CDialogAgreement*>(front()))
        return press(find<MenuItem>(front()));
    if (!front() && isOpen<SelectCharacterScene>()) {
        if (user().getWarrior_list().empty())
            return logOut(); // The next login asks for the list again.
        chooseCharacter(HERO);
        return pressStart();
    }

    std::vector<const MenuItem*> offered;
    for (const char* picture : WAYS_OUT)
        std::ranges::copy(buttons(picture, front()), std::back_inserter(offered));
    if (offered.empty())
        return hold(HAMMER, HAMMER_TIME);
    // In turns, since Cancel leads out of one question and Confirm out of another.
    const MenuItem* way = std::ranges::min(offered, {}, [&](const MenuItem* button) { return tries[keyOf(*button)]; });
    // Ties go to the earlier entry of WAYS_OUT. If a question offers bt_canc.png and bt_conf.png,
    // both at 0, Cancel is touched first; should the question come back, the counts are 1 and 0
    // and Confirm has its turn.
    ++tries[keyOf(*way)];
    // A tap may go without effect, whereas press would end the test if the button were covered.
    tap(*way);
}

// The waits come before the look at the screen, so that neither the check for the village nor the
// choice of a button rests on a screen that is still changing.
void RoamingJourney::findTheWayHome()
{
    std::map<std::string, int> tries;
    for (int step = 0; step < MOST_STEPS_HOME; ++step) {
        settle();
        waitUntil([] { return !platformManager().isLoading(); }, "the indicator to be stopped");
        waitUntilTouchable();
        if (isOpen<MainScene>() && !front())
            return;
        takeAWayOut(tries);
        wait(0.1);
    }
    giveUp("no way leads back to the village");
}

} // namespace support
