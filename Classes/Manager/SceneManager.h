#pragma once

#include "Engine/Node.h"
#include "Engine/Transition.h"

#include <map>

enum EScene : std::int32_t
{
    SCENE_SPLASH,
    SCENE_LOGIN,
    SCENE_VILLAGE,
    SCENE_BATTLE_FIELD,
    SCENE_ADVENTURE,
    SCENE_SELECT_CHARACTER,
    SCENE_COLOSSEUM,
    SCENE_INFINITE,
    SCENE_TUTORIAL,
    SCENE_EVENT,
};

using ETransition = engine::Transition;

/// Every change of screen goes through here.
class CSceneManager
{
public:
    using Builder = std::function<engine::Ptr<engine::Scene>(int argument)>;

    static CSceneManager* getInstance();

    void setBuilder(EScene id, Builder builder) { m_builders[id] = std::move(builder); }

    /// Builds the scene at once and shows it from the next frame on; null if it cannot be built. The ids are recorded
    /// first, so a scene that is being built sees where the player comes from. `argument` is the adventure's dungeon.
    engine::Scene* setScene(EScene id, ETransition transition, float duration, int argument = 1);

    EScene getPrevSceneID() const { return m_previous; }

private:
    std::map<EScene, Builder> m_builders;
    EScene m_current = SCENE_SPLASH;
    EScene m_previous = SCENE_SPLASH;
};

inline CSceneManager& scenes()
{
    return *CSceneManager::getInstance();
}

/// The way home from every field.
inline void returnToVillage()
{
    scenes().setScene(SCENE_VILLAGE, ETransition::Fade, 0.1f);
}
