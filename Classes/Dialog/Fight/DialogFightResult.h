#pragma once

#include "Data/MonsterFactory.h"
#include "Dialog/Dialog.h"
#include "Dialog/Fight/FightKind.h"
#include "Model/Monster.h"

/// After a fight in a dungeon: shows the loot, or asks the fallen player how to go on. It only collects the answer.
class CDialogFightResult : public CDialog
{
public:
    /// Null for `FightResult::Exit`, which is no kind of sheet.
    static auto create(FightResult kind, const monster& info, const CMonster& fought)
    {
        return engine::create<CDialogFightResult>(kind, info, fought);
    }

    CDialogFightResult(FightResult kind, monster info, CMonster fought);
    bool init() override;

    void setPopupResultHandler(AnswerCallback<FightResult> onResult) { m_onResult = std::move(onResult); }

    virtual void onYes() { answer(m_kind); }
    void onCallbackExit() { answer(FightResult::Exit); }

private:
    void setButtonNormalUi();
    void addConfirmButton(engine::Vec2 position);
    engine::Node* addExitButton(engine::Vec2 position);
    void answer(FightResult result);

    FightResult m_kind;
    monster m_monsterInfo;
    CMonster m_monster;
    AnswerCallback<FightResult> m_onResult;
};
