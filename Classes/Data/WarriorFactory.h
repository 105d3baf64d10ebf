#pragma once

#include "Data/ItemInfo.h"
#include "Data/Sheets.h"
#include "Data/SwordInfo.h"
#include "Data/WarriorLookTable.h"
#include "Engine/Actions.h"
#include "Engine/Sprite.h"

#include <list>
#include <map>

struct warrior_action
{
    std::string att1_prefix;
    int att1_frames = 0;
    std::string att2_prefix;
    int att2_frames = 0;
    std::string dead_prefix;
    int dead_frames = 0;
    std::string stn_prefix;
    int stn_frames = 0;
};

/// The frames of one look.
struct warrior_info
{
    WARRIOR_ID id = WARRIOR_PLAIN;
    std::string login_sprite_name;
    std::string battle_sprite_name;
    warrior_action actions;
};

using SWORD_ID = std::int32_t;

struct jewelry_info
{
    int number1 = 0;
    int number2 = 0;
    int number3 = 0;
};

/// The sword record from before the server described swords. No screen reads it.
struct sword_info
{
    SWORD_ID id = 0;
    std::string sprite_name;
    std::string sprite_name_2;
    warrior_action actions;
    int number1 = 0;
    int number2 = 0;
    float number3 = 0;
    int number4 = 0;
    int number5 = 0;
    std::list<jewelry_info> jewels;
    item_info item;
    engine::Vec2 position;
};

/// How warriors and their swords are drawn. Its first use loads CHARACTER_SHEET and WEAPON_SHEET. UI thread only.
/// An `action` is a FighterAction, and every animation plays once. A lookup that answers false leaves `out` as it is.
class CWarriorFactory
{
public:
    static CWarriorFactory* getInstance();

    // Looks. An unknown action counts as the first attack; an unknown look has an animation without frames.

    bool getWarriorInfo(WARRIOR_ID look, warrior_info& out) const;
    std::string getWarriorActionSpriteNamebyID(WARRIOR_ID look, int action) const;
    engine::Ptr<engine::Sprite> getWarriorActionSpritebyID(WARRIOR_ID look, int action) const;
    engine::Action getWarriorActionAnimatebyID(WARRIOR_ID look, int action) const;

    /// The look that an armour gives. `armour` is an item id, or else the uid of an item of the current character.
    WARRIOR_ID getWarriorCostumeId(int armour, bool isItemId) const;
    std::string getWarriorLoginLargeSpriteName(WARRIOR_ID look) const;

    // Swords. An unknown action has no name, no sprite and an animation without frames.

    bool getItemidSwordInfo(ITEM_ID item, item_id_sword_info& out) const;
    /// On the fight screen; (0, 0) for an item that is no sword. The action makes no difference.
    engine::Vec2 getWarriorSwordPositionbyID(ITEM_ID item, int action) const;
    /// The same for the opponent's sword.
    engine::Vec2 getFightWarriorSwordPositionbyID(ITEM_ID item, int action) const;

    std::string getWarriorSwordSpriteNamebyID(int swordNumber, int action) const;
    /// Falls back on the first sword's frame.
    engine::Ptr<engine::Sprite> getWarriorSwordSpritebyID(int swordNumber, int action) const;
    engine::Action getWarriorSwordAnimatebyID(int swordNumber, int action) const;

    bool getSwordInfo(SWORD_ID id, sword_info& out) const;

private:
    void init();
    void initWarriorInfoMap();
    void initSwordInfoMap();
    void initItemidSwordInfoMap();

    static inline CWarriorFactory* _instance = nullptr;
    std::map<WARRIOR_ID, warrior_info> m_WarriorInfoMap;
    std::map<SWORD_ID, sword_info> m_SwordInfoMap;
    std::map<ITEM_ID, item_id_sword_info> m_ItemidSwordInfoMap;
};

inline CWarriorFactory& warriorFactory()
{
    return *CWarriorFactory::getInstance();
}
