/*
 * Turns a monster's action key or an effect type into a first-frame sprite or an animation.
 * Monster records are built once, from the look table, when the instance is first used, while
 * effects are read straight from a constant table. Both hold only names, counts and delays; the
 * frames themselves are looked up at each request.
 */
#include "Data/EffectManager.h"

#include "Data/Animations.h"
#include "Data/Lookup.h"
#include "Data/MonsterLookTable.h"
#include "Widget/Sprite.h"

namespace {

struct EffectRow
{
    std::string_view prefix;
    int frameCount;
    // Seconds for each frame: 8 frames at 0.125 last 1 second.
    float delay;
};

/// In the order of EFFECT_TYPE.
constexpr EffectRow EFFECT_TABLE[] = {
    {"batt_eff_att01_", 4, 0.1f},    // EFFECT_NORMAL
    {"batt_eff_critical_", 5, 0.1f}, // EFFECT_CRITICAL
    {"batt_eff_poison", 5, 0.2f},    // EFFECT_POISON
    {"batt_eff_fire", 5, 0.2f},      // EFFECT_FIRE
    {"batt_eff_ice", 5, 0.2f},       // EFFECT_ICE
    {"batt_eff_light", 5, 0.2f},     // EFFECT_LIGHT
    {"batt_eff_stun", 5, 0.2f},      // EFFECT_STUN
    {"batt_eff_f", 5, 0.2f},         // EFFECT_F
    {"batt_eff_i", 5, 0.2f},         // EFFECT_I
    {"batt_eff_s", 5, 0.2f},         // EFFECT_S
    {"batt_eff_p", 5, 0.2f},         // EFFECT_P
    {"batt_eff_poison", 5, 0.2f},    // EFFECT_POISON_HIT
    {"batt_eff_fire", 5, 0.2f},      // EFFECT_FIRE_HIT
    {"batt_eff_ice", 5, 0.2f},       // EFFECT_ICE_HIT
    {"batt_eff_light", 5, 0.2f},     // EFFECT_LIGHT_HIT
    {"batt_eff_stun", 5, 0.2f},      // EFFECT_STUN_HIT
    {"batt_eff_levelup", 5, 0.2f},   // EFFECT_LEVEL_UP
    {"vil_eff_success", 8, 0.125f},  // EFFECT_SUCCESS
    {"vil_eff_fail", 9, 1.0f / 9},   // EFFECT_FAIL
};
// Types count from 1, so the last one equals the number of rows. This catches a missing or extra
// row, but not two rows in the wrong order.
static_assert(std::size(EFFECT_TABLE) == EFFECT_FAIL);

const EffectRow* findEffectRow(EFFECT_TYPE type)
{
    // The types after EFFECT_FAIL have no picture and give null, as does anything below
    // EFFECT_NORMAL.
    return type >= EFFECT_NORMAL && type <= EFFECT_FAIL ? &EFFECT_TABLE[type - EFFECT_NORMAL] : nullptr;
}

} // namespace

CEffectManager* CEffectManager::getInstance()
{
    // There is no lock around the creation, which is why use is bound to one thread.
    if (!_instance) {
        _instance = new CEffectManager;
        _instance->init();
    }
    return _instance;
}

void CEffectManager::init()
{
    engine::frames().addSheet(EFFECT_SHEET);
    for (int look = 0; look < std::ssize(MONSTER_LOOK_TABLE); ++look) {
        const MonsterLookRow& row = MONSTER_LOOK_TABLE[look];
        for (int action = 0; action < ACTION_COUNT; ++action) {
            const std::string prefix = row.prefix(action);
            // The first frame's name is stored ready-made, while the prefix is kept for building
            // the other names when an animation is asked for.
            m_monsterActions[monsterActionKey(look, action)] = {prefix, numberedFrame(prefix, 1), row.frames[action]};
        }
    }
}

std::string CEffectManager::getMonsterSpriteNameByID(int key) const
{
    // For an unknown key the record keeps its empty defaults, and the empty name then tells
    // getMonsterSpriteByID to return null.
    monster_info info;
    copyRecord(m_monsterActions, key, info);
    return info.firstFrame;
}

engine::Ptr<engine::Sprite> CEffectManager::getMonsterSpriteByID(int key) const
{
    const std::string name = getMonsterSpriteNameByID(key);
    return name.empty() ? nullptr : tw::Sprite::createWithSpriteFrameName(name);
}

std::optional<engine::Action> CEffectManager::getMonsterAnimateByID(int key) const
{
    monster_info info;
    if (!copyRecord(m_monsterActions, key, info))
        return std::nullopt;
    // Monster actions share one frame delay, unlike effects, whose rows carry their own.
    return animateFrames(info.prefix, info.frameCount, ACTION_FRAME_DELAY);
}

engine::Ptr<engine::Sprite> CEffectManager::getEffectBaseSpritebyID(EFFECT_TYPE type) const
{
    const EffectRow* row = findEffectRow(type);
    return row ? tw::Sprite::createWithSpriteFrameName(numberedFrame(row->prefix, 1)) : nullptr;
}

std::optional<engine::Action> CEffectManager::getEffectAnimatebyID(EFFECT_TYPE type) const
{
    const EffectRow* row = findEffectRow(type);
    if (!row)
        return std::nullopt;
    return animateFrames(row->prefix, row->frameCount, row->delay);
}
