/*
 * Gives engine tests an empty running scene and a node that records what happens to it. Probes and
 * the actions made by note() write into the fixture's one list, which a test compares after
 * letting the player make frames.
 */
#pragma once

#include "Engine/Actions.h"
#include "Tests/Support/Player.h"

#include <gmock/gmock.h>

#include <utility>

using Calls = std::vector<std::string>;

/// Writes its hooks and touches into a shared list, as "name event".
class Probe : public engine::ColorLayer
{
public:
    // Keeps a reference to the list, which must outlive the probe because even the destructor
    // writes to it.
    Probe(std::string name, Calls& calls) : m_name(std::move(name)), m_calls(calls) {}
    ~Probe() override { note("destroyed"); }

    void note(const std::string& event) { m_calls.push_back(m_name + ' ' + event); }
    void tick() { note("tick"); }

    void onEnter() override { note("enter"); }
    void onEnterTransitionDidFinish() override { note("entered"); }
    void onExit() override { note("exit"); }

    bool onTouchBegan(const engine::Touch&) override
    {
        note("began");
        return claims;
    }

    void onTouchEnded(const engine::Touch&) override { note("ended"); }
    void onTouchCancelled(const engine::Touch&) override { note("cancelled"); }

    // False refuses the touch after "began" has been recorded.
    bool claims = true;

private:
    std::string m_name;
    Calls& m_calls;
};

/// An empty scene on stage.
class Stage : public testing::Test
{
protected:
    Stage()
    {
        engine::director().replaceScene(engine::make<engine::Scene>());
        // The new scene takes over in the next frame, so scene() would not return it before this.
        player.frame();
    }

    static engine::Scene& scene() { return *engine::director().runningScene(); }

    /// Adds a probe and forgets its entry.
    Probe* addProbe(const std::string& name, int z = 0)
    {
        Probe* probe = scene().addChild(engine::make<Probe>(name, calls), z);
        // Empties the whole list, so take earlier events out first.
        calls.clear();
        return probe;
    }

    engine::Action note(const std::string& text)
    {
        return engine::actions::call([this, text] { calls.push_back(text); });
    }

    Calls takeCalls() { return std::exchange(calls, {}); }

    Calls calls;
    support::Player player;
};
