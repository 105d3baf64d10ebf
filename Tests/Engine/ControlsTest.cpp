/*
 * Drives menus, toggles, scroll views, edit boxes and labels with simulated touches and keys, and
 * checks what they report. Handlers and probes append to the shared list `calls`; `takeCalls()`
 * also empties it, so that the next step starts afresh, whereas reading `calls` directly leaves
 * the entries in place. The last test puts the controls into one scene with real pictures and
 * takes a screenshot.
 */
#include "Tests/Engine/Stage.h"

#include "Engine/EditBox.h"
#include "Engine/Font.h"
#include "Engine/Label.h"
#include "Engine/Missing.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto BOX_PICTURE = "images/9patch/editbox.png";

Ptr<Node> square()
{
    return make<ColorLayer>(WHITE, Size{40, 40});
}

class Controls : public Stage, public ScrollViewDelegate
{
protected:
    // The position is that of the menu, with the item at its origin. The returned pointer does not
    // own the item; the menu in the scene keeps it alive.
    template <class T>
    T* addToMenu(const Ptr<T>& item, Vec2 position = {100, 100})
    {
        scene().addChild(make<Menu>(std::vector<Ptr<MenuItem>>{item}))->setPosition(position);
        return item.get();
    }

    void scrollViewDidScroll(ScrollView* view) override { calls.emplace_back(view->isTouchMoved() ? "drag" : "rest"); }
};

TEST_F(Controls, AnItemIsUnselectedBeforeItActsAndOnlyWhenReleasedOverIt)
{
    const auto report = [&](MenuItem* item) { calls.emplace_back(item->isSelected() ? "selected" : "unselected"); };
    PictureItem* item = addToMenu(make<PictureItem>(square(), square(), report));
    // Lies under the menu and records the touches that the item lets through.
    addProbe("below", -1)->setTouchEnabled(true);

    // Released 100 points away from an item 40 wide, so it does not act. The probe stays silent
    // too, as the item has claimed the touch.
    player.drag({100, 100}, {200, 100});
    EXPECT_THAT(calls, IsEmpty());

    director().input().beginTouch({100, 100});
    // A picture exchanged during a press must stay hidden, because the selected one is showing.
    item->setNormalPicture(square());
    EXPECT_FALSE(item->normalPicture()->isVisible());
    director().input().endTouch({100, 100});
    EXPECT_THAT(takeCalls(), ElementsAre("unselected"));

    item->setSelected(true);
    // While disabled, the item ignores `activate()` and lets the tap through to the probe. It
    // stays selected until it is enabled again, which brings the normal picture back.
    item->setEnabled(false);
    item->activate();
    player.tap(*item);
    EXPECT_THAT(calls, ElementsAre("below began", "below ended"));
    EXPECT_FALSE(item->normalPicture()->isVisible());
    item->setEnabled(true);
    EXPECT_TRUE(item->normalPicture()->isVisible());
}

TEST_F(Controls, AToggleFlipsBeforeItsHandlerAndARowIsCentredOnItsMenu)
{
    const std::vector<Ptr<MenuItem>> states{make<PictureItem>(square(), nullptr), make<PictureItem>(square(), nullptr)};
    ToggleItem* toggle = addToMenu(make<ToggleItem>(
        states, [&](MenuItem* item) { calls.push_back(std::to_string(static_cast<ToggleItem*>(item)->state())); }));
    auto* menu = static_cast<Menu*>(toggle->parent());
    menu->addChild(make<PictureItem>(square(), nullptr));
    // Two items of 40 with a gap of 10 make a row of 90, so their centres lie at -25 and 25 from
    // the menu. With the menu at x = 100, the toggle is tapped at 75.
    menu->alignInRow(10);

    player.tap({75, 100});
    player.tap({75, 100});
    EXPECT_THAT(calls, ElementsAre("1", "0"));
    EXPECT_EQ(toggle->position(), Vec2(-25, 0));
}

TEST_F(Controls, AScrollViewReportsDragsAndOffsetsButNeitherTapsNorGlides)
{
    ScrollView* view = scene().addChild(make<ScrollView>(Size{100, 100}, make<ColorLayer>(CLEAR, Size{300, 100})));
    // The tag identifies the container, to show that children added to the view end up inside it.
    view->container()->setTag(7);
    view->setDirection(ScrollDirection::Horizontal);
    view->setBounces(false);
    view->setDelegate(this);
    EXPECT_EQ(view->addChild(square())->parent(), view->childByTag(7));

    // Too little to count as a drag: 7 points along the scrolling direction, while the 40 upwards
    // are ignored. The next drag begins outside the view, which is 100 wide.
    player.drag({50, 50}, {43, 90});
    player.drag({150, 50}, {50, 50});
    view->glideTo({-150, 0}, 0.1);
    player.wait(0.1);
    EXPECT_THAT(calls, IsEmpty());

    // From -150 a move of -90 would reach -240, but without bouncing the offset stops at 100 - 300
    // = -200. The closing "rest" comes after the finger has let go.
    player.drag({90, 50}, {0, 50});
    EXPECT_EQ(view->offset(), Vec2(-200, 0));
    EXPECT_THAT(takeCalls(), ElementsAre("drag", "drag", "drag", "drag", "drag", "drag", "rest"));

    // Setting the offset directly is not limited to the content, unlike dragging, and is reported
    // once.
    view->setOffset({500, 0});
    EXPECT_EQ(view->offset(), Vec2(500, 0));
    EXPECT_THAT(calls, ElementsAre("rest"));
}

