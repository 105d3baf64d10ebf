#pragma once

#include <cstdint>

/// Chooses an effect's animation, and also the digits of a damage number and the sound of a hit.
enum EFFECT_TYPE : std::int32_t
{
    EFFECT_NORMAL = 1,
    EFFECT_CRITICAL,
    EFFECT_POISON,
    EFFECT_FIRE,
    EFFECT_ICE,
    EFFECT_LIGHT,
    EFFECT_STUN,
    EFFECT_F, ///< The fire succubus's spell.
    EFFECT_I, ///< The ice succubus's spell.
    EFFECT_S, ///< Her stronger one.
    EFFECT_P, ///< The lich's spell.
    EFFECT_POISON_HIT,
    EFFECT_FIRE_HIT,
    EFFECT_ICE_HIT,
    EFFECT_LIGHT_HIT,
    EFFECT_STUN_HIT,
    EFFECT_LEVEL_UP,
    EFFECT_SUCCESS,
    EFFECT_FAIL,
    EFFECT_MONSTER_ATTACK, ///< Only a sound.
    EFFECT_COLOSSEUM,      ///< Only digits.
};
