/*
 * Maps scene ids to registered builders and hands the built scene to the director, recording the
 * current and previous id on the way.
 */
#include "Manager/SceneManager.h"

#include "Engine/Director.h"
#include "Engine/Log.h"

using namespace engine;

CSceneManager* CSceneManager::getInstance()
{
    static CSceneManager instance;
    return &instance;
}

Scene* CSceneManager::setScene(EScene id, ETransition transition, float duration, int argument)
{
    // On purpose also when the switch then fails.
    m_previous = std::exchange(m_current, id);

    const auto builder = m_builders.find(id);
    // An id without a builder and a builder that returns null end alike: the running scene stays.
    const Ptr<Scene> scene = builder != m_builders.end() ? builder->second(argument) : nullptr;
    if (!scene) {
        logError(__FILE__, ": setScene cannot build scene ", id);
        return nullptr;
    }

    if (id == SCENE_LOGIN && m_previous != SCENE_SPLASH && director().runningScene())
        director().runningScene()->removeAllChildren();

    // A transition outside Fade to ShrinkGrow becomes None, as does any transition to the splash
    // scene.
    const bool isKnown = transition >= ETransition::Fade && transition <= ETransition::ShrinkGrow;
    director().replaceScene(scene, isKnown && id != SCENE_SPLASH ? transition : ETransition::None, duration);
    return scene.get();
}
