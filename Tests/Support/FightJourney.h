#pragma once

#include "Dialog/Fight/FightKind.h"
#include "Manager/SceneManager.h"
#include "Model/Monster.h"
#include "Tests/Support/Journey.h"

#include <deque>

namespace support {

/// Stands in for the field scenes, so that a test can choose the monster and see how the fight hands back.
class FightJourney : public Journey
{
protected:
    /// What a percent roll draws unless it is scripted: no critical, no effect and no heavy attack.
    static constexpr int MISS = 99;

    explicit FightJourney(Language language = Language::Korean);

    /// Plays on as HERO in the first dungeon. Every damage roll gives its least.
    void enterField();

    /// A plain monster that is worth 10 experience and attacks every 1.3 seconds.
    static CMonster bear(int hp, int power);
    void fight(const CMonster& foe, FightKind kind = FightKind::Dungeon1);
    void fightStep(int step, const CMonster& foe);

    void takeQuest(int id);
    int timesPlayed(const std::string& sound) const;

    /// The next percent rolls. A fight begins with critical, which attack, and the monster's heavy attack.
    std::deque<int> percentRolls;
    std::vector<FightExit> exits;
    std::vector<EScene> switches;
};

} // namespace support
