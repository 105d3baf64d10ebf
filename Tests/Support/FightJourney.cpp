/*
 * Puts a test into fights with empty scenes around them. enterField() plays the real way in, then
 * replaces the field with an empty scene, on which fight() and fightStep() open the fight dialog.
 * How each fight ends is collected in exits, and switches to the village or tutorial in switches.
 * The percent rolls come from percentRolls, which a test fills before the fight draws them.
 */
#include "Tests/Support/FightJourney.h"

#include "Combat/Effects.h"
#include "Data/MonsterFactory.h"
#include "Engine/KeyValueStore.h"
#include "Manager/DialogManager.h"
#include "Scene/SceneBase.h"

namespace support {
namespace {

monster recordOf(const CMonster& foe)
{
    monster info;
    monsterFactory().getMonster(foe.getMonster_id(), info);
    return info;
}

} // namespace

FightJourney::FightJourney(Language language) : Journey(language)
{
    addHero();
}

void FightJourney::enterField()
{
    startPlaying();
    goToTheFields();
    engine::director().replaceScene(sceneWith<CSceneBase>());
    settle();
    engine::keyValues().setInt(CURRENT_DUNGEON_KEY, 1);
    engine::keyValues().setString(ENTER_DUNGEON_DATE_KEY, "2030-01-15 12:00:00");
    // Replaced only now, because startPlaying() waits for the real MainScene. From here on, a
    // switch to either scene is noted and lands on an empty one.
    for (const EScene id : {SCENE_VILLAGE, SCENE_TUTORIAL}) {
        scenes().setBuilder(id, [this, id](int) {
            switches.push_back(id);
            return sceneWith<CSceneBase>();
        });
    }
    // Percent rolls use up the script from the front: with {5} queued, the first draws 5 and the
    // next draws MISS. Other dice give 0 and leave the queue alone.
    scriptRolls([this](int sides) {
        if (sides != 100)
            return 0;
        if (percentRolls.empty())
            return MISS;
        const int roll = percentRolls.front();
        percentRolls.pop_front();
        return roll;
    });
    // Drops the requests of the way in, so that a test sees only those of its fight.
    server.clearExchanges();
}

CMonster FightJourney::bear(int hp, int power)
{
    CMonster foe;
    foe.setMonster_id(1);
    foe.setAttribute(combat::ELEMENT_PLAIN);
    foe.setHp(hp);
    // Equal bounds leave the attack's power no spread.
    foe.setType1_power_min(power);
    foe.setType1_power_max(power);
    foe.setType1_delay(1300);
    foe.setReward_exp(10);
    return foe;
}

void FightJourney::fight(const CMonster& foe, FightKind kind)
{
    dialogs().ShowFightWithMonsterDialog(foe, recordOf(foe), kind, [this](FightExit exit) { exits.push_back(exit); });
}

void FightJourney::fightStep(int step, const CMonster& foe)
{
    dialogs().ShowFightWithMonsterDialog(foe, recordOf(foe), FightKind::Infinite, step,
                                         {{.item_id = ITEM_ENCHANT_STONE_1, .count = 2}},
                                         [this](FightExit exit) { exits.push_back(exit); });
}

void FightJourney::takeQuest(int id)
{
    server.editCharacter(HERO, [id](standin::Character& hero) { hero.quests.push_back({id}); });
}

int FightJourney::timesPlayed(const std::string& sound) const
{
    return static_cast<int>(std::ranges::count(playedSounds(), "sounds/" + sound));
}

} // namespace support