TEST_F(Controls, AnEditBoxCountsCharactersAndKeepsAnUnfinishedSyllable)
{
    EditBox* box = scene().addChild(make<EditBox>(Size{200, 30}, BOX_PICTURE));
    box->setPosition({200, 200});
    box->setMaxLength(4);

    // The line break is dropped and the limit counts characters, not bytes: "a대장장" has 4
    // characters but 10 bytes in UTF-8.
    player.type(*box, "a\n대장장이");
    EXPECT_EQ(box->text(), "a대장장");
    // Removes one whole syllable and makes room for the composed one. Tapping elsewhere ends the
    // editing but keeps that unfinished syllable, and later typing no longer reaches the box.
    director().input().pressKey(Key::Backspace);
    director().input().composeText("검");
    player.tap({1, 1});
    director().input().typeText("ignored");
    EXPECT_EQ(box->text(), "a대장검");

    box->setMasked(true);
    EXPECT_THAT(player.texts(), ElementsAre("****"));
}

TEST_F(Controls, TextWrapsAtSpacesAndInsideOverlongWords)
{
    const Font& font = *Font::get("Arial", 16);
    // The width has room for "one two" but not for the whole next word. Spaces at the break
    // vanish, while an empty line is kept.
    EXPECT_THAT(font.wrap("one two  three\n\nfour", font.widthOf("one two t")),
                ElementsAre("one two", "three", "", "four"));
    EXPECT_THAT(font.wrap("가가가가가", font.widthOf("가가")), ElementsAre("가가", "가가", "가"));
    // A box height of 0 grows to the two lines; a fixed height of 20 is too small for them and
    // counts as overflow.
    EXPECT_EQ(make<Label>("a\nb", TextStyle{.box = {50, 0}})->size(), Size(50, 2 * font.lineHeight()));
    EXPECT_TRUE(make<Label>("a\nb", TextStyle{.box = {50, 20}})->overflows());
}

TEST_F(Controls, WorkTogetherInOneScene)
{
    frames().addSheet("images/btn/btn.plist");
    scene().addChild(make<ColorLayer>(Color{60, 44, 32}));
    Label* label = scene().addChild(make<Label>("대장장이는 검을 벼리고, 던전을 지나 콜로세움에서 다른 전사를 만난다.",
                                                TextStyle{.size = 20, .box = {260, 0}}));
    label->setPosition({200, 380});
    EditBox* box = scene().addChild(make<EditBox>(Size{250, 28}, BOX_PICTURE));
    box->setPosition({200, 260});
    box->setTextColor(BLACK);
    addToMenu(make<PictureItem>(Sprite::fromFrame("bt_conf.png"), Sprite::fromFrame("bt_conf1.png"),
                                [&] { calls.push_back(box->text()); }),
              {200, 180});

    ScrollView* view = scene().addChild(make<ScrollView>(Size{300, 200}, make<ColorLayer>(BLACK, Size{300, 480})));
    view->setPosition({440, 220});
    for (int row = 0; row < 8; ++row) {
        Sprite* sprite = view->addChild(Sprite::fromFrame("bt_canc.png"));
        // Eight rows 60 apart, centred from 30 to 450, fill the container's height of 480.
        sprite->setPosition({150, 30 + 60 * row});
        sprite->setFlippedX(row == 2);
        sprite->setRotation(row == 3 ? 15 : 0);
    }
    Sprite* animated = scene().addChild(make<Sprite>());
    animated->setPosition({590, 110});
    animated->runAction(actions::animate({{*frames().find("bt_ret00.png"), *frames().find("bt_ret01.png")}, 0.1}));

    player.type(*box, "Hammer 망치");
    // Moves the content down by 80, within the range of 200 - 480 = -280 to 0, so the offset is
    // not cut short.
    player.drag({590, 400}, {590, 320});
    player.press("bt_conf.png");
    player.screenshot("Controls");

    EXPECT_THAT(calls, ElementsAre("Hammer 망치"));
    EXPECT_NEAR(view->offset().y, -80, 0.01);
    EXPECT_TRUE(player.seesPicture("bt_ret01.png"));
    EXPECT_THAT(takeMissing(), IsEmpty());
}

} // namespace
