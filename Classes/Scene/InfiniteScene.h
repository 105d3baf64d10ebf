#pragma once

#include "Data/MonsterFactory.h"
#include "Dialog/Fight/FightKind.h"
#include "Model/Items.h"
#include "Model/Monster.h"
#include "Scene/SceneBase.h"

namespace tarnwick {
class ResGetInfiniteReward;
class ResGetMonsterFromEnterInfinite;
} // namespace tarnwick

/// One run up the steps of the infinite dungeon. It draws nothing itself: for each step it fetches the monster and the
/// reward, and opens the encounter and then the fight.
class InfiniteScene : public CSceneBase
{
public:
    static engine::Ptr<engine::Scene> scene() { return sceneWith<InfiniteScene>(); }

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void reqGetMonsterFromEnterInfinite();
    void onHandleGetMonsterFromEnterInfiniteResponse(const tarnwick::ResGetMonsterFromEnterInfinite& reply);
    void reqGetInfiniteReward();
    void onHandleGetInfiniteRewardResponse(const tarnwick::ResGetInfiniteReward& reply);
    void onRemoveLoading();

    void onCallInfiDialog();
    void onMeetWithMonsterDone();
    void onFightWithMonsterDone(FightExit outcome);

    /// Goes home with the reward of the last step that was won, if there was one.
    void endRun();
    void onGoToVilliageDone();

    int m_step = 1;
    CMonster m_monster;
    monster m_monsterInfo;
    /// One for each step, oldest first.
    std::vector<user_items> m_rewards;
};
