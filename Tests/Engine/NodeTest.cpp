/*
 * Checks the engine's scene tree, transitions, timers, notifications and actions by the order of
 * the events they cause. A test puts probes into the empty scene that the fixture has prepared,
 * moves time on with the player and compares what has gathered in `calls`. The fixture aliases all
 * name Stage, so they group the tests without changing the setup. Several tests stop one
 * Player::FRAME short of a moment and then go one further, to pin an event to its exact frame.
 */
#include "Tests/Engine/Stage.h"

#include "Engine/Notifications.h"
#include "Engine/Sprite.h"

using namespace engine;
using namespace engine::actions;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Nodes = Stage;
using Scenes = Stage;
using Timers = Stage;
using Actions = Stage;
using Announcements = Stage;

TEST_F(Nodes, ARemovedNodeExitsAtOnceGetsNoFurtherCallAndLivesToTheEndOfTheFrame)
{
    Probe* probe = addProbe("a");
    notifications().observe(probe, "news", &Probe::tick);
    // The closure uses its plain pointer after the removal, so it relies on the node living until
    // the frame ends. The removal must also stop the sequence that is running the closure, or
    // "second step" would be in the list.
    const auto closeAndGoOn = [probe] {
        probe->removeFromParent();
        notifications().post("news");
        probe->note("still usable");
    };
    probe->runAction(sequence({call(closeAndGoOn), note("second step")}));
    probe->schedule(&Probe::tick, 0);

    player.frame();
    EXPECT_THAT(calls, ElementsAre("a exit", "a still usable", "a destroyed"));
}

TEST_F(Nodes, TouchesGoFromFrontToBackUntilOneIsSwallowed)
{
    Probe* hidden = addProbe("behind its parent", -1);
    Probe* first = addProbe("first");
    Probe* second = addProbe("second");
    for (Probe* probe : {hidden, first, second})
        probe->setTouchEnabled(true);
    // A refused touch goes on to the node behind, and the node that refused it hears nothing of
    // its end.
    second->claims = false;
    first->setSwallowsTouches(true);

    player.tap({1, 1});
    EXPECT_THAT(takeCalls(), ElementsAre("second began", "first began", "first ended"));

    // Now in front and swallowing, this probe takes the touch alone. The cancel leaves no touch to
    // end, so endTouch records nothing.
    hidden->setZ(1);
    hidden->setSwallowsTouches(true);
    director().input().beginTouch({1, 1});
    director().input().cancelTouch();
    director().input().endTouch({1, 1});
    EXPECT_THAT(calls, ElementsAre("behind its parent began", "behind its parent cancelled"));
    EXPECT_EQ(scene().childByTag(0), nullptr);
}

TEST_F(Nodes, ArePlacedByTheirKindsAnchor)
{
    Node* sprite = scene().addChild(make<Sprite>());
    sprite->setSize({100, 40});
    sprite->setPosition({200, 100});
    sprite->setScale(2);
    Node* layer = sprite->addChild(make<ColorLayer>(BLACK, Size{10, 10}));
    layer->setPosition({5, 5});
    const auto item = make<MenuItem>();
    item->setSize({20, 20});
    scene().addChild(make<Menu>(std::vector{item}))->setPosition({50, 60});

    // Scaled by 2, the sprite covers 200 by 80 around (200, 100), so its corner is at (100, 60).
    // The layer hangs by its own corner, at 100 + 5 * 2 and 60 + 5 * 2.
    EXPECT_EQ(sprite->worldBox().origin, Vec2(100, 60));
    EXPECT_EQ(layer->worldBox().origin, Vec2(110, 70));
    EXPECT_EQ(item->worldBox().center(), Vec2(50, 60));
    EXPECT_EQ(make<ColorLayer>(BLACK)->size(), Size(800, 480));
}

TEST_F(Nodes, TimersWaitForTheStageAndEachHookRunsOnce)
{
    struct Parent : Probe
    {
        using Probe::Probe;
        // Replaces Probe's hook without calling it, so no "parent enter" is recorded. A child
        // added while its parent is entering must not have its hooks run twice.
        void onEnter() override { addChild(child); }
        Ptr<Probe> child;
    };
    const auto parent = make<Parent>("parent", calls);
    parent->child = make<Probe>("child", calls);
    parent->child->scheduleOnce(&Probe::tick, 0.1);
    player.wait(1);
    EXPECT_THAT(calls, IsEmpty());

    scene().addChild(parent);
    EXPECT_THAT(takeCalls(), ElementsAre("child enter", "child entered", "parent entered"));
    player.wait(0.1);
    EXPECT_THAT(calls, ElementsAre("child tick"));
}

TEST_F(Scenes, EveryTransitionEntersFirstExitsLastAndTakesNoTouches)
{
    for (int kind = 1; kind <= static_cast<int>(Transition::ShrinkGrow); ++kind) {
        // The pass before left its "new" probe in the running scene. A frame has to go by for it
        // to be destroyed before addProbe clears the list.
        scene().removeAllChildren();
        player.frame();
        addProbe("old")->setTouchEnabled(true);
        const auto next = make<Scene>();
        next->addChild(make<Probe>("new", calls))->setTouchEnabled(true);

        // Replaced again before a frame has passed, this scene never comes on stage.
        director().replaceScene(make<Scene>());
        director().replaceScene(next, static_cast<Transition>(kind), 0.5);
        EXPECT_THAT(calls, IsEmpty());
        player.wait(0.25);
        director().draw();
        player.tap({1, 1});
        EXPECT_EQ(&scene(), next.get());
        EXPECT_THAT(takeCalls(), ElementsAre("new enter"));

        player.wait(0.3);
        EXPECT_THAT(takeCalls(), ElementsAre("old exit", "new entered", "old destroyed"));
    }
}

