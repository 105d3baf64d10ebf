#pragma once

#include "Combat/Fighter.h"
#include "Combat/Rolls.h"
#include "Data/EffectType.h"
#include "Engine/Node.h"

#include <array>

class FighterFigure;

// What the screens of the monster fight and the colosseum have in common. Positions are on the background.

/// Seconds for which the fighters stand still before the first swing.
inline constexpr double OPENING_DELAY = 0.2;

/// Of everything that lies on top of the status strip.
inline constexpr int STATUS_Z = 11;
inline constexpr engine::Vec2 STATUS_STRIP_POSITION{400, 78};

/// The x of each part of one side's half of the status strip.
struct StatusColumns
{
    float portrait;
    float hitPoints;
    float sword;
    float damageRange;
    std::array<float, 3> marks;
};

inline constexpr StatusColumns PLAYER_COLUMNS{58, 194, 151, 242, {201, 229, 257}};
inline constexpr StatusColumns OPPONENT_COLUMNS{743, 607, 563, 654, {612, 642, 670}};

/// Drops the textures that nothing uses, then loads the fighters' and the effects' sheets.
void loadFightSheets();
/// The same, on entering a place of fights, and with their pictures made ready for drawing, so that a fight opens
/// at once.
void prepareFightSheets();

void addNickname(engine::Node* background, const StatusColumns& side, const std::string& nickname);
void addPortrait(engine::Node* background, const StatusColumns& side, std::string_view picture, int z);
engine::Node* addHitPointBar(engine::Node* background, const StatusColumns& side);

/// The damage range and, if there is a sword, its thumbnail, enchant level and element marks.
void addSwordPanel(engine::Node* background, const StatusColumns& side, const combat::Fighter& fighter);

/// Rolls whether the swing is critical and which attack shows it, and plays it with its sound.
void startSwing(FighterFigure& figure, const combat::Rolls& rolls, const std::function<void(bool critical)>& onLanded);

/// How the log's line on a warrior's blow begins. The damage follows if the blow shows a number.
std::string blowOpening(EFFECT_TYPE hit, const std::string& attacker);

/// A stunning or poisoning blow does its damage without saying how much.
constexpr bool showsNumber(EFFECT_TYPE hit)
{
    return hit != EFFECT_STUN && hit != EFFECT_POISON_HIT;
}
