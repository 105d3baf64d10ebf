/*
 * Plays the game as a person would, by finding what is shown and sending touches and keys to the
 * director's input. Everything that takes time goes through the virtual frame(), so a subclass can
 * add work to each one, and waitUntilTouchable() can be overridden in the same way. Presses and
 * typing wait until the screen can be touched, act, and then make a frame. A step that cannot be
 * done ends in giveUp(), which saves the screen and throws.
 */
#include "Tests/Support/Player.h"

#include "Engine/EditBox.h"
#include "Engine/Files.h"
#include "Engine/Font.h"
#include "Engine/Label.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/View.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <unistd.h>

#include <cmath>

using namespace engine;

namespace support {
namespace {

constexpr int DRAG_STEPS = 6;

// Searches the node and what is visible below it. An item's normal picture counts even while
// hidden, so a button is still found when it shows another state.
bool carries(const Node& node, const std::string& picture)
{
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && sprite->frame().name == picture)
        return true;
    const auto* item = dynamic_cast<const PictureItem*>(&node);
    return std::ranges::any_of(node.children(), [&](const auto& child) {
        return (child->isVisible() || (item && child == item->normalPicture())) && carries(*child, picture);
    });
}

} // namespace

Player::Player()
{
    files().setAssetFolder(packFolder());
    Texture::setDecodesLazily(true);
    Font::setSystemFont("font/08SeoulNamsanB.ttf");
    // The director outlives each player, so the view is made once and shared by the tests of a
    // process.
    if (!director().view())
        director().setView(View::offscreen(director().designSize()));
}

Player::~Player()
{
    // Leaves the shared director empty and running for the next test.
    director().clearStage();
    director().overlay().removeAllChildren();
    director().resume();
}

void Player::frame()
{
    director().step(FRAME);
}

void Player::wait(double seconds)
{
    for (long count = std::lround(seconds / FRAME); count > 0; --count)
        frame();
}

void Player::waitUntil(const std::function<bool()>& condition, const std::string& what, double seconds)
{
    // The condition is checked before the first frame and again after the last: a limit worth 3
    // frames allows 4 checks. A condition that already holds costs no frame.
    for (long count = std::lround(seconds / FRAME); !condition(); --count) {
        if (count == 0)
            giveUp("waited in vain for " + what);
        frame();
    }
}

void Player::waitUntilTouchable()
{
    waitUntil([] { return !director().isChangingScene(); }, "the end of the scene change");
}

std::vector<std::string> Player::texts(const Node* within) const
{
    std::vector<std::string> result;
    for (const Label* label : findAll<Label>(within))
        result.push_back(label->text());
    return result;
}

std::vector<std::string> Player::pictures(const Node* within) const
{
    std::vector<std::string> result;
    for (const Sprite* sprite : findAll<Sprite>(within)) {
        // Sprites without a texture show no picture and are left out.
        if (sprite->frame().texture)
            result.push_back(sprite->frame().name);
    }
    return result;
}

bool Player::sees(const std::string& text, const Node* within) const
{
    // A part of a text is enough, so "10" is also seen in "100", whereas seesPicture() needs the
    // whole name.
    return std::ranges::any_of(texts(within), [&](const auto& shown) { return shown.find(text) != std::string::npos; });
}

bool Player::seesPicture(const std::string& name, const Node* within) const
{
    return std::ranges::count(pictures(within), name) > 0;
}

std::vector<MenuItem*> Player::buttons(const std::string& picture, const Node* within) const
{
    std::vector<MenuItem*> items = findAll<MenuItem>(within);
    std::erase_if(items, [&](const MenuItem* item) {
        // Only items placed directly in a menu count as buttons.
        return !dynamic_cast<const Menu*>(item->parent()) || !carries(*item, picture);
    });
    return items;
}

void Player::press(const std::string& picture)
{
    waitUntilTouchable();
    const auto found = buttons(picture);
    if (found.empty())
        giveUp("there is no button " + picture);
    SCOPED_TRACE(picture);
    // If several buttons carry the picture, the last one found is pressed.
    press(found.back());
}

