#pragma once

#include "Data/EffectType.h"
#include "Engine/Node.h"

// What flashes up over the fighters. Each of these plays once and clears itself away.

/// Where the effects on the right-hand fighter are shown.
inline constexpr engine::Vec2 EFFECT_ON_OPPONENT{448, 242};
inline constexpr engine::Vec2 DAMAGE_OVER_PLAYER{361, 211};

/// "1,234", or "+35" for an element's damage. A number gets one comma at most, on purpose.
std::string damageText(EFFECT_TYPE type, int value);

/// The number rises from `position`, where its last digit ends.
void showDamageNumber(engine::Node* stage, EFFECT_TYPE type, int value, engine::Vec2 position);

void showEffect(engine::Node* stage, EFFECT_TYPE type, engine::Vec2 position, const engine::Callback<>& onDone = {});

/// With its sound.
void showPoisonTick(engine::Node* stage, engine::Vec2 position);

/// Stars that circle for that long, with their sound.
void showStun(engine::Node* stage, engine::Vec2 position, float seconds, const engine::Callback<>& onDone);
