#pragma once

#include "Tests/Support/Journey.h"

#include <map>

/// One sitting of a rich character, in which the benchmarks take turns. Each `at…` goes from the village to a screen,
/// calls `measure` there and goes back.
class Tour : public support::Journey
{
public:
    using Measure = std::function<void()>;
    using Milliseconds = std::chrono::duration<double, std::milli>;

    Tour();

    using Journey::launch;
    void arriveInTheVillage();
    bool hasArrived() const { return m_arrived; }

    void atTheStorage(const Measure& measure);
    void atAFight(const Measure& measure);
    void atTheRanking(const Measure& measure);

    void visitEverything();
    void huntOnce();

    /// By the dialog's class: the longest time from the end of one frame to the first drawing of
    /// a dialog that came up in the next. That includes the decoding of the pictures that it loads.
    const std::map<std::string, Milliseconds>& openingTimes() const { return m_openingTimes; }

    void frame() override;

private:
    void TestBody() override {}

    void lookInto(const std::string& button);
    void visitTheVillagesOwnDialogs();
    void visitTheCraftsmen();
    void visitTheShops();
    void visitTheInfiniteDungeon();
    void fightInTheColosseum();
    void comeHome();

    std::map<std::string, Milliseconds> m_openingTimes;
    engine::WeakPtr<engine::Node> m_frontScreen;
    std::chrono::steady_clock::time_point m_lastFrameEnd;
    bool m_arrived = false;
};