void Player::press(MenuItem* button)
{
    // Frames run while waiting, and the button's own action may close its dialog. Holding a
    // reference keeps the button alive until the press is over.
    const Ptr<MenuItem> kept = button;
    waitUntilTouchable();
    if (!button || !button->isEnabled())
        giveUp("the button is missing or disabled");

    const Vec2 location = button->worldBox().center();
    // The centre has to lie within each ancestor that clips its children, such as a scrolled list,
    // and within the root, or a player could not touch it there.
    for (const Node* node = button; node; node = node->parent()) {
        if ((node->clipsChildren() || !node->parent()) && !node->worldBox().contains(location))
            giveUp(concat("the button at ", location.x, ", ", location.y, " is out of view"));
    }
    director().input().beginTouch(location);
    // The button is selected only if the touch got through to it; a dialog in front would have
    // taken the touch. This is checked before the release, which triggers the action.
    if (!button->isSelected())
        giveUp(concat("the touch at ", location.x, ", ", location.y, " did not reach its button"));
    director().input().endTouch(location);
    frame();
}

void Player::tap(Vec2 location)
{
    // With 0 seconds no frame passes between touch and release; one follows them.
    hold(location, 0);
}

void Player::hold(Vec2 location, double seconds)
{
    // Unlike press(), this neither waits for a touchable screen nor checks what the touch hits.
    director().input().beginTouch(location);
    wait(seconds);
    director().input().endTouch(location);
    frame();
}

void Player::drag(Vec2 from, Vec2 to)
{
    waitUntilTouchable();
    director().input().beginTouch(from);
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        // Moves in six equal steps with a frame after each: a drag from x = 0 to x = 120 passes
        // 20, 40 and so on up to 120.
        director().input().moveTouch(from + (to - from) * (static_cast<float>(step) / DRAG_STEPS));
        frame();
    }
    director().input().endTouch(to);
    frame();
}

void Player::type(const std::string& placeholder, const std::string& text)
{
    waitUntilTouchable();
    auto boxes = findAll<EditBox>();
    std::erase_if(boxes, [&](const EditBox* box) { return box->placeholder() != placeholder; });
    if (boxes.empty())
        giveUp("there is no edit box " + placeholder);
    // The last match is used, as a dialog underneath may have a box with the same placeholder.
    type(*boxes.back(), text);
}

void Player::type(Node& editBox, const std::string& text)
{
    waitUntilTouchable();
    tap(editBox);
    if (!director().input().focusArea())
        giveUp("the touch did not reach its edit box");
    // Empties the box first. The size is in bytes, so a text with multi-byte characters gets more
    // Backspaces than it has characters.
    for (std::size_t left = dynamic_cast<EditBox&>(editBox).text().size(); left > 0; --left)
        director().input().pressKey(Key::Backspace);
    director().input().typeText(text);
    frame();
}

void Player::screenshot(const std::string& name)
{
    // Saved before the labels are checked, so that the picture is there to look at when one of
    // them does not fit.
    save(screenFolder(), name);
    for (const Label* label : findAll<Label>())
        EXPECT_FALSE(label->overflows()) << '"' << label->text() << "\" does not fit its box in " << name;
}

std::string Player::save(const std::string& folder, const std::string& name)
{
    const auto path = buildFolder() / "screens" / folder / (name + ".png");
    std::filesystem::create_directories(path.parent_path());

    // Tests run side by side, and two may save the same screen.
    const std::string temporary = concat(path.string(), '.', getpid());
    director().draw();
    EXPECT_TRUE(director().view()->savePicture(temporary));
    // Renaming within one folder replaces the file in one go, so no one reads a half-written
    // picture.
    std::filesystem::rename(temporary, path);
    return path;
}

void Player::giveUp(const std::string& reason)
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? test->name() : "outside-a-test";
    // Names of parameterised tests contain a slash, which would make a folder: "Opens/ko" is saved
    // as "Opens-ko".
    std::ranges::replace(name, '/', '-');
    throw std::runtime_error(reason + "; the screen is in " + save("failed", name));
}

std::string Player::nameOf(const std::type_info& type)
{
    // The demangled name is allocated with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name.get();
}

} // namespace support