TEST_F(Timers, OneForEachMemberWhichFirstFiresAfterItsInterval)
{
    Probe* probe = addProbe("a");
    probe->schedule(&Probe::tick, 0.1);
    // Scheduling the same member again replaces its interval: at 0.1 the timer would have fired
    // within the first second. Now it fires at 1, 2 and 3 seconds, hence three calls.
    probe->schedule(&Probe::tick, 1);
    player.wait(1 - support::Player::FRAME);
    EXPECT_THAT(calls, IsEmpty());
    player.wait(2 + support::Player::FRAME);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(Timers, MayBeRearmedAndCancelledInsideTheirOwnCall)
{
    int count = 0;
    // The direct call makes the count 1, and the two timers that follow make it 3, after which
    // none is set.
    std::function<void()> rearm = [&] {
        if (++count < 3)
            scene().scheduleOnce("again", 0.1, [&] { rearm(); });
    };
    rearm();
    scene().schedule("once", 0.1, [&] {
        // The callback goes on using its captures after cancelling itself, so it must stay alive
        // until it returns.
        scene().unschedule("once");
        calls.emplace_back("once");
    });
    player.wait(1);
    EXPECT_EQ(count, 3);
    EXPECT_THAT(calls, ElementsAre("once"));
}

TEST_F(Timers, StandStillWhileTheDirectorIsPausedAndTouchesGoOn)
{
    Probe* probe = addProbe("a");
    probe->setTouchEnabled(true);
    probe->scheduleOnce(&Probe::tick, 1);
    player.wait(0.5);
    director().pause();
    player.wait(5);
    player.tap({1, 1});
    director().resume();
    // 0.5 before the pause and 0.4 after it make 0.9 of the timer's second; the 5 in between do
    // not count.
    player.wait(0.4);
    EXPECT_THAT(takeCalls(), ElementsAre("a began", "a ended"));
    player.wait(0.1);
    EXPECT_THAT(calls, ElementsAre("a tick"));
}

TEST_F(Announcements, NestKeepTheFirstObserverAndSkipThoseThatAreGone)
{
    const auto first = make<Object>();
    const auto second = make<Object>();
    auto third = make<Object>();
    notifications().observe(first.get(), "outer", [&] {
        // `second` leaves "outer" but still hears "inner". `third` dies while the post is under
        // way, and its observer must be skipped all the same.
        notifications().remove(second.get(), "outer");
        third = nullptr;
        notifications().postText("inner", "text");
        calls.emplace_back("outer");
    });
    for (Object* target : {first.get(), second.get(), third.get()})
        notifications().observe(target, "outer", [&] { calls.emplace_back("never"); });
    notifications().observe(second.get(), "inner", [&](Object* text) { calls.push_back(TextObject::of(text)); });

    notifications().post("outer");
    EXPECT_THAT(calls, ElementsAre("text", "outer"));
}

TEST_F(Actions, StepInStartOrderAndFireConsecutiveCallsTogether)
{
    addProbe("a")->runAction(sequence({delay(0.5), note("1"), note("2")}));
    // The two quarter delays must end in the same frame as the single half one, and "3" still
    // comes last because its action was started later.
    scene().runAction(spawn({sequence({delay(0.25), delay(0.25), note("3")}), repeat(note("early"), 2)}));
    player.wait(0.5 - support::Player::FRAME);
    EXPECT_THAT(takeCalls(), ElementsAre("early", "early"));
    player.frame();
    EXPECT_THAT(calls, ElementsAre("1", "2", "3"));
}

TEST_F(Actions, MovesAddUpAndAReversedFadeReturnsToWhereItBegan)
{
    Node* node = addProbe("a");
    const Action step = moveBy(1, {10, 0});
    const Action fade = fadeIn(0.5);
    // Set after the fade was built: the fade starts from the opacity it finds when it runs, so its
    // reverse leads back to 100 and not to 0.
    node->setOpacity(100);
    node->runAction(step);
    node->runAction(step);
    node->runAction(sequence({fade, fade.reversed()}));

    player.wait(0.5);
    EXPECT_EQ(node->opacity(), 255);
    player.wait(0.5);
    EXPECT_EQ(node->opacity(), 100);
    EXPECT_NEAR(node->position().x, 20, 0.001);
    EXPECT_FALSE(node->hasRunningActions());
}

TEST_F(Actions, AnAnimationLastsItsFramesAndAnEmptyOneDoesNotSpin)
{
    Sprite* sprite = scene().addChild(make<Sprite>());
    sprite->runAction(sequence({animate({{{.name = "one"}, {.name = "two"}}, 0.25}), note("done")}));
    // An action without length would repeat endlessly inside one frame if the repeat did not give
    // way; that the waits below return is the check.
    scene().runAction(repeatForever(animate({})));

    player.wait(0.2);
    EXPECT_EQ(sprite->frame().name, "one");
    player.wait(0.3 - support::Player::FRAME);
    EXPECT_THAT(calls, IsEmpty());
    player.frame();
    EXPECT_THAT(calls, ElementsAre("done"));
    EXPECT_EQ(sprite->frame().name, "two");
}

} // namespace
