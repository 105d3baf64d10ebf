/*
 * Supplies the pieces of a fight screen: the picture sheets, the status display of one side, the
 * start of a swing and the opening words of a log line. The functions keep no state of their own.
 * The caller passes the background and the StatusColumns with the x positions of a side, so the
 * same code serves both fighters.
 */
#include "Dialog/Fight/FightScreen.h"

#include "Combat/Damage.h"
#include "Data/Sheets.h"
#include "Manager/AudioManager.h"
#include "Manager/Texts.h"
#include "Model/SwordStats.h"
#include "Widget/Bar.h"
#include "Widget/ElementMarks.h"
#include "Widget/FighterFigure.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

#include <array>

using namespace engine;

namespace {

constexpr std::array FIGHT_SHEETS{WEAPON_SHEET, EFFECT_SHEET, CHARACTER_SHEET};

} // namespace

void loadFightSheets()
{
    // Lets go of unused textures before the fight's sheets come in, so that both need not be held
    // at once.
    textures().removeUnused();
    for (const char* sheet : FIGHT_SHEETS)
        frames().addSheet(sheet);
}

void prepareFightSheets()
{
    // The sheets have to be added before they can be uploaded.
    loadFightSheets();
    for (const char* sheet : FIGHT_SHEETS)
        frames().upload(sheet);
}

void addNickname(Node* background, const StatusColumns& side, const std::string& nickname)
{
    addLabel(background, nickname, gameText(14, {100, 18}), {side.portrait, 16}, STATUS_Z);
}

void addPortrait(Node* background, const StatusColumns& side, std::string_view picture, int z)
{
    addSprite(background, std::string(picture), {side.portrait, 61}, z);
}

Node* addHitPointBar(Node* background, const StatusColumns& side)
{
    return addBar(background, "batt_bar01.jpg", {side.hitPoints, 105}, STATUS_Z);
}

void addSwordPanel(Node* background, const StatusColumns& side, const combat::Fighter& fighter)
{
    // Without a sword, a default record goes into the damage range and the element marks, so both
    // are still handled. Just the picture and the enchant level are left out.
    const user_sword_info sword = fighter.sword.value_or(user_sword_info{});
    if (fighter.sword)
        addEnchantLevel(addSprite(background, sword.catalogue_item.image, {side.sword, 39}, STATUS_Z), sword.plus);
    addLabel(background, attackRange(sword, fighter.power + fighter.costumePoints).text(), gameText(12),
             {side.damageRange, 67}, STATUS_Z);
    addElementMarks(background, sword, side.marks, STATUS_Z);
}

void startSwing(FighterFigure& figure, const combat::Rolls& rolls, const std::function<void(bool)>& onLanded)
{
    const bool critical = rolls.isCritical(combat::CRITICAL_CHANCE);
    // A roll of its own, so which attack is shown says nothing about whether the blow is critical.
    const FighterAction attack = rolls.isCritical(combat::SECOND_ATTACK_CHANCE) ? ACTION_ATTACK2 : ACTION_ATTACK1;
    // The callback holds copies, since the blow may land after this function has returned. The
    // figure and onLanded thus get the same critical result, rolled once at the start of the
    // swing.
    figure.swing(attack, critical, [onLanded, critical] { onLanded(critical); });
    sounds().UserAttackPlayEffect(EFFECT_NORMAL, true);
}

std::string blowOpening(EFFECT_TYPE hit, const std::string& attacker)
{
    switch (hit) {
    case EFFECT_CRITICAL: return fightText("STR_CRITICAL_ATTACK");
    case EFFECT_STUN: return fightText("STR_STUN");
    case EFFECT_POISON_HIT: return fightText("STR_POSION_DAMAGE");
    case EFFECT_FIRE_HIT: return fightText("STR_FIRE_DAMAGE");
    case EFFECT_ICE_HIT: return fightText("STR_COLD_DAMAGE");
    case EFFECT_LIGHT_HIT: return fightText("STR_UNDEAD_DAMAGE");
    // A plain blow names the attacker before the text; the effects above open with their own text
    // and leave him out.
    default: return attacker + ' ' + fightText("STR_ATTACK_TARGET");
    }
}
