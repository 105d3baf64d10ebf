#pragma once

#include "Data/MonsterFactory.h"
#include "Dialog/Fight/FightKind.h"
#include "Engine/Actions.h"
#include "Engine/Sprite.h"
#include "Model/Monster.h"
#include "Network/QuestReportQueue.h"
#include "Scene/SceneBase.h"

namespace tarnwick {
class ResDungeonExploreExp;
class ResDungeonExploreFindBox;
class ResGetMonsterFromDungeonEnter;
class ResGetMonsterFromId;
} // namespace tarnwick

/// The walk through a dungeon. Each stretch ends at a monster, some experience or a treasure box, and when its popup
/// has closed the next begins. The scene has no buttons: the popups lead out of it.
class AdventureScene : public CSceneBase
{
public:
    static engine::Ptr<engine::Scene> scene(int dungeon) { return sceneWith<AdventureScene>(dungeon); }

    explicit AdventureScene(int dungeon) { setStage(dungeon); }
    void setStage(int dungeon) { m_stage = dungeon; }

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    /// An animation in the middle of the screen. Between its showings it lies behind the background.
    struct Alert
    {
        engine::Animation animation;
        bool dimsScreen = false;
        // Both are made on first use. The layer is the sprite itself or the dimming under it.
        engine::Sprite* sprite = nullptr;
        engine::Node* layer = nullptr;
    };

    void initAnimate();
    void playAlert(Alert& alert, void (AdventureScene::*onDone)());

    void ExploreStage(int stage);
    void ExploreDone();
    void KeepExploring() { ExploreStage(m_stage); }

    // A monster
    void reqGetMonsterFromDungeonEnter();
    void onHandleGetMonsterFromDungeonEnterResponse(const tarnwick::ResGetMonsterFromDungeonEnter& reply);
    void reqGetMonsterFromId(int id);
    void onHandleGetMonsterFromIdResponse(const tarnwick::ResGetMonsterFromId& reply);
    void onMonsterReply(bool succeeded);
    void MonsterAppearWarning();
    void MonsterAppearWarningDone();
    void onMonsterMissing();
    void onMeetMonsterChoice(EncounterChoice choice);
    void onFightWithMonsterDone() { KeepExploring(); }

    // Experience
    void GetExperience();
    void GetExperienceDone() { reqDungeonExploreExp(); }
    void reqDungeonExploreExp();
    void onHandleDungeonExploreExpResponse(const tarnwick::ResDungeonExploreExp& reply);

    // A treasure box
    void FindTreasureBox();
    void FindTreasureBoxDone() { OpenTreasureBox(); }
    void OpenTreasureBox();
    void OpenTreasureBoxDone() { reqDungeonExploreFindBox(); }
    void reqDungeonExploreFindBox();
    void onHandleDungeonExploreFindBoxResponse(const tarnwick::ResDungeonExploreFindBox& reply);

    int m_stage = 0;
    engine::Sprite* m_background = nullptr;
    engine::Action m_backgroundAnimate = engine::actions::delay(0);
    Alert m_appearAlert;
    Alert m_expAlert;
    Alert m_treasureAlert;
    Alert m_box;

    CMonster m_monster;
    monster m_monsterInfo;
    /// Since the last monster that was met.
    int m_missingMonsters = 0;
    QuestReportQueue m_questReports{*this};
};
