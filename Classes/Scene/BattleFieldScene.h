#pragma once

#include "Data/Places.h"
#include "Scene/SceneBase.h"
#include "Widget/Placing.h"

#include <map>

/// Beyond the gate: the player picks a dungeon, the infinite dungeon or the colosseum. It needs no server.
class BattleFieldScene : public CSceneBase
{
public:
    static engine::Ptr<engine::Scene> scene() { return sceneWith<BattleFieldScene>(); }

    bool init() override;
    void onEnter() override;

private:
    /// One button of the list of dungeons.
    struct ButtonInfo
    {
        ButtonPictures pictures;
        BTN_BATTLE_FIELD_INDEX index;
    };

    /// The list is laid out from the bottom, so the last dungeon sorts first.
    static bool ComapreButtonIndex(const ButtonInfo& a, const ButtonInfo& b) { return a.index > b.index; }

    void addDescriptionBox();
    void setMenuButtonInfo();
    engine::Ptr<engine::MenuItem> makeFieldButton(const ButtonInfo& info);
    void addMenuButtonsToLayer(engine::Node* layer);
    void createScrollMenu();

    /// A field without a button counts as the first dungeon.
    void setInitialMap(BTN_BATTLE_FIELD_INDEX field);
    void setMainBGSpirte(BTN_BATTLE_FIELD_INDEX field);

    void menuCallbackSelectField(engine::MenuItem* sender);
    void menuCallbackEnterField();
    void menuCallbackToVilliage();
    void onCommandDone();

    engine::Sprite* m_picture = nullptr;
    engine::Sprite* m_namePlate = nullptr;
    engine::Label* m_description = nullptr;
    engine::MenuItem* m_enterItem = nullptr;
    std::vector<ButtonInfo> m_buttonList;
    std::map<BTN_BATTLE_FIELD_INDEX, engine::MenuItem*> m_fieldButtons;
    BTN_BATTLE_FIELD_INDEX m_selectedField = FIELD_DUNGEON_1;
};
