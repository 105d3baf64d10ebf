#pragma once

#include "Data/EffectType.h"
#include "Data/Sheets.h"
#include "Engine/Actions.h"
#include "Engine/Sprite.h"

#include <map>
#include <optional>
#include <string>

/// The animations of monsters and of effects. Its first use loads EFFECT_SHEET. UI thread only.
/// Every animation plays once. An unknown key or type gives no name, no sprite and no animation.
class CEffectManager
{
public:
    static CEffectManager* getInstance();

    int getMonsterActionMapSize() const { return static_cast<int>(m_monsterActions.size()); }
    /// The first frame of the animation that a key of a monster's `action` names.
    std::string getMonsterSpriteNameByID(int key) const;
    engine::Ptr<engine::Sprite> getMonsterSpriteByID(int key) const;
    std::optional<engine::Action> getMonsterAnimateByID(int key) const;

    /// Shows the effect's first frame.
    engine::Ptr<engine::Sprite> getEffectBaseSpritebyID(EFFECT_TYPE type) const;
    std::optional<engine::Action> getEffectAnimatebyID(EFFECT_TYPE type) const;

private:
    struct monster_info
    {
        std::string prefix;
        std::string firstFrame;
        int frameCount = 0;
    };

    void init();

    static inline CEffectManager* _instance = nullptr;
    std::map<int, monster_info> m_monsterActions;
};

inline CEffectManager& effectManager()
{
    return *CEffectManager::getInstance();
}
