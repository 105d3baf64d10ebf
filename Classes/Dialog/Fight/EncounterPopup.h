#pragma once

#include "Data/MonsterFactory.h"
#include "Dialog/Common/CommonMenuController.h"
#include "Dialog/Common/ExitPopup.h"
#include "Dialog/Fight/FightKind.h"
#include "Model/Monster.h"

class StatusPanel;

inline const ButtonPictures FIGHT_BUTTON{"adv_bt_01.jpg", "adv_bt_02.jpg"};
inline const ButtonPictures VILLAGE_BUTTON{"adv_bt_03.jpg", "adv_bt_04.jpg"};

/// The box that describes a field or a monster.
inline constexpr const char* DESCRIPTION_BOX = "images/bg/adventure/adv_map_exp.png";

/// The catalogue's record of a monster that the server has sent. One without an id looks like the first monster.
bool lookUpMonster(const CMonster& met, monster& record);

/// A monster before the fight: its picture over the whole screen, its description and the character's status. The way
/// to the village is not reported to the opener; the popup then goes with its scene.
class EncounterPopup : public ExitPopup
{
public:
    EncounterPopup(CMonster met, monster info, int seconds);

    void setExitCallBackHandler(const AnswerCallback<EncounterChoice>& onChoice);

    /// Builds what every encounter shows. The choices are the subclass's.
    bool init() override;

    virtual void onFightWithMonster();
    void onMyInfo();
    void onMyInfoCallback();

protected:
    /// Where the value that belongs to a caption of the panel stands, in the panel.
    virtual engine::Vec2 placeBeside(const engine::Node& caption) const = 0;

    engine::Label* addCaption(const std::string& text, engine::Vec2 position);
    void addCornerButtons();

    engine::Node* m_panel = nullptr;
    EncounterChoice m_result = EncounterChoice::None;

private:
    void addDescription();
    void addFigures();

    CMonster m_monster;
    monster m_monsterInfo;
    CommonMenuController m_commonMenu;
    StatusPanel* m_statusPanel = nullptr;
};
