#pragma once

#include "Data/MonsterTable.h"
#include "Engine/Geometry.h"

#include <map>
#include <string>

/// The keys under which CEffectManager has a monster's animations.
struct action
{
    int att1 = 0;
    int att2 = 0;
    int dead = 0;
    int stn = 0;
};

/// Both members hold the same text; screens show the first.
struct nameset
{
    std::string first;
    std::string second;
};

/// Both members hold the same text; screens show the first.
struct descriptionset
{
    std::string first;
    std::string second;
};

/// How a monster looks and what it is called. Its fighting figures come from the server, in a CMonster.
struct monster
{
    MONSTER_ID id = 0;
    std::string adventure_picture; ///< A file in images/bg/adventure/.
    std::string battle_picture;    ///< A frame.
    action actions;
    nameset names;
    descriptionset descriptions;
    engine::Vec2 position; ///< Of its sprite on the fight screen.
};

/// The monster catalogue. It reads its texts on first use and keeps them in that language. UI thread only.
class CMonsterFactory
{
public:
    static CMonsterFactory* getInstance();

    /// Leaves `record` as it is when there is no such monster.
    bool getMonster(MONSTER_ID id, monster& record) const;
    int getMonsterInfoMapSize() const { return static_cast<int>(m_MonsterInfoMap.size()); }

private:
    void init() { inintMonsterInfoMap(); }
    void inintMonsterInfoMap();

    static inline CMonsterFactory* _instance = nullptr;
    std::map<MONSTER_ID, monster> m_MonsterInfoMap;
};

inline CMonsterFactory& monsterFactory()
{
    return *CMonsterFactory::getInstance();
}
